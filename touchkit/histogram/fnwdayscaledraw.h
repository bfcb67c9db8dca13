#ifndef FNWDAYSCALEDRAW_H
#define FNWDAYSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_draw.h>

// Hour axis: labels 00:00 to 23:00, wrapping every 24 units.
class QD_FENWAWIDGETS_EXPORT FNWDayScaleDraw : public QwtScaleDraw
{
public:
    FNWDayScaleDraw();
    ~FNWDayScaleDraw() override;

    QwtText label(double value) const override;
};

#endif // FNWDAYSCALEDRAW_H
