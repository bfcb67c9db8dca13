#ifndef KESSABOXLOG_H
#define KESSABOXLOG_H

#include <QLoggingCategory>

// Diagnostics of the box synchronisation.
Q_DECLARE_LOGGING_CATEGORY(lcBox)

#endif // KESSABOXLOG_H
