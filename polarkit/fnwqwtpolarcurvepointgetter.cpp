/*
 * Picks the curve sample to report for a polar position and turns canvas pixels into such
 * positions. getCurvePoint drops curves by sample count, asks closestPoint for one candidate from
 * each remaining curve and keeps the candidate with the smallest radial difference. Nothing is
 * cached, so each search walks the samples of the remaining curves again.
 */
#include "fnwqwtpolarcurvepointgetter.h"
#include "qdfenwapolarwidgetslog_p.h"

#include "fnwpolarplot.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>

#include <QDebug>

#include <cmath>

FNWQwtPolarCurvePointGetter::FNWQwtPolarCurvePointGetter(FNWPolarPlot *plot)
    : m_plot(plot)
{
}

FNWQwtPolarCurvePointGetter::CurvePoint FNWQwtPolarCurvePointGetter::getCurvePoint(QwtPointPolar pos)
{
    CurvePoint result;
    if (!m_plot)
        return result;

    // Curves are indexed by sample from azimuth 0: only a curve with a sample
    // at the rounded azimuth takes part. Halves round upwards.
    const double k = std::floor(pos.azimuth() + 0.5);

    const QList<QwtPolarCurve *> &curves = m_plot->getCurves();
    for (QwtPolarCurve *curve : curves) {
        if (!curve || !curve->data())
            continue;
        // The negated range test also skips the curve when the azimuth is NaN. With 360 samples,
        // azimuth 359.4 gives k = 359 and passes, while 359.5 gives 360 and is skipped.
        if (!(k >= 0.0 && k < double(curve->dataSize())))
            continue;

        double distance = 0.0;
        const int index = closestPoint(curve, pos, &distance);
        if (index < 0)
            continue;

        // Strictly smaller: on a tie the curve listed first wins.
        if (distance < result.distance) {
            result.distance = distance;
            result.index = index;
            result.curve = curve;
            result.point = curve->sample(index);
            result.valid = true;
        }
    }
    return result;
}

int FNWQwtPolarCurvePointGetter::closestPoint(QwtPolarCurve *curve, const QwtPointPolar &pos,
                                              double *distance) const
{
    if (!curve || !curve->plot() || curve->dataSize() == 0)
        return -1;

    double best = 1e10;
    int found = -1;
    const int size = int(curve->dataSize());
    for (int i = 0; i < size; ++i) {
        const double difference = qAbs(curve->sample(i).azimuth() - pos.azimuth());
        // The first of equally near samples stays. For samples at 0, 10 and 20 and a position at
        // 14, the differences 14, 4 and 6 select index 1.
        if (difference < best) {
            found = i;
            best = difference;
        }
    }

    if (found < 0)
        return -1;

    // Written only on success; a return of -1 leaves the caller's value untouched.
    if (distance)
        *distance = qAbs(curve->sample(found).radius() - pos.radius());
    return found;
}

QwtPointPolar FNWQwtPolarCurvePointGetter::toPolarPoint(QPoint pos)
{
    const QwtPolarCanvas *canvas = m_plot ? m_plot->canvas() : nullptr;
    const QwtPointPolar polar = canvas ? canvas->invTransform(pos) : QwtPointPolar();
    qCDebug(lcFenwaPolarWidgets).nospace() << "FNWQwtPolarCurvePointGetter::toPolarPoint " << pos << " -> " << polar;
    return polar;
}
