/*
 * Draws a series of polar points as a polyline with optional symbols and reports the range they
 * cover. The item's draw() forwards to the ranged one, which clamps the sample range, strokes the
 * line through drawCurve() and then puts the symbols on top. Points pass through toPosition(),
 * which takes them from scale units through the two scale maps to painter coordinates. Pen, style,
 * symbol and series live in one private object, and a setter that replaces a value calls
 * itemChanged().
 */
#include "qwt_polar_curve.h"

#include "qwt_polar.h"

#include <qwt_painter.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QPainter>
#include <QPolygonF>

namespace {

class PolarPointSeriesData : public QwtArraySeriesData<QwtPointPolar>
{
public:
    explicit PolarPointSeriesData(const QVector<QwtPointPolar> &samples)
        : QwtArraySeriesData<QwtPointPolar>(samples)
    {
    }

    QRectF boundingRect() const override
    {
        // A negative width means that no rectangle has been computed yet; the samples are scanned
        // once and later calls reuse the result.
        if (d_boundingRect.width() < 0.0)
            d_boundingRect = qwtBoundingRect(*this);
        return d_boundingRect;
    }
};

// The radial map yields a distance from the pole and the azimuth map an angle in radians,
// counter-clockwise from 3 o'clock. With pole (200, 200), distance 100 and angle pi/2 the point is
// (200, 100), since y grows downwards.
QPointF toPosition(const QwtPointPolar &point, const QwtScaleMap &azimuthMap,
                   const QwtScaleMap &radialMap, const QPointF &pole)
{
    return qwtPolar2Pos(pole, radialMap.transform(point.radius()),
                        azimuthMap.transform(point.azimuth()));
}

} // namespace

class QwtPolarCurve::PrivateData
{
public:
    QwtPolarCurve::CurveStyle style = QwtPolarCurve::Lines;
    QPen pen;
    QwtSymbol *symbol = nullptr;
    QwtSeriesData<QwtPointPolar> *series = nullptr;
};

QwtPolarCurve::QwtPolarCurve()
    : QwtPolarItem(QwtText())
{
    init();
}

QwtPolarCurve::QwtPolarCurve(const QString &title)
    : QwtPolarItem(QwtText(title))
{
    init();
}

QwtPolarCurve::QwtPolarCurve(const QwtText &title)
    : QwtPolarItem(title)
{
    init();
}

QwtPolarCurve::~QwtPolarCurve()
{
    delete d_data->symbol;
    delete d_data->series;
    delete d_data;
}

void QwtPolarCurve::init()
{
    d_data = new PrivateData;
    setItemAttribute(QwtPolarItem::AutoScale);
    // Above the grid, which sets its z to 10, so that curves are drawn over the grid lines.
    setZ(20.0);
}

int QwtPolarCurve::rtti() const
{
    return Rtti_PolarCurve;
}

void QwtPolarCurve::setStyle(CurveStyle style)
{
    if (style != d_data->style) {
        d_data->style = style;
        itemChanged();
    }
}

QwtPolarCurve::CurveStyle QwtPolarCurve::style() const
{
    return d_data->style;
}

void QwtPolarCurve::setPen(const QPen &pen)
{
    if (pen != d_data->pen) {
        d_data->pen = pen;
        itemChanged();
    }
}

const QPen &QwtPolarCurve::pen() const
{
    return d_data->pen;
}

void QwtPolarCurve::setSymbol(QwtSymbol *symbol)
{
    // Handing in the current symbol again must not delete it. A nullptr is accepted and removes
    // the symbols.
    if (symbol != d_data->symbol) {
        delete d_data->symbol;
        d_data->symbol = symbol;
        itemChanged();
    }
}

const QwtSymbol *QwtPolarCurve::symbol() const
{
    return d_data->symbol;
}

void QwtPolarCurve::setData(QwtSeriesData<QwtPointPolar> *data)
{
    if (data != d_data->series) {
        delete d_data->series;
        d_data->series = data;
        itemChanged();
    }
}

QwtSeriesData<QwtPointPolar> *QwtPolarCurve::data()
{
    return d_data->series;
}

