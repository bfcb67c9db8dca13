#include "fnwqwtplothistogram.h"

#include "fnwcolumnlines_p.h"
#include "fnwmapnumbers_p.h"
#include "fnwpointarray.h"
#include "fnwpolygonclip_p.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_point_mapper.h>
#include <qwt_scale_map.h>

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <typeinfo>

namespace {

// Samples mapped per part: 128 KiB of points.
constexpr int kMapPart = 8192;

// The series' points where it hands them out as arrays: through array, or
// all at once in samples for an array of Qwt's own series (held while it is
// read); neither for any other series.
struct SeriesPoints
{
    const FNWPointArray *array = nullptr;
    const QPointF *samples = nullptr;
    QVector<QPointF> held;

    explicit SeriesPoints(const QwtSeriesData<QPointF> *series)
    {
        array = dynamic_cast<const FNWPointArray *>(series);
        // Exactly Qwt's array series: a subclass might answer sample() otherwise.
        if (!array && series && typeid(*series) == typeid(QwtPointSeriesData)) {
            held = static_cast<const QwtPointSeriesData *>(series)->samples();
            samples = held.constData();
        }
    }
    bool any() const { return array || samples; }
    // Every point, made where the series makes them.
    const QPointF *all() const { return array ? array->points() : samples; }
    double x(int i) const { return array ? array->pointX(i) : samples[i].x(); }
    const QPointF *range(int from, int to) const { return array ? array->pointRange(from, to) : samples + from; }
};

// What a mapped and clipped polyline depends on: the points (by their stamp),
// the range drawn, both scale maps and the clip rectangle.
struct MapKey
{
    quint64 stamp = 0; // 0: nothing to keep
    int from = 0;
    int to = -1;
    double x[4] = {};
    double y[4] = {};
    double clip[4] = {};
    bool clipping = true;
    // Which columns the mapping left for the filling: none, a thin pen's or a
    // wide pen's (with their caps).
    int columns = 0;

    // Exactly: QRectF's comparison is fuzzy.
    bool operator==(const MapKey &o) const
    {
        return stamp == o.stamp && from == o.from && to == o.to && clipping == o.clipping && columns == o.columns
            && std::equal(x, x + 4, o.x) && std::equal(y, y + 4, o.y) && std::equal(clip, clip + 4, o.clip);
    }
};

} // namespace

struct FNWQwtPlotHistogram::MappedLines
{
    MapKey key;
    // The mapped points, and where they needed clipping the clipped ones; a
    // replot that changed nothing maps and clips no more. Both keep their
    // memory from replot to replot.
    QPolygonF mapped;
    QPolygonF clipped;
    // Mapped and clipped in one pass, in place.
    FNWPointBuffer room;
    bool inRoom = false;
    bool clips = false;
    // Of mapped (or room), where it was clipped in place or needed no clipping.
    int start = 0;
    int count = 0;
    const QPointF *points() const
    {
        return clips ? clipped.constData() : (inRoom ? room.constData() : mapped.constData()) + start;
    }
    int size() const { return clips ? clipped.size() : count; }
    // The columns the coded mapping found in mapped, for the filling.
    QVector<FNWColumnLines::Column> columns;
    // Whether the points of that stamp ascend in x; stamp 0 asks every time.
    quint64 ascendingStamp = 0;
    bool ascending = false;
};

FNWQwtPlotHistogram::FNWQwtPlotHistogram()
    : QwtPlotCurve(QString())
    , barHeight(kDefaultTailLength)
{
}

FNWQwtPlotHistogram::~FNWQwtPlotHistogram() = default;

void FNWQwtPlotHistogram::drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                                    const QwtScaleMap &yMap, const QRectF &canvasRect, int from,
                                    int to) const
{
    if (style >= QwtPlotCurve::UserCurve)
        drawBarCurve(painter, style, xMap, yMap, canvasRect, from, to);
    else if (style != QwtPlotCurve::Lines || from > to || brush().style() != Qt::NoBrush
             || testCurveAttribute(QwtPlotCurve::Fitted) || !testPaintAttribute(QwtPlotCurve::FilterPoints)
             || !drawViewLines(painter, xMap, yMap, canvasRect, from, to))
        QwtPlotCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
}

