#include "fnwcolumnlines_p.h"
#include "fnwpointarray.h"
#include "fnwpolygonclip_p.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// QwtPainter's pieces: seven points, each starting at the last point of the one before.
constexpr int kSplitStep = 6;

// Without floor, a call on the baseline instruction set: this is asked of
// every point drawn.
bool isIntegral(double v)
{
    return std::fabs(v) < 1e15 ? double(qint64(v)) == v : std::floor(v) == v;
}

// Below this size a rounded coordinate is an integer held exactly, and two
// such points are equal for QPointF's fuzzy comparison only where they are
// equal: a difference of 1 counts from 1e12 on.
constexpr double kExact = 1e11;

// Half away from zero, as QwtPointMapper rounds: by truncation where exact,
// else as floor(v + 0.5) and ceil(v - 0.5).
double roundExact(double v)
{
    return double(qint64(v >= 0.0 ? v + 0.5 : v - 0.5));
}

double roundFar(double v)
{
    return v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

double roundMapped(double v)
{
    return std::fabs(v) < kExact ? roundExact(v) : roundFar(v);
}

// Where pieces are filled: inside the device and the clip, one pixel off their edges.
QRect safeArea(const QPainter *painter, const QPoint &offset)
{
    const QPaintDevice *device = painter->device();
    QRect area(0, 0, device->width(), device->height());
    if (painter->hasClipping())
        area &= painter->clipBoundingRect().toAlignedRect().translated(offset);
    return area.adjusted(1, 1, -1, -1).translated(-offset);
}

// Whether a piece lies in one whole pixel column inside area, on whole rows,
// without a point repeated; its highest and lowest row, its rows in ys. As
// draw() tests its pieces, for a wide pen.
bool inOneColumn(const QPointF *piece, int count, const QRect &area, double *ys, double &high, double &low)
{
    const double x = piece[0].x();
    high = piece[0].y();
    low = high;
    if (!(count > 1 && x >= area.left() && x <= area.right() && isIntegral(x)))
        return false;
    const double top = area.top();
    const double bottom = area.bottom();
    // Every test of every point, without a branch: nearly every piece passes.
    int passes = 1;
    double before = 0.0;
    for (int k = 0; k < count; ++k) {
        const double y = piece[k].y();
        const bool within = y >= top && y <= bottom;
        // Only a y within the area is tested for a whole number, so that it converts.
        const double whole = within ? y : top;
        // The clipper repeats points along its edges, and a repeated point
        // gives a cap no direction.
        passes &= int(piece[k].x() == x) & int(within) & int(double(qint64(whole)) == whole)
            & int(k == 0 || y != before);
        before = y;
        ys[k] = y;
        high = qMin(high, y);
        low = qMax(low, y);
    }
    return passes != 0;
}

// The gathered columns in the pen's colour, in one call.
void fillColumns(QPainter *painter, const QVarLengthArray<QRect, 2048> &columns)
{
    if (columns.isEmpty())
        return;
    const QColor color = painter->pen().color();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRects(columns.constData(), columns.size());
    painter->restore();
}

// Pieces that follow each other in one column join up into one run, from the
// highest to the lowest row they fill; toRect gives a run's rectangle of
// pixels (x, top, bottom) as it ends.
template<typename ToRect>
class ColumnGatherer
{
public:
    explicit ColumnGatherer(ToRect toRect)
        : m_toRect(toRect)
    {
    }

    void add(double x, double high, double low)
    {
        if (m_gathering && m_x == x) {
            m_top = qMin(m_top, high);
            m_bottom = qMax(m_bottom, low);
        } else {
            end();
            m_gathering = true;
            m_x = x;
            m_top = high;
            m_bottom = low;
        }
    }

    // Ends the run being gathered: a piece drawn on its own comes between.
    void end()
    {
        if (m_gathering)
            m_columns.append(m_toRect(m_x, m_top, m_bottom));
        m_gathering = false;
    }

    const QVarLengthArray<QRect, 2048> &columns() const { return m_columns; }

private:
    ToRect m_toRect;
    QVarLengthArray<QRect, 2048> m_columns;
    bool m_gathering = false;
    double m_x = 0.0;
    double m_top = 0.0;
    double m_bottom = 0.0;
};

// The known column whose pieces start at point i, if any: next walks the
// columns (ascending in first) along with i.
const FNWColumnLines::Column *knownColumnAt(const FNWColumnLines::Column *known, int knownCount, int &next, int i)
{
    while (next < knownCount && known[next].first < i)
        ++next;
    return next < knownCount && known[next].first == i ? &known[next++] : nullptr;
}

} // namespace

namespace {

// Raster engine, integral translation only, no antialiasing, source-over at
// full opacity, an opaque solid pen: what either filling asks of the painter.
bool paintsPlainPixels(const QPainter *painter)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !QwtPainter::roundingAlignment(const_cast<QPainter *>(painter)))
        return false;
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxTranslate || !isIntegral(transform.dx()) || !isIntegral(transform.dy()))
        return false;
    if (painter->testRenderHint(QPainter::Antialiasing) || painter->testRenderHint(QPainter::Qt4CompatiblePainting))
        return false;
    if (painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0)
        return false;
    const QPen pen = painter->pen();
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255;
}

} // namespace

bool FNWColumnLines::applies(const QPainter *painter)
{
    if (!paintsPlainPixels(painter))
        return false;
    // The stroker paints a pen thinner than 1 (not 0) at that share of
    // coverage, and a pixel hit twice twice over: no fill gives its pixels.
    const QPen pen = painter->pen();
    const bool fullPixels = pen.widthF() == 0.0 || pen.widthF() == 1.0;
    return fullPixels && pen.capStyle() != Qt::FlatCap;
}

bool FNWColumnLines::appliesWide(const QPainter *painter)
{
    if (!paintsPlainPixels(painter))
        return false;
    // A round cap or join is no rectangle, a miter turning back reaches
    // beyond the point; a flat end falls on pixel centres along a diagonal
    // step, where the rasterizer takes them for one outline and not another.
    const QPen pen = painter->pen();
    return pen.width() > 1 && !pen.isCosmetic() && pen.capStyle() == Qt::SquareCap
        && pen.joinStyle() == Qt::BevelJoin;
}

