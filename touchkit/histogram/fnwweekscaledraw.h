#ifndef FNWWEEKSCALEDRAW_H
#define FNWWEEKSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_draw.h>

// Day axis: short day names, the unit at start being a Monday.
class QD_FENWAWIDGETS_EXPORT FNWWeekScaleDraw : public QwtScaleDraw
{
public:
    explicit FNWWeekScaleDraw(double start);
    ~FNWWeekScaleDraw() override;

    QwtText label(double value) const override;

private:
    double m_start;
};

#endif // FNWWEEKSCALEDRAW_H
