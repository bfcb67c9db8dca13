#include "fnwqwtpolarhistogram.h"

#include <qwt_clipper.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

double s_azimuthStep = 0.0;

// Radii inside the pole (on the far side of the radial scale's start) sit on the pole.
QPointF toWidget(const QwtPointPolar &point, const QwtScaleMap &azimuthMap,
                 const QwtScaleMap &radialMap, const QPointF &pole)
{
    const double s1 = radialMap.s1();
    const bool inverting = (radialMap.s2() > s1) != (radialMap.p2() > radialMap.p1());
    const double radius = point.radius();
    if ((inverting && radius > s1) || (!inverting && radius < s1))
        return pole;

    const double r = radialMap.transform(radius);
    const double a = azimuthMap.transform(point.azimuth());
    return QPointF(pole.x() + r * std::cos(a), pole.y() - r * std::sin(a));
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// fitCurve's four points into an array, so that drawing builds no list per bar.
void fitPoints(const QwtPointPolar &p, const QwtPointPolar &q, QwtPointPolar *points)
{
    if (q.azimuth() > p.azimuth())
        s_azimuthStep = qAbs(q.azimuth() - p.azimuth());
    const double azimuthStep = s_azimuthStep / 3.0;
    const double radiusStep = (q.radius() - p.radius()) / 3.0;
    points[0] = p;
    points[1] = QwtPointPolar(p.azimuth() + azimuthStep, p.radius() + radiusStep);
    points[2] = QwtPointPolar(p.azimuth() + 2.0 * azimuthStep, p.radius() + 2.0 * radiusStep);
    points[3] = q;
}

// Every point strictly inside: clipping would give the polygon back unchanged.
bool liesInside(const QPolygonF &polygon, const QRectF &rect)
{
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();
    for (const QPointF &p : polygon) {
        if (!(p.x() > left && p.x() < right && p.y() > top && p.y() < bottom))
            return false;
    }
    return true;
}

} // namespace

FNWQwtPolarHistogram::FNWQwtPolarHistogram() = default;

FNWQwtPolarHistogram::~FNWQwtPolarHistogram() = default;

void FNWQwtPolarHistogram::drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                                     const QwtScaleMap &radialMap, const QPointF &pole,
                                     int from, int to) const
{
    if (style >= QwtPolarCurve::UserCurve)
        drawBarCurve(painter, style, azimuthMap, radialMap, pole, from, to);
    else
        QwtPolarCurve::drawCurve(painter, style, azimuthMap, radialMap, pole, from, to);
}

void FNWQwtPolarHistogram::drawBarCurve(QPainter *painter, int, const QwtScaleMap &azimuthMap,
                                        const QwtScaleMap &radialMap, const QPointF &pole,
                                        int from, int to) const
{
    const int count = to - from + 1;
    if (count <= 0)
        return;

    QPolygonF polygon(5 * count);
    const double dipDepth = radialMap.s2() / 30.0;
    double halfWidth = 0.0;

    // The arc's four points and the dip, filled anew for every bar.
    QwtPointPolar points[5];
    for (int i = from; i <= to; ++i) {
        const QwtPointPolar s = sample(i);
        QwtPointPolar t;
        if (i < to) {
            t = sample(i + 1);
            halfWidth = (t.azimuth() - s.azimuth()) * 0.5;
        } else {
            // The last bar closes the ring at the first bar of the series.
            t = sample(0);
        }

        const double left = s.azimuth() - halfWidth;
        const double right = t.azimuth() - halfWidth;
        fitPoints(QwtPointPolar(left, s.radius()), QwtPointPolar(right, s.radius()), points);
        points[4] = QwtPointPolar(right, s.radius() - dipDepth);

        const int base = 5 * (i - from);
        for (int j = 0; j < 5; ++j)
            polygon[base + j] = toWidget(points[j], azimuthMap, radialMap, pole);
    }

    QRectF clipRect;
    if (painter->hasClipping()) {
        clipRect = QRectF(painter->clipRegion().boundingRect());
    } else {
        const QRect window = painter->window();
        if (!window.isEmpty())
            clipRect = painter->transform().inverted().mapRect(QRectF(window));
    }

    if (clipRect.width() > 0.0 && clipRect.height() > 0.0) {
        const double margin = qMax(1, qCeil(painter->pen().widthF()));
        const QRectF rounded(roundHalfUp(clipRect.left()), roundHalfUp(clipRect.top()),
                             roundHalfUp(clipRect.width()), roundHalfUp(clipRect.height()));
        const QRectF clip = rounded.adjusted(-margin, -margin, margin, margin);
        if (!liesInside(polygon, clip))
            polygon = QwtClipper::clipPolygonF(clip, polygon, false);
    }

    painter->drawPolyline(polygon);
}

QList<QwtPointPolar> FNWQwtPolarHistogram::fitCurve(QwtPointPolar p, QwtPointPolar q) const
{
    QwtPointPolar points[4];
    fitPoints(p, q, points);
    return QList<QwtPointPolar>{points[0], points[1], points[2], points[3]};
}

double FNWQwtPolarHistogram::rememberedAzimuthStep()
{
    return s_azimuthStep;
}

void FNWQwtPolarHistogram::resetRememberedAzimuthStep()
{
    s_azimuthStep = 0.0;
}