namespace {

// The points kept so far while mapping.
struct Kept
{
    QPointF *points = nullptr;
    int count = -1; // the index of the point kept last
    QPointF last;   // the point kept last
    bool lastExact = false;
    int inside = 1; // without a branch per point
};

// A point of the long way: the first one, or one that is not exact or
// follows one that is not. Out of line, so that the calls to floor and ceil
// it may make do not push the fast loop's numbers out of their registers.
Q_NEVER_INLINE void mapOne(double x, double y, const QRectF &clip, Kept &kept)
{
    // NaN fails the test and takes the long way.
    const bool exact = std::fabs(x) < kExact && std::fabs(y) < kExact;
    const QPointF p = exact ? QPointF(roundExact(x), roundExact(y)) : QPointF(roundFar(x), roundFar(y));
    if (kept.count < 0 || kept.last != p) {
        kept.points[++kept.count] = p;
        kept.last = p;
        kept.lastExact = exact;
        kept.inside &= int(p.x() > clip.left()) & int(p.x() < clip.right()) & int(p.y() > clip.top())
            & int(p.y() < clip.bottom());
    }
}

} // namespace

bool FNWColumnLines::map(const QPointF *samples, int from, int to, const QwtScaleMap &xMap,
                         const QwtScaleMap &yMap, const QRectF &clip, QPolygonF &polyline)
{
    const double left = clip.left();
    const double right = clip.right();
    const double top = clip.top();
    const double bottom = clip.bottom();

    polyline.resize(to - from + 1);
    Kept kept;
    kept.points = polyline.data();
    for (int i = from; i <= to; ++i) {
        if (kept.lastExact) {
            QPointF *points = kept.points;
            int count = kept.count;
            QPointF last = kept.last;
            int inside = kept.inside;
            for (; i <= to; ++i) {
                const double x = xMap.transform(samples[i].x());
                const double y = yMap.transform(samples[i].y());
                if (!(std::fabs(x) < kExact && std::fabs(y) < kExact))
                    break;
                // Without a branch on whether the point is kept: where many
                // samples share a pixel, that branch goes either way at random.
                // A point left out equals the one kept before, so it is written
                // over and changes neither the last point nor the inside test.
                const QPointF p(roundExact(x), roundExact(y));
                points[count + 1] = p;
                count += int(p.x() != last.x()) | int(p.y() != last.y());
                last = p;
                inside &= int(p.x() > left) & int(p.x() < right) & int(p.y() > top) & int(p.y() < bottom);
            }
            kept.count = count;
            kept.last = last;
            kept.inside = inside;
            if (i > to)
                break;
        }
        mapOne(xMap.transform(samples[i].x()), yMap.transform(samples[i].y()), clip, kept);
    }
    polyline.resize(kept.count + 1);
    return kept.inside != 0;
}

namespace {

// Narrows low .. high, where map's points lie, to the samples it maps
// strictly between them: every sample between the two returned. They are
// checked through the map itself, which keeps the order of its samples; none
// where that fails, the map is not linear or the range is too narrow.
void samplesBetween(const QwtScaleMap &map, double &low, double &high)
{
    const double a = low;
    const double b = high;
    // None: no number lies above 1 and below 0.
    low = 1.0;
    high = 0.0;
    if (map.transformation() || !(a + 2.0 < b))
        return;
    const double factor = (map.p2() - map.p1()) / (map.s2() - map.s1());
    if (!std::isfinite(factor) || factor == 0.0)
        return;
    // Half a pixel within, for the rounding of the inverse.
    const double u = map.s1() + (a + 0.5 - map.p1()) / factor;
    const double v = map.s1() + (b - 0.5 - map.p1()) / factor;
    const auto within = [&](double s) {
        const double p = map.transform(s);
        return p > a && p < b;
    };
    if (!within(u) || !within(v))
        return;
    low = qMin(u, v);
    high = qMax(u, v);
}

// An array's samples, each mapped as it is read.
struct ArraySamples
{
    const QPointF *samples;
    const QwtScaleMap &xMap;
    const QwtScaleMap &yMap;

    double sampleX(int i) const { return samples[i].x(); }
    double sampleY(int i) const { return samples[i].y(); }
    double x(int i) const { return xMap.transform(samples[i].x()); }
    double y(int i) const { return yMap.transform(samples[i].y()); }
};

// What a value's rounded row is against the clip (its sides table).
constexpr quint8 kExactRow = 1;
constexpr quint8 kAboveTop = 2;
constexpr quint8 kBelowBottom = 4;

// One run of coded points, made as they are read: x by the series' own
// arithmetic, y from the mapped value of the point's code.
template<typename Code>
struct CodedSamples
{
    const Code *codes; // at the run's first point
    int codeStep;
    double bar;
    double inBar;
    double step;
    const double *values;
    double shift;
    const double *mappedValues;
    // Each value's rounded row where it is exact and strictly between the
    // clip's top and bottom, else NaN; null where the columns might not
    // follow each other along the run.
    const double *insideRows;
    // Each value's rounded row against the clip: kExactRow, kAboveTop, kBelowBottom.
    const quint8 *rowSides;
    const QwtScaleMap &xMap;
    const QwtScaleMap &yMap;

