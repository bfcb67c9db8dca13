#ifndef QDFENWAWIDGETSLOG_P_H
#define QDFENWAWIDGETSLOG_P_H

#include <QLoggingCategory>

// Debug output of qd-fenwawidgets (plot kit and touch kit), "kessa.fenwawidgets":
// QT_LOGGING_RULES="kessa.fenwawidgets.debug=false" switches it off.
Q_DECLARE_LOGGING_CATEGORY(lcFenwaWidgets)

#endif // QDFENWAWIDGETSLOG_P_H
