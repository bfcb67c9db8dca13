#ifndef FNCORELOGGING_P_H
#define FNCORELOGGING_P_H

#include <QLoggingCategory>

// The diagnostics of the core services library ("kessa.core").
Q_DECLARE_LOGGING_CATEGORY(lcCore)

#endif // FNCORELOGGING_P_H