    Code code(int k) const { return codes[qptrdiff(k) * codeStep]; }
    double sampleX(int k) const { return bar + (inBar + k) * step; }
    double sampleY(int k) const { return values[code(k)] - shift; }
    double x(int k) const { return xMap.transform(sampleX(k)); }
    double y(int k) const { return mappedValues[code(k)]; }
};

// A point between two pieces is capped upwards where the piece it starts
// leaves it downwards (the next point lies below it) or the piece it ends
// reaches it upwards (the previous point does not lie above it), downwards
// the other way round. Without branches: a noisy column's heights would
// mispredict about every other one.
inline void noteCaps(double previous, double y, double next, double &capUp, double &capDown)
{
#if defined(__SSE2__)
    const __m128d at = _mm_set_sd(y);
    const __m128d up = _mm_cmpgt_sd(_mm_set_sd(next), at);
    const __m128d down = _mm_cmpgt_sd(at, _mm_set_sd(previous));
    const __m128d all = _mm_castsi128_pd(_mm_set1_epi32(-1));
    const __m128d upward = _mm_or_pd(up, _mm_xor_pd(down, all));
    const __m128d downward = _mm_or_pd(_mm_xor_pd(up, all), down);
    const __m128d none = _mm_set_sd(std::numeric_limits<double>::infinity());
    const __m128d noneDown = _mm_set_sd(-std::numeric_limits<double>::infinity());
    const __m128d upCap = _mm_or_pd(_mm_and_pd(upward, at), _mm_andnot_pd(upward, none));
    const __m128d downCap = _mm_or_pd(_mm_and_pd(downward, at), _mm_andnot_pd(downward, noneDown));
    capUp = _mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(capUp), upCap));
    capDown = _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(capDown), downCap));
#else
    const bool up = next > y;
    const bool down = y > previous;
    capUp = qMin(capUp, up || !down ? y : std::numeric_limits<double>::infinity());
    capDown = qMax(capDown, !up || down ? y : -std::numeric_limits<double>::infinity());
#endif
}

// Writes a mapped polyline clipped as Qwt's clipper clips it, point by point
// as they are mapped. Qwt's clipper cuts each segment on its own and passes a
// point strictly inside unchanged, so only the stretches outside go through
// it, each with the inside point on either side; of a run of points beyond
// one edge alone only the first and the last are kept for it (FNWEdgeRun):
// the others give nothing at that edge and pass the ones before.
class ClippedWriter
{
public:
    ClippedWriter(const QRectF &clip, FNWPointBuffer &polyline)
        : m_polyline(polyline)
        , m_clip(clip)
        , m_edges(clip)
    {
        m_points = polyline.data();
        m_room = polyline.size();
    }

    Q_ALWAYS_INLINE void add(const QPointF &p)
    {
        if (Q_UNLIKELY(m_size == m_room))
            grow();
        if (m_edges.isInside(p)) {
            if (m_open)
                close(&p);
            else
                m_points[m_size++] = p;
            return;
        }
        addOutside(p);
    }

    // Where the point added last lies beyond one edge alone after another
    // such point: each that follows beyond that edge only takes its place.
    // Skips the samples from i on that do, and returns the first that does
    // not, or the one after to; last is the point written last.
    template<typename Samples>
    int skipBeyond(const Samples &samples, int i, int to, QPointF &last)
    {
        return skipBeyondPoints(samples, i, to, last);
    }

    // As skipBeyond() for a run of coded samples, a pixel column at a time:
    // which side of the clip a point lies beyond is its column's and its
    // value's, and the columns follow each other along the run.
    template<typename Code>
    int skipBeyond(const CodedSamples<Code> &samples, int i, int to, QPointF &last)
    {
        if (!samples.insideRows)
            return skipBeyondPoints(samples, i, to, last);
        if (!(m_open && m_run.ongoing()))
            return i;
        const FNWClipEdges::Side side = m_run.side;
        const quint8 row = side == FNWClipEdges::Top ? kAboveTop
            : side == FNWClipEdges::Bottom           ? kBelowBottom
                                                     : kExactRow;
        // As sideOf() finds the side of a point in that column.
        const auto columnBeyond = [&](double column) {
            if (side == FNWClipEdges::Left)
                return column < m_edges.left;
            if (side == FNWClipEdges::Right)
                return !(column < m_edges.left) && column > m_edges.right;
            return column >= m_edges.left && column <= m_edges.right;
        };
        const auto columnOf = [&samples](int k, double &column) {
            const double x = samples.x(k);
            column = roundExact(x);
            return std::fabs(x) < kExact;
        };
        const quint8 *sides = samples.rowSides;
        int beyond = -1;
        while (i <= to) {
            double column = 0.0;
            if (!columnOf(i, column) || !columnBeyond(column))
                break;
            const int end = columnEnd(i, to, column, columnOf);
            int k = i;
            while (k <= end && (sides[samples.code(k)] & row))
                ++k;
            if (k > i)
                beyond = k - 1;
            i = k;
            if (k <= end)
                break;
        }
        if (beyond >= 0) {
            last = QPointF(roundExact(samples.x(beyond)), roundExact(samples.y(beyond)));
            m_points[m_size - 1] = last;
        }
        return i;
    }

    template<typename Samples>
    int skipBeyondPoints(const Samples &samples, int i, int to, QPointF &last)
    {
        if (!(m_open && m_run.ongoing()))
            return i;
        // Where a mapped point lies beyond that edge whatever its rounding: a
        // pixel off it, within the others, and exact; as samples, so that
        // most are only compared. Only a point nearer is mapped and rounded.
        const FNWClipEdges::Side side = m_run.side;
        double xLow = m_edges.left + 1.0;
        double xHigh = m_edges.right - 1.0;
        double yLow = -kExact;
        double yHigh = kExact;
        if (side == FNWClipEdges::Left || side == FNWClipEdges::Right) {
            xLow = side == FNWClipEdges::Left ? -kExact : m_edges.right + 1.0;
            xHigh = side == FNWClipEdges::Left ? m_edges.left - 1.0 : kExact;
        } else if (side == FNWClipEdges::Top) {
            yHigh = m_edges.top - 1.0;
        } else {
            yLow = m_edges.bottom + 1.0;
        }
        samplesBetween(samples.xMap, xLow, xHigh);
        samplesBetween(samples.yMap, yLow, yHigh);
        int beyond = -1;
        for (; i <= to; ++i) {
            const double sx = samples.sampleX(i);
            const double sy = samples.sampleY(i);
            if (sx > xLow && sx < xHigh && sy > yLow && sy < yHigh) {
                beyond = i;
                continue;
            }
            const double x = samples.x(i);
            const double y = samples.y(i);
            // NaN fails the test and ends the stretch, as any point that is not exact.
            if (!(std::fabs(x) < kExact && std::fabs(y) < kExact)
                || m_edges.sideOf(QPointF(roundExact(x), roundExact(y))) != side)
                break;
            beyond = i;
        }
        if (beyond >= 0) {
            last = QPointF(roundExact(samples.x(beyond)), roundExact(samples.y(beyond)));
            m_points[m_size - 1] = last;
        }
        return i;
    }

