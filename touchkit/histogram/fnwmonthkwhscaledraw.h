#ifndef FNWMONTHKWHSCALEDRAW_H
#define FNWMONTHKWHSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include "fnwkwhscaledraw.h"

// Value axis of the month histogram: no minor ticks.
class QD_FENWAWIDGETS_EXPORT FNWMonthKWhScaleDraw : public FNWKWhScaleDraw
{
public:
    explicit FNWMonthKWhScaleDraw(double unused = 0.0);
    ~FNWMonthKWhScaleDraw() override;
};

#endif // FNWMONTHKWHSCALEDRAW_H
