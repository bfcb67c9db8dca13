#ifndef KESSAAZIMUTHSCALEDRAW_H
#define KESSAAZIMUTHSCALEDRAW_H

#include "kessawidgets_export.h"

#include <qwt_round_scale_draw.h>

// Round scale with backbone and labels but without tick marks.
class KESSAWIDGETS_EXPORT KessaAzimuthScaleDraw : public QwtRoundScaleDraw
{
public:
    KessaAzimuthScaleDraw();
    ~KessaAzimuthScaleDraw() override;

protected:
    void drawTick(QPainter *painter, double value, double len) const override;
};

#endif // KESSAAZIMUTHSCALEDRAW_H