    // Writes the points from i on while they lie strictly inside, where
    // no stretch is open and last, the point written last, was exact: as
    // map() writes them, each point in the place after the last kept, which
    // a repeat of it fills again. Returns the first point it did not take.
    template<typename Samples>
    int takeInside(const Samples &samples, int i, int to, QPointF &last)
    {
        return takeInsidePoints(samples, i, to, last);
    }

    template<typename Samples>
    int takeInsidePoints(const Samples &samples, int i, int to, QPointF &last)
    {
        if (m_open)
            return i;
        const double left = m_edges.left;
        const double right = m_edges.right;
        const double top = m_edges.top;
        const double bottom = m_edges.bottom;
        QPointF *points = m_points;
        // One place is kept for the repeat written after the last point.
        const int room = m_room - 1;
        int size = m_size;
        QPointF kept = last;
        for (; i <= to && size < room; ++i) {
            const double x = samples.x(i);
            const double y = samples.y(i);
            if (!(std::fabs(x) < kExact && std::fabs(y) < kExact))
                break;
            const QPointF p(roundExact(x), roundExact(y));
            if (!(p.x() > left && p.x() < right && p.y() > top && p.y() < bottom))
                break;
            points[size] = p;
            size += int(p.x() != kept.x()) | int(p.y() != kept.y());
            kept = p;
        }
        m_size = size;
        last = kept;
        return i;
    }

    // As takeInside() for a run of coded samples, a pixel column at a time:
    // x rounds monotonically along the run, so every point between two of
    // one exact column lies in it, and only the column's ends are looked for.
    template<typename Code>
    int takeInside(const CodedSamples<Code> &samples, int i, int to, QPointF &last)
    {
        if (!samples.insideRows)
            return takeInsidePoints(samples, i, to, last);
        if (m_open)
            return i;
        const auto columnOf = [&samples](int k, double &column) {
            const double x = samples.x(k);
            column = roundExact(x);
            return std::fabs(x) < kExact;
        };
        const double *rows = samples.insideRows;
        QPointF *points = m_points;
        const int room = m_room - 1;
        int size = m_size;
        double keptX = last.x();
        double keptY = last.y();
        while (i <= to && size < room) {
            double column = 0.0;
            if (!columnOf(i, column) || !(column > m_edges.left && column < m_edges.right))
                break;
            const int end = columnEnd(i, to, column, columnOf);
            const int start = size;
            int k = i;
            // Each sample writes one point at most: the room holds them all up to stop.
            const int stop = qMin(end, k + (room - size) - 1);
            const qptrdiff codeStep = samples.codeStep;
            const Code *code = samples.codes + qptrdiff(k) * codeStep;
            if (k <= stop) {
                const double y = rows[*code];
                // NaN: not exact or not inside, where the generic way takes over.
                if (y == y) {
                    // Only the column's first point can lie in another column than the one before.
                    points[size] = QPointF(column, y);
                    size += int(column != keptX) | int(y != keptY);
                    keptX = column;
                    keptY = y;
                    for (++k, code += codeStep; k <= stop; ++k, code += codeStep) {
                        const double next = rows[*code];
                        if (!(next == next))
                            break;
                        points[size] = QPointF(column, next);
                        size += int(next != keptY);
                        keptY = next;
                    }
                }
            }
            if (m_columns && size - start > kSplitStep)
                noteColumn(column, start, size - 1);
            i = k;
            if (k <= end)
                break;
        }
        m_size = size;
        last = QPointF(keptX, keptY);
        return i;
    }

    const FNWClipEdges &edges() const { return m_edges; }

    void setColumns(QVector<FNWColumnLines::Column> *columns, bool caps)
    {
        m_columns = columns;
        m_caps = caps;
        if (columns)
            columns->clear();
    }

    // The clipped polyline's size.
    int finish()
    {
        if (m_open)
            close(nullptr);
        return m_size;
    }

private:
    // The last sample from i to to whose column is column, where i's is:
    // doubling steps past it, then halving back.
    template<typename ColumnOf>
    static int columnEnd(int i, int to, double column, const ColumnOf &columnOf)
    {
        const auto within = [&](int k) {
            double c = 0.0;
            return columnOf(k, c) && c == column;
        };
        int inside = i;
        int step = 1;
        int beyond = to + 1;
        while (step <= to - inside) {
            if (!within(inside + step)) {
                beyond = inside + step;
                break;
            }
            inside += step;
            step *= 2;
        }
        while (beyond - inside > 1) {
            const int mid = inside + (beyond - inside) / 2;
            if (within(mid))
                inside = mid;
            else
                beyond = mid;
        }
        return inside;
    }

