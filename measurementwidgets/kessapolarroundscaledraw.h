#ifndef KESSAPOLARROUNDSCALEDRAW_H
#define KESSAPOLARROUNDSCALEDRAW_H

#include "kessawidgets_export.h"

#include <qwt_round_scale_draw.h>

// Azimuth scale labelled with whole numbers (bar or sample positions).
class KESSAWIDGETS_EXPORT KessaPolarRoundScaleDraw : public QwtRoundScaleDraw
{
public:
    KessaPolarRoundScaleDraw();
    ~KessaPolarRoundScaleDraw() override;

    QwtText label(double value) const override;
};

#endif // KESSAPOLARROUNDSCALEDRAW_H
