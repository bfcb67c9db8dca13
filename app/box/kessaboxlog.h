#ifndef KESSABOXLOG_H
#define KESSABOXLOG_H

#include <QLoggingCategory>

// Debug output of the box synchronisation and the update check.
Q_DECLARE_LOGGING_CATEGORY(lcKessaBox)

#endif // KESSABOXLOG_H