    // The whole pieces among the points from .. to (inclusive) of one column,
    // just written and still in the cache: draw() need not read them again.
    // Points written later never change these (a stretch outside starts
    // after them, from the last one, which the clipper gives back as it was).
    void noteColumn(double x, int from, int to)
    {
        const int first = (from + kSplitStep - 1) / kSplitStep * kSplitStep;
        if (to - first < kSplitStep)
            return;
        const int last = first + (to - first) / kSplitStep * kSplitStep;
        const QPointF *points = m_points;
        // Four of each, so that one comparison need not wait for the last.
        double high[4];
        double low[4];
        std::fill(high, high + 4, points[first].y());
        std::fill(low, low + 4, points[first].y());
        int k = first + 1;
        for (; k + 3 < last; k += 4) {
            for (int j = 0; j < 4; ++j) {
                high[j] = qMin(high[j], points[k + j].y());
                low[j] = qMax(low[j], points[k + j].y());
            }
        }
        for (; k < last; ++k) {
            high[0] = qMin(high[0], points[k].y());
            low[0] = qMax(low[0], points[k].y());
        }
        const double columnHigh = qMin(qMin(high[0], high[1]), qMin(high[2], high[3]));
        const double columnLow = qMax(qMax(low[0], low[1]), qMax(low[2], low[3]));
        // Only the last piece's dropped pixel can show: the piece after
        // any other starts on that pixel's point.
        double ys[kSplitStep + 1];
        for (int j = 0; j <= kSplitStep; ++j)
            ys[j] = points[last - kSplitStep + j].y();
        const double end = ys[kSplitStep];
        const double filledHigh =
            qMin(columnHigh, FNWColumnLines::dropsLastPixel(ys, kSplitStep + 1) ? end + 1.0 : end);
        // A piece's caps point away from it along its first and last step.
        const double none = std::numeric_limits<double>::infinity();
        double capUp = none;
        double capDown = -none;
        if (m_caps) {
            // The first piece's start has no piece before it, the last's end none after.
            const double y0 = points[first].y();
            const bool firstUp = points[first + 1].y() > y0;
            capUp = firstUp ? y0 : none;
            capDown = firstUp ? -none : y0;
            const double yn = points[last].y();
            const bool lastDown = yn > points[last - 1].y();
            capDown = qMax(capDown, lastDown ? yn : -none);
            capUp = qMin(capUp, lastDown ? none : yn);
            for (int b = first + kSplitStep; b < last; b += kSplitStep) {
                const double y = points[b].y();
                noteCaps(points[b - 1].y(), y, points[b + 1].y(), capUp, capDown);
            }
        }
        m_columns->append(FNWColumnLines::Column{first, last, x, qMin(columnHigh, end), filledHigh,
                                                 qMax(columnLow, end), capUp, capDown});
    }

    Q_NEVER_INLINE void grow()
    {
        m_polyline.resize(qMax(16, 2 * m_room));
        m_points = m_polyline.data();
        m_room = m_polyline.size();
    }

    Q_NEVER_INLINE void addOutside(const QPointF &p)
    {
        if (!m_open) {
            m_open = true;
            // The point written last lies strictly inside, if there is one.
            m_start = m_size - 1;
            m_run = FNWEdgeRun();
        }
        if (m_run.replacesLast(m_edges.sideOf(p)))
            m_points[m_size - 1] = p;
        else
            m_points[m_size++] = p;
    }

    // The open stretch through Qwt's clipper, with back, the inside point
    // after it, unless the polyline ends outside.
    Q_NEVER_INLINE void close(const QPointF *back)
    {
        const int first = qMax(0, m_start);
        const int count = m_size - first;
        m_stretch.resize(count + (back ? 1 : 0));
        std::copy(m_points + first, m_points + m_size, m_stretch.data());
        if (back)
            m_stretch[count] = *back;
        // In the place of the stretch, from the inside point before it, which comes back as it was.
        const QPolygonF clipped = QwtClipper::clipPolygonF(m_clip, m_stretch, false);
        m_size = first + clipped.size();
        while (m_size >= m_room)
            grow();
        std::copy(clipped.constBegin(), clipped.constEnd(), m_points + first);
        m_open = false;
    }

    FNWPointBuffer &m_polyline;
    QPointF *m_points = nullptr;
    int m_room = 0;
    int m_size = 0;
    const QRectF m_clip;
    const FNWClipEdges m_edges;
    // The stretch outside: from the inside point before it (-1: none), the
    // edge its last points lie beyond and how many of them were written.
    bool m_open = false;
    int m_start = -1;
    FNWEdgeRun m_run;
    QPolygonF m_stretch;
    QVector<FNWColumnLines::Column> *m_columns = nullptr;
    bool m_caps = false;
};

} // namespace

struct FNWColumnLines::MapClipper::State
{
    // Into room, or without one into the state's own room and at finish() into polyline.
    State(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &clip, FNWPointBuffer *room, int count,
          QPolygonF *polyline)
        : xMap(xMap)
        , yMap(yMap)
        , writer(clip, sized(room ? *room : own, count))
        , polyline(polyline)
    {
    }

    // Room for count points at least: the writer grows it where clipping adds more.
    static FNWPointBuffer &sized(FNWPointBuffer &room, int count)
    {
        room.resize(qMax(1, count));
        return room;
    }

    template<typename Samples>
    void add(const Samples &samples, int count);
    template<typename Code>
    void addCoded(const FNWCodedPoints &coded, const Code *codes);

    const QwtScaleMap xMap;
    const QwtScaleMap yMap;
    // Where no room is handed in.
    FNWPointBuffer own;
    ClippedWriter writer;
    // Where the clipped polyline goes at finish().
    QPolygonF *polyline;
    bool any = false;
    QPointF last;
    bool lastExact = false;
};

FNWColumnLines::MapClipper::MapClipper(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &clip,
                                       QPolygonF &polyline, int count)
    : m_state(new State(xMap, yMap, clip, nullptr, count, &polyline))
{
}

FNWColumnLines::MapClipper::MapClipper(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &clip,
                                       FNWPointBuffer &room, int count)
    : m_state(new State(xMap, yMap, clip, &room, count, nullptr))
{
}

FNWColumnLines::MapClipper::~MapClipper() = default;

void FNWColumnLines::MapClipper::add(const QPointF *samples, int count)
{
    State &st = *m_state;
    st.add(ArraySamples{samples, st.xMap, st.yMap}, count);
}

void FNWColumnLines::MapClipper::setColumns(QVector<Column> *columns, bool caps)
{
    m_state->writer.setColumns(columns, caps);
}

void FNWColumnLines::MapClipper::add(const FNWCodedPoints &coded)
{
    if (coded.wideCodes)
        m_state->addCoded(coded, coded.wideCodes);
    else
        m_state->addCoded(coded, coded.codes);
}