const QwtSeriesData<QwtPointPolar> *QwtPolarCurve::data() const
{
    return d_data->series;
}

void QwtPolarCurve::setSamples(const QVector<QwtPointPolar> &samples)
{
    // The new object differs from the current series, so setData() deletes the old one and reports
    // a change even when the points are equal.
    setData(new PolarPointSeriesData(samples));
}

size_t QwtPolarCurve::dataSize() const
{
    return d_data->series ? d_data->series->size() : 0;
}

QwtPointPolar QwtPolarCurve::sample(int index) const
{
    // Without a series this gives a default point; otherwise index must lie within 0..dataSize() -
    // 1.
    return d_data->series ? d_data->series->sample(size_t(index)) : QwtPointPolar();
}

void QwtPolarCurve::draw(QPainter *painter, const QwtScaleMap &azimuthMap,
                         const QwtScaleMap &radialMap, const QPointF &pole, double,
                         const QRectF &) const
{
    draw(painter, azimuthMap, radialMap, pole, 0, -1);
}

void QwtPolarCurve::draw(QPainter *painter, const QwtScaleMap &azimuthMap,
                         const QwtScaleMap &radialMap, const QPointF &pole,
                         int from, int to) const
{
    const int size = int(dataSize());
    if (!painter || size <= 0)
        return;

    // With 10 samples, from = -3 and to = -1 become 0 and 9, while from = 12 and to = 20 become 12
    // and 9 and draw nothing.
    if (to < 0)
        to = size - 1;
    from = qMax(0, from);
    to = qMin(to, size - 1);
    if (from > to)
        return;

    painter->save();
    painter->setPen(d_data->pen);
    painter->setBrush(Qt::NoBrush);
    drawCurve(painter, d_data->style, azimuthMap, radialMap, pole, from, to);
    painter->restore();

    // Symbols do not depend on the curve style: with NoCurve the line is missing but the symbols
    // still appear.
    if (d_data->symbol && d_data->symbol->style() != QwtSymbol::NoSymbol) {
        painter->save();
        drawSymbols(painter, *d_data->symbol, azimuthMap, radialMap, pole, from, to);
        painter->restore();
    }
}

void QwtPolarCurve::drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                              const QwtScaleMap &radialMap, const QPointF &pole,
                              int from, int to) const
{
    if (style == Lines)
        drawLines(painter, azimuthMap, radialMap, pole, from, to);
}

void QwtPolarCurve::drawLines(QPainter *painter, const QwtScaleMap &azimuthMap,
                              const QwtScaleMap &radialMap, const QPointF &pole,
                              int from, int to) const
{
    const int count = to - from + 1;
    if (count <= 0)
        return;

    QPolygonF polyline(count);
    for (int i = 0; i < count; ++i)
        polyline[i] = toPosition(sample(from + i), azimuthMap, radialMap, pole);

    QwtPainter::drawPolyline(painter, polyline);
}

void QwtPolarCurve::drawSymbols(QPainter *painter, const QwtSymbol &symbol,
                                const QwtScaleMap &azimuthMap, const QwtScaleMap &radialMap,
                                const QPointF &pole, int from, int to) const
{
    const int count = to - from + 1;
    if (count <= 0)
        return;

    QPolygonF points(count);
    for (int i = 0; i < count; ++i)
        points[i] = toPosition(sample(from + i), azimuthMap, radialMap, pole);

    symbol.drawSymbols(painter, points);
}

QwtInterval QwtPolarCurve::boundingInterval(int scaleId) const
{
    if (!d_data->series || d_data->series->size() == 0)
        return QwtInterval();

    // Points (30, 2) and (90, 5) give the azimuth interval 30..90 and the radius interval 2..5. A
    // single point gives width and height 0, which still counts as a valid interval.
    const QRectF rect = d_data->series->boundingRect();
    if (scaleId == QwtPolar::Azimuth && rect.width() >= 0.0)
        return QwtInterval(rect.left(), rect.right());
    if (scaleId == QwtPolar::Radius && rect.height() >= 0.0)
        return QwtInterval(rect.top(), rect.bottom());
    return QwtInterval();
}
