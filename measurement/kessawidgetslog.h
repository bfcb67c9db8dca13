#ifndef KESSAWIDGETSLOG_H
#define KESSAWIDGETSLOG_H

#include <QLoggingCategory>

// Debug output of the measurement library ("kessa.widgets"); private to the library.
Q_DECLARE_LOGGING_CATEGORY(lcKessaWidgets)

#endif // KESSAWIDGETSLOG_H
