#ifndef FNWSCALEDRAW_H
#define FNWSCALEDRAW_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_draw.h>

// Scale draw with a number of decimals for the value labels of derived draws.
class QD_FENWAWIDGETS_EXPORT FNWScaleDraw : public QwtScaleDraw
{
public:
    FNWScaleDraw();
    ~FNWScaleDraw() override;

    void setDigits(int digits);
    int getDigits() const;

private:
    int m_digits = 1;
};

#endif // FNWSCALEDRAW_H
