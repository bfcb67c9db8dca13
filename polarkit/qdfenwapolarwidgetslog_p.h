#ifndef QDFENWAPOLARWIDGETSLOG_P_H
#define QDFENWAPOLARWIDGETSLOG_P_H

#include <QLoggingCategory>

// Debug output of qd-fenwapolarwidgets, "kessa.fenwapolarwidgets".
Q_DECLARE_LOGGING_CATEGORY(lcFenwaPolarWidgets)

#endif // QDFENWAPOLARWIDGETSLOG_P_H
