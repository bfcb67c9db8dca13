#ifndef KESSAPCLOG_H
#define KESSAPCLOG_H

#include <QLoggingCategory>

// Debug output of the program's library.
Q_DECLARE_LOGGING_CATEGORY(lcPc)

#endif // KESSAPCLOG_H
