#ifndef FNWQWTPOLARHISTOGRAM_H
#define FNWQWTPOLARHISTOGRAM_H

#include "qdfenwapolarwidgets_export.h"

#include <qwt_polar_curve.h>

#include <QList>

// A polar curve that, with a style of QwtPolarCurve::UserCurve or above,
// draws its samples as a ring of bars: an arc at each sample's radius, as
// wide as the azimuth step to the next sample and centred on its azimuth,
// followed by a short radial dip at its right edge, all as one open
// polyline in the curve's pen. Lower styles draw as the base curve.
//
// The azimuth step that closes the ring at the last bar is remembered from
// one arc to the next across all bar curves of the process.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtPolarHistogram : public QwtPolarCurve
{
public:
    FNWQwtPolarHistogram();
    ~FNWQwtPolarHistogram() override;

    void drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                   const QwtScaleMap &radialMap, const QPointF &pole, int from,
                   int to) const override;

    void drawBarCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                      const QwtScaleMap &radialMap, const QPointF &pole, int from,
                      int to) const;

    // Four points from p to q; remembers |q - p| in azimuth when q lies after p.
    QList<QwtPointPolar> fitCurve(QwtPointPolar p, QwtPointPolar q) const;

    // The process-wide remembered azimuth step (0 at start), so that a caller
    // can begin from a known state.
    static double rememberedAzimuthStep();
    static void resetRememberedAzimuthStep();

protected:
    // Lines of a series that hands its points as arrays (FNWPointArray behind
    // an FNWPointToPolarSeriesDataAdapter) are read in parts, not point by
    // point, and drawn as the base curve draws them; other series as the base.
    void drawLines(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                   const QPointF &pole, int from, int to) const override;
};

#endif // FNWQWTPOLARHISTOGRAM_H
