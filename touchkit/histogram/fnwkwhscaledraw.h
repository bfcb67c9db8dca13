#ifndef FNWKWHSCALEDRAW_H
#define FNWKWHSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include "fnwscaledraw.h"

// Value axis: short ticks and locale-formatted values with getDigits() decimals.
class QD_FENWAWIDGETS_EXPORT FNWKWhScaleDraw : public FNWScaleDraw
{
public:
    explicit FNWKWhScaleDraw(double unused = 0.0);
    ~FNWKWhScaleDraw() override;

    QwtText label(double value) const override;
};

#endif // FNWKWHSCALEDRAW_H
