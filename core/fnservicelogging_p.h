#ifndef FNSERVICELOGGING_P_H
#define FNSERVICELOGGING_P_H

#include <QLoggingCategory>

// Debug output of the platform services (helpers, timers, watchdog, drives, updates).
Q_DECLARE_LOGGING_CATEGORY(lcFenwaServices)

#endif // FNSERVICELOGGING_P_H
