#include "fnwqwtpolarhistogram.h"

#include "fnwpointtopolarseriesdataadapter.h"
#include "fnwpolygonclip_p.h"

#include <fnwpointarray.h>

#include <qwt_painter.h>
#include <qwt_point_polar.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

double s_azimuthStep = 0.0;
// The third of the step last divided: bars of one width (all of a ring)
// divide once, not each, and a bar's division stalled its whole mapping.
double s_thirdOf = 0.0;
double s_third = 0.0;

// Radii inside the pole (on the far side of the radial scale's start) sit on the pole.
// Neighbouring points of a bar curve share their angle (an arc's end and the
// dip, one bar's end and the next one's start), so the last angle's cosine and
// sine are kept: the same angle gives the same numbers without a second sincos.
class WidgetMapper
{
public:
    WidgetMapper(const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap, const QPointF &pole)
        : m_azimuthMap(azimuthMap)
        , m_radialMap(radialMap)
        , m_pole(pole)
        , m_inverting((radialMap.s2() > radialMap.s1()) != (radialMap.p2() > radialMap.p1()))
        , m_linearAzimuth(!azimuthMap.transformation() && azimuthMap.s2() != azimuthMap.s1())
        , m_azimuthFactor(m_linearAzimuth ? (azimuthMap.p2() - azimuthMap.p1())
                                                / (azimuthMap.s2() - azimuthMap.s1())
                                          : 0.0)
    {
    }

    QPointF operator()(const QwtPointPolar &point)
    {
        if (onPole(point.radius()))
            return m_pole;
        const double r = m_radialMap.transform(point.radius());
        turnTo(m_azimuthMap.transform(point.azimuth()));
        return QPointF(m_pole.x() + r * m_cos, m_pole.y() - r * m_sin);
    }

    // A bar: fitCurve's arc of four points at one radius, `step` apart in
    // azimuth, then the dip beneath the arc's end. The inner two are the
    // first one turned by the step, one sincos per step width instead of one
    // per point (they differ from their own sincos in the last bits only).
    // The end, turned once more, is kept for the next bar, which starts
    // there, and the dip shares its angle; a sincos every kTurnsPerSincos
    // bars keeps the turned values from drifting.
    Q_ALWAYS_INLINE void mapBar(const QwtPointPolar *points, double step, QPointF *out)
    {
        if (!m_linearAzimuth || onPole(points[0].radius())) {
            for (int j = 0; j < 5; ++j)
                out[j] = (*this)(points[j]);
            return;
        }
        const double r = m_radialMap.transform(points[0].radius());
        turnTo(m_azimuthMap.transform(points[0].azimuth()));
        if (!m_hasStep || step != m_step) {
            m_step = step;
            m_stepCos = std::cos(step * m_azimuthFactor);
            m_stepSin = std::sin(step * m_azimuthFactor);
            m_hasStep = true;
        }
        double c = m_cos;
        double sn = m_sin;
        out[0] = QPointF(m_pole.x() + r * c, m_pole.y() - r * sn);
        for (int j = 1; j < 4; ++j) {
            const double turnedCos = c * m_stepCos - sn * m_stepSin;
            sn = sn * m_stepCos + c * m_stepSin;
            c = turnedCos;
            if (j < 3)
                out[j] = QPointF(m_pole.x() + r * c, m_pole.y() - r * sn);
        }
        const double end = m_azimuthMap.transform(points[3].azimuth());
        const double turned = m_angle + 3.0 * step * m_azimuthFactor;
        if (m_turns < kTurnsPerSincos && std::fabs(end - turned) <= 1e-12 * qMax(1.0, std::fabs(end))) {
            m_angle = end;
            m_cos = c;
            m_sin = sn;
            ++m_turns;
        }
        // The arc's end and the dip lie on one angle: each scale transform once.
        turnTo(end);
        out[3] = QPointF(m_pole.x() + r * m_cos, m_pole.y() - r * m_sin);
        if (onPole(points[4].radius())) {
            out[4] = m_pole;
        } else {
            const double dip = m_radialMap.transform(points[4].radius());
            out[4] = QPointF(m_pole.x() + dip * m_cos, m_pole.y() - dip * m_sin);
        }
    }

private:
    bool onPole(double radius) const
    {
        const double s1 = m_radialMap.s1();
        return (m_inverting && radius > s1) || (!m_inverting && radius < s1);
    }

    void turnTo(double angle)
    {
        if (!m_hasAngle || angle != m_angle) {
            m_angle = angle;
            m_cos = std::cos(angle);
            m_sin = std::sin(angle);
            m_hasAngle = true;
            m_turns = 0;
        }
    }

    static const int kTurnsPerSincos = 64;

