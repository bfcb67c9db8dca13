#ifndef FNWPOLARZOOMER_H
#define FNWPOLARZOOMER_H

#include "qdfenwapolarwidgets_export.h"
#include "fnwqwtpolarpicker.h"

#include <qwt_point_polar.h>

class FNWQwtPickerDraw;
class QwtPolarPlot;

// Rubber-band zoomer of an FNWPolarPlot. A left-button drag zooms into the
// rectangle, which keeps the canvas' aspect ratio; a drag towards the upper
// left returns to the unzoomed view. Zooming in stops at a factor of 0.1.
// Works only on an FNWPolarPlot.
class QD_FENWAPOLARWIDGETS_EXPORT FNWPolarZoomer : public FNWQwtPolarPicker
{
    Q_OBJECT

public:
    explicit FNWPolarZoomer(QwtPolarPlot *plot);
    ~FNWPolarZoomer() override;

    // The zoomer owns the drawing; null is refused.
    void setPickerDraw(FNWQwtPickerDraw *pickerDraw);

    // False only when end lies left of and above start.
    bool isZoomQuadrant(QPoint start, QPoint end) const;

    // Polar position (scale units) of the rectangle's centre.
    QwtPointPolar getZoomCenter(const QRect &rect);
    // An azimuth in scale units as the angle the plot's zoom position holds.
    double getAzimuthForZooming(double azimuth);

public Q_SLOTS:
    void drawTracker(QPainter *painter) const override;
    void drawRubberBand(QPainter *painter) const override;
    bool accept(QPolygon &points) const override;

    // rect in canvas pixels, as the selection reports it.
    virtual void zoom(const QRect &rect);
    virtual void resetZoom();

protected Q_SLOTS:
    void slotSelected(QRect rect);

protected:
    QPolygon adjustedPoints(const QPolygon &points) const override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWPOLARZOOMER_H
