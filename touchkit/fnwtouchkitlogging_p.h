#ifndef FNWTOUCHKITLOGGING_P_H
#define FNWTOUCHKITLOGGING_P_H

#include <QLoggingCategory>

// Diagnostics of the touch kit; switch with QT_LOGGING_RULES="fenwa.touchkit*=false".
Q_DECLARE_LOGGING_CATEGORY(lcTouchKit)

#endif // FNWTOUCHKITLOGGING_P_H
