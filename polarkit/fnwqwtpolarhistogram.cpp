#include "fnwqwtpolarhistogram.h"

#include "fnwmapnumbers_p.h"
#include "fnwpolygonclip_p.h"

#include <qwt_clipper.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {

double s_azimuthStep = 0.0;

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
        reachTo(r);
        turnTo(m_azimuthMap.transform(point.azimuth()));
        return QPointF(m_pole.x() + r * m_cos, m_pole.y() - r * m_sin);
    }

    // An arc of four points at one radius, `step` apart in azimuth: the inner
    // two are the first one turned by the step, one sincos per step width
    // instead of one per point (they differ from their own sincos in the last
    // bits only). The end, turned once more, is kept for the next bar, which
    // starts there; a sincos every kTurnsPerSincos bars keeps the turned
    // values from drifting.
    void mapArc(const QwtPointPolar *points, double step, QPointF *out)
    {
        if (!m_linearAzimuth || onPole(points[0].radius())) {
            for (int j = 0; j < 4; ++j)
                out[j] = (*this)(points[j]);
            return;
        }
        const double r = m_radialMap.transform(points[0].radius());
        reachTo(r);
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
        out[3] = (*this)(points[3]);
    }

    // How far from the pole the points mapped so far lie, at most (a point
    // that is not a number is left out: Qt draws no line to it).
    double reach() const { return m_reach; }

private:
    void reachTo(double r) { m_reach = qMax(m_reach, std::fabs(r)); }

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
    double m_reach = 0.0;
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
    const double azimuthStep = s_azimuthStep / 3.0;
    const double radiusStep = (q.radius() - p.radius()) / 3.0;
    points[0] = p;
    points[1] = QwtPointPolar(p.azimuth() + azimuthStep, p.radius() + radiusStep);
    points[2] = QwtPointPolar(p.azimuth() + 2.0 * azimuthStep, p.radius() + 2.0 * radiusStep);
    points[3] = q;
    return azimuthStep;
}

// How far from the pole a polyline through points no farther than `reach`
// paints with the pen: half its width on either side, caps and miters beyond
// that, and two pixels for antialiasing and rounding.
double strokeReach(double reach, const QPen &pen)
{
    const double width = qMax(1.0, pen.widthF());
    const bool miter = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    return reach + width * (1.0 + (miter ? qMax(1.0, pen.miterLimit()) : 1.0)) + 2.0;
}

} // namespace

// What the last bar drawing was made from and what it drew. A replot that
// changes none of it (a tracker or a marker moving above the curves) draws
// the kept polyline instead of mapping every bar again.
struct FNWQwtPolarHistogram::MappedBars
{
    bool valid = false;
    QVector<QwtPointPolar> samples;
    double maps[8] = {};
    QPointF pole;
    bool clipped = false;
    QRectF clip;
    double startStep = 0.0;
    // Results: the polyline as drawn (clipped where it had to be), how far
    // from the pole its points lie, and the remembered step after it.
    QPolygonF polyline;
    double reach = 0.0;
    double endStep = 0.0;
};

namespace {

// Bit for bit, so that a NaN matches itself and 0 does not match -0.
template <typename T>
bool sameBits(const T *a, const T *b, int count)
{
    return std::memcmp(a, b, sizeof(T) * size_t(count)) == 0;
}

} // namespace

FNWQwtPolarHistogram::FNWQwtPolarHistogram() = default;

FNWQwtPolarHistogram::~FNWQwtPolarHistogram() = default;

void FNWQwtPolarHistogram::drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                                     const QwtScaleMap &radialMap, const QPointF &pole,
                                     int from, int to) const
{
    m_paintedRadius = -1.0;
    if (style >= QwtPolarCurve::UserCurve)
        drawBarCurve(painter, style, azimuthMap, radialMap, pole, from, to);
    else
        QwtPolarCurve::drawCurve(painter, style, azimuthMap, radialMap, pole, from, to);
}

void FNWQwtPolarHistogram::drawBarCurve(QPainter *painter, int, const QwtScaleMap &azimuthMap,
                                        const QwtScaleMap &radialMap, const QPointF &pole,
                                        int from, int to) const
{
    m_paintedRadius = 0.0;
    const int count = to - from + 1;
    if (count <= 0)
        return;

    // Every input of the mapping below: the samples (the last bar closes the
    // ring at the first one of the series), both maps, the pole, the clip
    // and the remembered step.
    QVector<QwtPointPolar> samples(count + 1);
    for (int i = from; i <= to; ++i)
        samples[i - from] = sample(i);
    samples[count] = sample(0);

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
    double maps[8];
    const bool azimuthLinear = fnwLinearMapNumbers(azimuthMap, maps);
    const bool keepable = fnwLinearMapNumbers(radialMap, maps + 4) && azimuthLinear;
    const double startStep = s_azimuthStep;

    if (!m_mapped)
        m_mapped.reset(new MappedBars);
    MappedBars &kept = *m_mapped;
    const bool same = keepable && kept.valid && kept.clipped == clipping
        && sameBits(&kept.clip, &clip, 1) && sameBits(kept.maps, maps, 8) && sameBits(&kept.pole, &pole, 1)
        && sameBits(&kept.startStep, &startStep, 1) && kept.samples.size() == samples.size()
        && sameBits(kept.samples.constData(), samples.constData(), samples.size());

    if (same) {
        s_azimuthStep = kept.endStep;
    } else {
        QPolygonF polygon(5 * count);
        QPointF *polygonData = polygon.data();
        const double dipDepth = radialMap.s2() / 30.0;
        double halfWidth = 0.0;

        // The arc's four points and the dip, filled anew for every bar.
        WidgetMapper toWidget(azimuthMap, radialMap, pole);
        QwtPointPolar points[5];
        QwtPointPolar s = samples.at(0);
        for (int i = from; i <= to; ++i) {
            const QwtPointPolar t = samples.at(i - from + 1);
            if (i < to)
                halfWidth = (t.azimuth() - s.azimuth()) * 0.5;

            const double left = s.azimuth() - halfWidth;
            const double right = t.azimuth() - halfWidth;
            const double step = fitPoints(QwtPointPolar(left, s.radius()),
                                          QwtPointPolar(right, s.radius()), points);
            points[4] = QwtPointPolar(right, s.radius() - dipDepth);

            QPointF *out = polygonData + 5 * (i - from);
            toWidget.mapArc(points, step, out);
            out[4] = toWidget(points[4]);
            s = t;
        }
        if (clipping && !fnwLiesInside(polygon, clip))
            polygon = QwtClipper::clipPolygonF(clip, polygon, false);

        kept.valid = keepable;
        kept.samples = samples;
        std::copy(maps, maps + 8, kept.maps);
        kept.pole = pole;
        kept.clipped = clipping;
        kept.clip = clip;
        kept.startStep = startStep;
        kept.polyline = polygon;
        // Clipping keeps every point within the reach of the mapped ones.
        kept.reach = toWidget.reach();
        kept.endStep = s_azimuthStep;
    }

    painter->drawPolyline(kept.polyline);
    if (painter->deviceTransform().isIdentity())
        m_paintedRadius = strokeReach(kept.reach, painter->pen());
    else
        m_paintedRadius = -1.0;
}

double FNWQwtPolarHistogram::paintedRadius() const
{
    if (typeid(*this) != typeid(FNWQwtPolarHistogram))
        return -1.0;
    if (symbol() && symbol()->style() != QwtSymbol::NoSymbol)
        return -1.0;
    return m_paintedRadius;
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
