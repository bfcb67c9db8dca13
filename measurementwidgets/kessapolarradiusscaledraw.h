#ifndef KESSAPOLARRADIUSSCALEDRAW_H
#define KESSAPOLARRADIUSSCALEDRAW_H

#include "kessawidgets_export.h"

#include <qwt_scale_draw.h>

// Radial axis of the polar measurement plot: labels each scale circle with its
// distance from the zero circle (the radius offset), not with its radius.
class KESSAWIDGETS_EXPORT KessaPolarRadiusScaleDraw : public QwtScaleDraw
{
public:
    explicit KessaPolarRadiusScaleDraw(double radiusOffset);
    ~KessaPolarRadiusScaleDraw() override;

    void setRadiusOffset(double radiusOffset);

protected:
    void drawLabel(QPainter *painter, double value) const override;

private:
    double m_radiusOffset;
};

#endif // KESSAPOLARRADIUSSCALEDRAW_H