    const QwtScaleMap &m_azimuthMap;
    const QwtScaleMap &m_radialMap;
    const QPointF m_pole;
    const bool m_inverting;
    const bool m_linearAzimuth;
    const double m_azimuthFactor;
    bool m_hasAngle = false;
    double m_angle = 0.0;
    double m_cos = 1.0;
    double m_sin = 0.0;
    int m_turns = 0;
    bool m_hasStep = false;
    double m_step = 0.0;
    double m_stepCos = 1.0;
    double m_stepSin = 0.0;
};

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// fitCurve's four points into an array, so that drawing builds no list per bar.
// Returns the azimuth step between them.
double fitPoints(const QwtPointPolar &p, const QwtPointPolar &q, QwtPointPolar *points)
{
    if (q.azimuth() > p.azimuth())
        s_azimuthStep = qAbs(q.azimuth() - p.azimuth());
    if (!(s_azimuthStep == s_thirdOf)) {
        s_thirdOf = s_azimuthStep;
        s_third = s_azimuthStep / 3.0;
    }
    const double azimuthStep = s_third;
    // An arc at one radius (every bar's) has no radius step to divide.
    const double radiusRise = q.radius() - p.radius();
    const double radiusStep = radiusRise == 0.0 ? radiusRise : radiusRise / 3.0;
    points[0] = p;
    points[1] = QwtPointPolar(p.azimuth() + azimuthStep, p.radius() + radiusStep);
    points[2] = QwtPointPolar(p.azimuth() + 2.0 * azimuthStep, p.radius() + 2.0 * radiusStep);
    points[3] = q;
    return azimuthStep;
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
    const QwtSeriesData<QwtPointPolar> *series = data();
    if (count <= 0 || !series)
        return;

    QRectF clipRect;
    if (painter->hasClipping()) {
        clipRect = QRectF(painter->clipRegion().boundingRect());
    } else {
        const QRect window = painter->window();
        if (!window.isEmpty())
            clipRect = painter->transform().inverted().mapRect(QRectF(window));
    }
    const bool clipping = clipRect.width() > 0.0 && clipRect.height() > 0.0;
    QRectF clip;
    if (clipping) {
        const double margin = qMax(1, qCeil(painter->pen().widthF()));
        const QRectF rounded(roundHalfUp(clipRect.left()), roundHalfUp(clipRect.top()),
                             roundHalfUp(clipRect.width()), roundHalfUp(clipRect.height()));
        clip = rounded.adjusted(-margin, -margin, margin, margin);
    }

    QPolygonF polygon(5 * count);
    QPointF *polygonData = polygon.data();
    FNWClipRuns runs(clip, polygonData);
    const double dipDepth = radialMap.s2() / 30.0;
    double halfWidth = 0.0;

    // The arc's four points and the dip, filled anew for every bar; the last
    // bar closes the ring at the first sample of the series.
    WidgetMapper toWidget(azimuthMap, radialMap, pole);
    QwtPointPolar points[5];
    QPointF bar[5];
    QwtPointPolar s = series->sample(size_t(from));
    for (int i = from; i <= to; ++i) {
        const QwtPointPolar t = series->sample(i < to ? size_t(i) + 1 : 0);
        if (i < to)
            halfWidth = (t.azimuth() - s.azimuth()) * 0.5;

        const double left = s.azimuth() - halfWidth;
        const double right = t.azimuth() - halfWidth;
        const double step = fitPoints(QwtPointPolar(left, s.radius()),
                                      QwtPointPolar(right, s.radius()), points);
        points[4] = QwtPointPolar(right, s.radius() - dipDepth);

        if (clipping) {
            toWidget.mapBar(points, step, bar);
            runs.append(bar);
        } else {
            toWidget.mapBar(points, step, polygonData + 5 * (i - from));
        }
        s = t;
    }
    if (clipping && !runs.allInside())
        polygon = runs.clipped();
    painter->drawPolyline(polygon);
}

QList<QwtPointPolar> FNWQwtPolarHistogram::fitCurve(QwtPointPolar p, QwtPointPolar q) const
{
    QwtPointPolar points[4];
    fitPoints(p, q, points);
    return QList<QwtPointPolar>{points[0], points[1], points[2], points[3]};
}

void FNWQwtPolarHistogram::drawLines(QPainter *painter, const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                                     const QPointF &pole, int from, int to) const
{
    const auto *adapter = dynamic_cast<const FNWPointToPolarSeriesDataAdapter *>(data());
    const auto *array = adapter ? dynamic_cast<const FNWPointArray *>(adapter->source()) : nullptr;
    if (!array || to < from) {
        QwtPolarCurve::drawLines(painter, azimuthMap, radialMap, pole, from, to);
        return;
    }
    // Mapped part by part into one buffer of the (painting) thread that stays
    // in the cache, each part sharing its last point with the next. Qwt's
    // painter strokes a polyline in pieces of seven points, one every six, and
    // a part's length is a multiple of six: the pieces are the ones the whole
    // polyline gives, each point computed as the base curve computes it.
    constexpr int kPart = 6 * 680;
    thread_local QVector<QPointF> part;
    for (int start = from;; start += kPart) {
        const int end = qMin(to, start + kPart);
        const int count = end - start + 1;
        if (part.size() < count)
            part.resize(count);
        const QPointF *points = array->pointRange(start, end);
        QPointF *out = part.data();
        for (int k = 0; k < count; ++k) {
            const QwtPointPolar point = adapter->polarOf(points[k]);
            out[k] = qwtPolar2Pos(pole, radialMap.transform(point.radius()), azimuthMap.transform(point.azimuth()));
        }
        QwtPainter::drawPolyline(painter, out, count);
        if (end == to)
            break;
    }
}

double FNWQwtPolarHistogram::rememberedAzimuthStep()
{
    return s_azimuthStep;
}

void FNWQwtPolarHistogram::resetRememberedAzimuthStep()
{
    s_azimuthStep = 0.0;
}