template<typename Code>
void FNWColumnLines::MapClipper::State::addCoded(const FNWCodedPoints &coded, const Code *codes)
{
    // Each value mapped once, as the point of that value would be: shape
    // samples take few distinct values. One table serves the curves drawn in turn.
    thread_local QVector<double> mapped;
    thread_local QVector<double> insideRows;
    thread_local QVector<quint8> rowSides;
    mapped.resize(coded.valueCount);
    insideRows.resize(coded.valueCount);
    rowSides.resize(coded.valueCount);
    const FNWClipEdges &edges = writer.edges();
    for (int c = 0; c < coded.valueCount; ++c) {
        const double y = yMap.transform(coded.values[c] - coded.shift);
        const bool exact = std::fabs(y) < kExact;
        // Only an exact value is rounded so; NaN fails every test.
        const double row = exact ? roundExact(y) : qQNaN();
        mapped[c] = y;
        insideRows[c] = row > edges.top && row < edges.bottom ? row : qQNaN();
        rowSides[c] = quint8((exact ? kExactRow : 0) | (row < edges.top ? kAboveTop : 0)
                             | (!(row < edges.top) && row > edges.bottom ? kBelowBottom : 0));
    }
    // Linear in x, the columns follow each other along a run; another
    // transformation might not keep their order.
    const double *rows = xMap.transformation() ? nullptr : insideRows.constData();
    for (const FNWCodedPoints::Run &run : coded.runs) {
        add(CodedSamples<Code>{codes + run.codeAt, run.codeStep, run.bar, run.inBar, run.step, coded.values,
                               coded.shift, mapped.constData(), rows, rowSides.constData(), xMap, yMap},
            run.count);
    }
}

template<typename Samples>
void FNWColumnLines::MapClipper::State::add(const Samples &samples, int count)
{
    QPointF kept = last;
    bool keptExact = lastExact;
    bool anyKept = any;
    const int to = count - 1;
    for (int i = 0; i <= to; ++i) {
        if (keptExact) {
            // The view's points inside, without a branch on whether each is kept.
            i = writer.takeInside(samples, i, to, kept);
            if (i > to)
                break;
        }
        const double x = samples.x(i);
        const double y = samples.y(i);
        // NaN fails the test and takes the long way, as in map().
        const bool exact = std::fabs(x) < kExact && std::fabs(y) < kExact;
        QPointF p;
        if (Q_LIKELY(exact && keptExact)) {
            p = QPointF(roundExact(x), roundExact(y));
            if (p.x() == kept.x() && p.y() == kept.y())
                continue;
        } else {
            p = exact ? QPointF(roundExact(x), roundExact(y)) : QPointF(roundFar(x), roundFar(y));
            if (anyKept && kept == p)
                continue;
        }
        anyKept = true;
        kept = p;
        keptExact = exact;
        writer.add(p);
        if (exact) {
            // A long stretch beyond the top or bottom of a zoomed view is
            // only scanned for where it ends.
            i = writer.skipBeyond(samples, i + 1, to, kept) - 1;
        }
    }
    last = kept;
    lastExact = keptExact;
    any = anyKept;
}

void FNWColumnLines::MapClipper::finish()
{
    Q_ASSERT(m_state->polyline);
    const int size = m_state->writer.finish();
    QPolygonF &polyline = *m_state->polyline;
    polyline.resize(size);
    std::copy(m_state->own.constData(), m_state->own.constData() + size, polyline.data());
}

int FNWColumnLines::MapClipper::finishInPlace()
{
    Q_ASSERT(!m_state->polyline);
    return m_state->writer.finish();
}

void FNWColumnLines::mapClipped(const QPointF *samples, int from, int to, const QwtScaleMap &xMap,
                                const QwtScaleMap &yMap, const QRectF &clip, QPolygonF &polyline)
{
    MapClipper clipper(xMap, yMap, clip, polyline, to - from + 1);
    clipper.add(samples + from, to - from + 1);
    clipper.finish();
}

bool FNWColumnLines::ascending(const QPointF *samples, int from, int to)
{
    for (int i = from; i < to; ++i) {
        // Written so that NaN fails.
        if (!(samples[i].x() <= samples[i + 1].x()))
            return false;
    }
    return true;
}

