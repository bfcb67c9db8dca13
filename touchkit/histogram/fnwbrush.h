#ifndef FNWBRUSH_H
#define FNWBRUSH_H

#include "qdfenwawidgets_export.h"

#include <QBrush>

// Striped brush: a one-pixel line of the colour on every second row.
class QD_FENWAWIDGETS_EXPORT FNWBrush
{
public:
    static QBrush getBrush(const QColor &color);
};

#endif // FNWBRUSH_H
