#ifndef FNWTOUCHKITLOGGING_P_H
#define FNWTOUCHKITLOGGING_P_H

#include "qdfenwawidgetslog_p.h"

// The touch kit writes through its library's category.
inline const QLoggingCategory &lcTouchKit()
{
    return lcFenwaWidgets();
}

#endif // FNWTOUCHKITLOGGING_P_H