bool FNWQwtPlotHistogram::drawViewLines(QPainter *painter, const QwtScaleMap &xMap,
                                        const QwtScaleMap &yMap, const QRectF &canvasRect, int from,
                                        int to) const
{
    const bool filled = FNWColumnLines::applies(painter);
    // Unrounded points (a scaling painter, PDF, SVG) stay with Qwt.
    if (!filled && !QwtPainter::roundingAlignment(painter))
        return false;

    // Clipped as drawLines clips; a polyline wholly inside comes back from the
    // clipper unchanged.
    const bool clipping = testPaintAttribute(QwtPlotCurve::ClipPolygons);
    const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
    const QRectF clipRect = canvasRect.adjusted(-pw, -pw, pw, pw);

    MapKey key;
    clipRect.getCoords(&key.clip[0], &key.clip[1], &key.clip[2], &key.clip[3]);
    key.clipping = clipping;
    const bool wide = !filled && FNWColumnLines::appliesWide(painter);
    key.columns = filled ? 1 : wide ? 2 : 0;
    const SeriesPoints points(data());
    if (!points.any() && !filled)
        return false;
    key.stamp = points.array ? points.array->pointsStamp() : 0;
    if (!fnwLinearMapNumbers(xMap, key.x) || !fnwLinearMapNumbers(yMap, key.y))
        key.stamp = 0;

    // One polyline kept for every curve of the (painting) thread: the curves
    // draw one after another, and one kept per curve would hold a polyline as
    // large as its view for each. The key tells whose points it was made of.
    thread_local MappedLines shared;
    MappedLines &kept = shared;
    if (points.any()) {
        // Samples ordered along x: only those of the view and one on either
        // side make the clipped polyline. A series that makes its points in
        // order is not read through for the check.
        const bool known = points.array && points.array->ascendsInX();
        if (clipping && !known && (key.stamp == 0 || key.stamp != kept.ascendingStamp)) {
            kept.ascending = FNWColumnLines::ascending(points.all(), from, to);
            kept.ascendingStamp = key.stamp;
        }
        if (clipping && (known || kept.ascending) && !xMap.transformation())
            FNWColumnLines::viewRange([&](int i) { return points.x(i); }, from, to, xMap, clipRect);
        key.from = from;
        key.to = to;
        // A replot that changed nothing the points depend on (another curve,
        // a pen, a marker) draws the polyline made before.
        if (key.stamp == 0 || !(kept.key == key)) {
            kept.columns.clear();
            // Mapped and clipped in one pass: a zoomed view that the curve
            // leaves and enters keeps only what the clipper needs of it. A
            // series that makes its points makes them in parts that are
            // still in the cache when they are mapped.
            if (clipping) {
                FNWColumnLines::MapClipper clipper(xMap, yMap, clipRect, kept.room, to - from + 1);
                // Points of coded heights are made as they are mapped, their
                // values mapped once each: no point of the view is written
                // and read again. A table larger than the view would cost more.
                thread_local FNWCodedPoints coded;
                if (points.array && points.array->codedPoints(from, to, coded) && coded.valueCount <= to - from + 1) {
                    clipper.setColumns(key.columns ? &kept.columns : nullptr, wide);
                    clipper.add(coded);
                } else {
                    for (int part = from; part <= to; part += kMapPart) {
                        const int end = qMin(to, part + kMapPart - 1);
                        clipper.add(points.range(part, end), end - part + 1);
                    }
                }
                kept.count = clipper.finishInPlace();
                kept.inRoom = true;
            } else {
                FNWColumnLines::map(points.range(from, to), 0, to - from, xMap, yMap, clipRect, kept.mapped);
                kept.count = kept.mapped.size();
                kept.inRoom = false;
            }
            kept.start = 0;
            kept.clips = false;
            kept.key = key;
        }
    } else {
        // Qwt's own mapper, so that every point rounds as in QwtPlotCurve::drawLines.
        QwtPointMapper mapper;
        mapper.setFlag(QwtPointMapper::RoundPoints, true);
        mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
        mapper.setBoundingRect(canvasRect);
        kept.mapped = mapper.toPolygonF(xMap, yMap, data(), from, to);
        kept.inRoom = false;
        kept.columns.clear();
        kept.start = 0;
        kept.count = kept.mapped.size();
        kept.clips = clipping && !fnwLiesInside(kept.mapped, clipRect);
        if (kept.clips)
            kept.clipped = QwtClipper::clipPolygonF(clipRect, kept.mapped, false);
        kept.key = MapKey();
    }
    if (filled)
        FNWColumnLines::draw(painter, kept.points(), kept.size(), kept.columns.constData(), kept.columns.size());
    else if (wide)
        FNWColumnLines::drawWideNear(painter, kept.points(), kept.size(), kept.columns.constData(),
                                     kept.columns.size());
    else
        QwtPainter::drawPolyline(painter, kept.points(), kept.size());
    return true;
}