void FNWColumnLines::viewRange(const std::function<double(int)> &x, int &from, int &to,
                               const QwtScaleMap &xMap, const QRectF &clip)
{
    if (from >= to)
        return;
    const auto column = [&](int i) { return roundMapped(xMap.transform(x(i))); };
    // Where the samples enter the clip and where they leave it, in the
    // direction the map runs.
    const bool rising = column(from) <= column(to);
    const double enter = rising ? clip.left() : clip.right();
    const double leave = rising ? clip.right() : clip.left();
    const auto before = [&](int i) { return rising ? column(i) < enter : column(i) > enter; };
    const auto beyond = [&](int i) { return rising ? column(i) > leave : column(i) < leave; };

    // The last sample before the clip: the clipper drops every one before it,
    // and it alone decides where the polyline enters.
    int lo = from;
    int hi = to + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    const int first = qMax(from, lo - 1);
    // The first sample beyond it, likewise.
    lo = first;
    hi = to + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (beyond(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    from = first;
    to = qMin(to, lo);
}

bool FNWColumnLines::dropsLastPixel(const double *ys, int count)
{
    if (count < 3)
        return false;
    const double last = ys[count - 1];
    // Whether every point before lies strictly below the last, in one test.
    bool below = true;
    for (int i = 0; i < count - 1; ++i)
        below &= ys[i] > last;
    if (!below)
        return false;
    const double step = ys[count - 2] - last;
    const bool upBefore = ys[count - 2] < ys[count - 3];
    return (step == 1.0 && upBefore) || (step == 2.0 && !upBefore);
}

int FNWColumnLines::draw(QPainter *painter, const QPolygonF &polyline)
{
    return draw(painter, polyline.constData(), polyline.size());
}

int FNWColumnLines::draw(QPainter *painter, const QPointF *points, int n)
{
    return draw(painter, points, n, nullptr, 0);
}

int FNWColumnLines::draw(QPainter *painter, const QPointF *points, int n, const Column *known, int knownCount)
{
    if (!QwtPainter::polylineSplitting()) {
        painter->drawPolyline(points, n);
        return 1;
    }

    const QTransform transform = painter->deviceTransform();
    const QRect area = safeArea(painter, QPoint(int(transform.dx()), int(transform.dy())));
    const double left = area.left();
    const double right = area.right();
    const double top = area.top();
    const double bottom = area.bottom();

    // Each piece of a run paints its first point, the last point of the
    // piece before: a run fills its rows from the highest to the lowest.
    ColumnGatherer gather([](double x, double high, double low) {
        return QRect(int(x), int(high), 1, int(low - high) + 1);
    });

    int drawn = 0;
    int next = 0;
    double ys[kSplitStep + 1];
    for (int i = 0; i < n; i += kSplitStep) {
        if (const Column *c = knownColumnAt(known, knownCount, next, i)) {
            // Within the area the pieces are filled as if each were tested.
            if (c->last < n && c->x >= left && c->x <= right && c->high >= top && c->low <= bottom) {
                gather.add(c->x, c->filledHigh, c->low);
                i = c->last - kSplitStep;
                continue;
            }
        }
        const QPointF *piece = points + i;
        const int count = qMin(kSplitStep + 1, n - i);

        const double x = piece[0].x();
        bool column = count > 1 && x >= left && x <= right && isIntegral(x);
        double high = piece[0].y();
        double low = high;
        if (column) {
            // Every test of every point, without a branch: nearly every piece passes.
            int passes = 1;
            double before = 0.0;
            for (int k = 0; k < count; ++k) {
                const double y = piece[k].y();
                const bool within = y >= top && y <= bottom;
                // Only a y within the area is tested for a whole number, so that it converts.
                const double whole = within ? y : top;
                // The clipper repeats points along its edges; the rule above
                // knows steps, not repeats.
                passes &= int(piece[k].x() == x) & int(within) & int(double(qint64(whole)) == whole)
                    & int(k == 0 || y != before);
                before = y;
                ys[k] = y;
                high = qMin(high, y);
                low = qMax(low, y);
            }
            column = passes != 0;
        }

        if (!column) {
            gather.end();
            painter->drawPolyline(piece, count);
            ++drawn;
            continue;
        }

        if (dropsLastPixel(ys, count))
            high += 1.0;
        gather.add(x, high, low);
    }
    gather.end();

    fillColumns(painter, gather.columns());
    return drawn;
}

namespace {

// Where the pixels the rasterizer fills start or end at an outline's edge at
// e: from the first whose centre lies beyond it.
int fillEdge(double e)
{
    return int(std::floor(e + 0.5));
}

} // namespace

namespace {

// A piece's points in one column, first .. last, and their rows.
struct ColumnRun
{
    int first = 0;
    int last = 0;
    double top = 0.0;
    double bottom = 0.0;
};

// The pixels of the bevel join at a run's end V (the run leaving or entering
// it vertically, the step the other way) that the run's rectangle leaves out,
// as single pixels into pixels: the triangle of V and its two outer offsets,
// each pixel whose centre lies in it.
void joinPixels(const ColumnRun &run, const QPointF &v, double vertical, const QPointF &step, bool entering,
                double cap, QVarLengthArray<QRect, 2048> &pixels)
{
    const double length = std::sqrt(step.x() * step.x() + step.y() * step.y());
    const QPointF along = step / length;
    const QPointF down(0.0, vertical > 0.0 ? 1.0 : -1.0);
    const QPointF in = entering ? along : down;
    const QPointF out = entering ? down : along;
    // The outer side is right of a left turn (y grows downwards).
    const bool left = in.x() * out.y() - in.y() * out.x() < 0.0;
    const auto outer = [&](const QPointF &d) { return left ? QPointF(-d.y(), d.x()) : QPointF(d.y(), -d.x()); };
    const QPointF a = v + outer(in) * cap;
    const QPointF b = v + outer(out) * cap;
    const auto edge = [](const QPointF &p, const QPointF &q, double x, double y) {
        return (q.x() - p.x()) * (y - p.y()) - (q.y() - p.y()) * (x - p.x());
    };
    const double turn = edge(v, a, b.x(), b.y());
    if (turn == 0.0)
        return;
    const int left0 = int(std::floor(qMin(v.x(), qMin(a.x(), b.x()))));
    const int right0 = int(std::ceil(qMax(v.x(), qMax(a.x(), b.x()))));
    const int top0 = int(std::floor(qMin(v.y(), qMin(a.y(), b.y()))));
    const int bottom0 = int(std::ceil(qMax(v.y(), qMax(a.y(), b.y()))));
    // The triangle's sides from V lie against the step's and the run's
    // outlines: a centre on them (to rounding) is inside. On the bevel, the
    // outline's own edge, a centre counts where that is a right or bottom
    // edge, as if taken a hair to the left and above.
    constexpr double kHair = 1e-6;
    for (int py = top0; py <= bottom0; ++py) {
        const double cy = py + 0.5;
        for (int px = left0; px <= right0; ++px) {
            const double cx = px + 0.5;
            if (cx >= v.x() - cap && cx <= v.x() + cap && cy >= run.top && cy <= run.bottom)
                continue;
            if (edge(v, a, cx, cy) * turn >= -kHair && edge(b, v, cx, cy) * turn >= -kHair
                && edge(a, b, cx - kHair, cy - kHair * kHair) * turn > 0.0)
                pixels.append(QRect(px, py, 1, 1));
        }
    }
}

// Splits a piece that leaves its column into its runs in one column, where
// it can be drawn near: inside area on whole pixels, no point repeated, every
// step to the next column over and between two runs of two points or more
// (or at the piece's ends). A point between two steps turns through a join of
// two slanted lines, and a longer line's edges fall on other pixels than the
// stroker's outline: both left to the stroker.
bool columnRuns(const QPointF *piece, int count, const QRect &area, ColumnRun *runs, int &runCount)
{
    runCount = 0;
    for (int k = 0; k < count; ++k) {
        const QPointF &p = piece[k];
        if (!(p.x() >= area.left() && p.x() <= area.right() && p.y() >= area.top() && p.y() <= area.bottom()
              && isIntegral(p.x()) && isIntegral(p.y())))
            return false;
        if (k > 0 && (p == piece[k - 1] || std::fabs(p.x() - piece[k - 1].x()) > 1.0))
            return false;
        if (k > 0 && p.x() == piece[k - 1].x()) {
            ColumnRun &run = runs[runCount - 1];
            run.last = k;
            run.top = qMin(run.top, p.y());
            run.bottom = qMax(run.bottom, p.y());
        } else {
            runs[runCount++] = ColumnRun{k, k, p.y(), p.y()};
        }
    }
    for (int r = 0; r < runCount; ++r) {
        const ColumnRun &run = runs[r];
        const bool single = run.first == run.last;
        if (single && run.first != 0 && run.last != count - 1)
            return false;
    }
    return true;
}

} // namespace

int FNWColumnLines::drawWide(QPainter *painter, const QPointF *points, int n)
{
    return drawWidePieces(painter, points, n, false, nullptr, 0);
}

int FNWColumnLines::drawWideNear(QPainter *painter, const QPointF *points, int n)
{
    return drawWidePieces(painter, points, n, true, nullptr, 0);
}

int FNWColumnLines::drawWideNear(QPainter *painter, const QPointF *points, int n, const Column *known,
                                 int knownCount)
{
    return drawWidePieces(painter, points, n, true, known, knownCount);
}

int FNWColumnLines::drawWidePieces(QPainter *painter, const QPointF *points, int n, bool drawNear,
                                   const Column *known, int knownCount)
{
    if (!QwtPainter::polylineSplitting()) {
        painter->drawPolyline(points, n);
        return 1;
    }

    // A square cap reaches half the width beyond a piece's end.
    const double cap = painter->pen().widthF() / 2.0;
    // Gathered only where the pen stays a pixel inside the device and the
    // clip, up and down; across, see columnArea.
    const int reach = int(std::ceil(2.0 * cap));
    const QTransform transform = painter->deviceTransform();
    const QRect safe = safeArea(painter, QPoint(int(transform.dx()), int(transform.dy())));
    const QRect area = safe.adjusted(reach, reach, -reach, -reach);
    // A piece in one column strokes a rectangle, caps included, which the
    // clip cuts as it cuts the filled one: such pieces are filled out to the
    // columns whose pen still reaches into the device (Qwt's clipper keeps
    // points a pen's width beyond the canvas), not only those inside it.
    const QRect columnArea = area.adjusted(-2 * reach - 1, 0, 2 * reach + 1, 0);

    // The runs as rectangles of the pixels their outlines fill: the pen's
    // width about the column, from the highest to the lowest row the pieces
    // reach, caps included.
    ColumnGatherer gather([cap](double x, double high, double low) {
        const int left = fillEdge(x - cap);
        const int top = fillEdge(high);
        return QRect(left, top, fillEdge(x + cap) - left, fillEdge(low) - top);
    });
    // The steps between columns of pieces drawn near, with flat ends, and
    // the pixels their joins with runs add beyond the runs' rectangles.
    QVarLengthArray<QLineF, 2048> steps;
    QVarLengthArray<QRect, 2048> joins;

    int drawn = 0;
    int next = 0;
    double ys[kSplitStep + 1];
    for (int i = 0; i < n; i += kSplitStep) {
        if (const Column *c = knownColumnAt(known, knownCount, next, i)) {
            // Within the area the pieces are filled as if each were tested.
            if (c->last < n && c->x >= columnArea.left() && c->x <= columnArea.right() && c->high >= area.top()
                && c->low <= area.bottom()) {
                gather.add(c->x, qMin(c->high, c->capUp - cap), qMax(c->low, c->capDown + cap));
                i = c->last - kSplitStep;
                continue;
            }
        }
        const QPointF *piece = points + i;
        const int count = qMin(kSplitStep + 1, n - i);
        double high = 0.0;
        double low = 0.0;
        if (!inOneColumn(piece, count, columnArea, ys, high, low)) {
            ColumnRun runs[kSplitStep + 1];
            int runCount = 0;
            if (!(drawNear && columnRuns(piece, count, area, runs, runCount))) {
                gather.end();
                painter->drawPolyline(piece, count);
                ++drawn;
                continue;
            }
            for (int r = 0; r < runCount; ++r) {
                const ColumnRun &run = runs[r];
                if (run.first < run.last) {
                    double top = run.top;
                    double bottom = run.bottom;
                    // Only the piece's own ends have caps.
                    if (run.first == 0) {
                        const double first = piece[0].y() + (piece[1].y() > piece[0].y() ? -cap : cap);
                        top = qMin(top, first);
                        bottom = qMax(bottom, first);
                    }
                    if (run.last == count - 1) {
                        const double last = piece[run.last].y()
                            + (piece[run.last].y() > piece[run.last - 1].y() ? cap : -cap);
                        top = qMin(top, last);
                        bottom = qMax(bottom, last);
                    }
                    gather.add(piece[run.first].x(), top, bottom);
                    if (run.first > 0)
                        joinPixels(run, piece[run.first], piece[run.first + 1].y() - piece[run.first].y(),
                                   piece[run.first] - piece[run.first - 1], true, cap, joins);
                    if (run.last < count - 1)
                        joinPixels(run, piece[run.last], piece[run.last].y() - piece[run.last - 1].y(),
                                   piece[run.last + 1] - piece[run.last], false, cap, joins);
                }
                if (r + 1 < runCount) {
                    // A square cap is a flat end half the width further on.
                    QLineF step(piece[run.last], piece[run.last + 1]);
                    const QPointF along = (step.p2() - step.p1()) * (cap / step.length());
                    if (run.last == 0)
                        step.setP1(step.p1() - along);
                    if (run.last + 1 == count - 1)
                        step.setP2(step.p2() + along);
                    steps.append(step);
                }
            }
            continue;
        }
        // The caps point away from the piece along its first and last step.
        const double first = ys[0] + (ys[1] > ys[0] ? -cap : cap);
        const double last = ys[count - 1] + (ys[count - 1] > ys[count - 2] ? cap : -cap);
        high = qMin(high, qMin(first, last));
        low = qMax(low, qMax(first, last));
        gather.add(piece[0].x(), high, low);
    }
    gather.end();

    fillColumns(painter, gather.columns());
    fillColumns(painter, joins);
    if (!steps.isEmpty()) {
        painter->save();
        QPen pen = painter->pen();
        pen.setCapStyle(Qt::FlatCap);
        painter->setPen(pen);
        painter->drawLines(steps.constData(), steps.size());
        painter->restore();
    }
    return drawn;
}