namespace {

// The outline of the curve being drawn. One buffer serves every bar curve of the
// (painting) thread and keeps its size: a replot writes into memory already in
// place instead of allocating and clearing megabytes per curve.
QPolygonF &outlineBuffer(int size)
{
    thread_local QPolygonF buffer;
    buffer.resize(size);
    return buffer;
}

// On the raster engine the outline goes to the painter as one polyline: Qwt's
// painter would split it into pieces of seven points (a workaround for old Qt),
// one stroke each, with caps instead of joins where the pieces meet. Other
// engines keep Qwt's handling (it clips for SVG).
void drawOutline(QPainter *painter, const QPolygonF &outline)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && engine->type() == QPaintEngine::Raster)
        painter->drawPolyline(outline);
    else
        QwtPainter::drawPolyline(painter, outline);
}

} // namespace

void FNWQwtPlotHistogram::drawBarCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                                       const QwtScaleMap &yMap, const QRectF &canvasRect,
                                       int from, int to) const
{
    Q_UNUSED(style)
    const int count = to - from + 1;
    if (count <= 0 || from < 0 || size_t(to) >= dataSize())
        return;

    const bool clipping = testPaintAttribute(QwtPlotCurve::ClipPolygons);
    const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
    const QRectF clipRect = canvasRect.adjusted(-pw, -pw, pw, pw);
    const double clipLeft = clipRect.left();
    const double clipRight = clipRect.right();
    const double clipTop = clipRect.top();
    const double clipBottom = clipRect.bottom();
    // Whether every corner lies strictly inside the clip rectangle, found while
    // the corners are made (a NaN corner is not inside).
    bool inside = true;

    // One connected outline: for each bar its left side up, its top and its
    // right side down, then on to the next bar's lower left corner.
    QPolygonF &outline = outlineBuffer(4 * count);
    QPointF *corner = outline.data();
    // Each sample is read once: it is this bar's and the previous bar's right end.
    const double spacing = dataSize() > 1 ? this->sample(1).x() - this->sample(0).x() : 0.0;
    QPointF next = this->sample(from);
    for (int i = from; i <= to; ++i) {
        const double x = next.x();
        const double y = next.y();

        double nextX = x;
        if (i < to) {
            next = this->sample(i + 1);
            nextX = next.x();
        } else if (i > 1) {
            nextX = x + spacing;  // spacing of the first two
        }

        const double half = (nextX - x) * 0.5;
        const double left = xMap.transform(x - half);
        const double right = xMap.transform(nextX - half);
        const double top = yMap.transform(y);
        const double bottom = yMap.transform(y - barHeight);
        inside &= (left > clipLeft) & (left < clipRight) & (right > clipLeft) & (right < clipRight)
            & (top > clipTop) & (top < clipBottom) & (bottom > clipTop) & (bottom < clipBottom);

        *corner++ = QPointF(left, bottom);
        *corner++ = QPointF(left, top);
        *corner++ = QPointF(right, top);
        *corner++ = QPointF(right, bottom);
    }

    // Clipping leaves an outline that lies wholly inside as it is; the clipper
    // would still copy the whole outline once per side (the unzoomed view).
    if (clipping && !inside)
        drawOutline(painter, QwtClipper::clipPolygonF(clipRect, outline, false));
    else
        drawOutline(painter, outline);

    if (brush().style() != Qt::NoBrush)
        fillCurve(painter, xMap, yMap, canvasRect, outline);
}
