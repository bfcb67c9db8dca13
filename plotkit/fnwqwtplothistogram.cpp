#include "fnwqwtplothistogram.h"

#include "fnwcolumnlines_p.h"
#include "fnwpolygonclip_p.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_point_mapper.h>
#include <qwt_scale_map.h>

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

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
    else if (style == QwtPlotCurve::Lines && from <= to && brush().style() == Qt::NoBrush
             && !testCurveAttribute(QwtPlotCurve::Fitted) && testPaintAttribute(QwtPlotCurve::FilterPoints)
             && FNWColumnLines::applies(painter))
        drawColumnLines(painter, xMap, yMap, canvasRect, from, to);
    else
        QwtPlotCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
}

void FNWQwtPlotHistogram::drawColumnLines(QPainter *painter, const QwtScaleMap &xMap,
                                          const QwtScaleMap &yMap, const QRectF &canvasRect, int from,
                                          int to) const
{
    // Qwt's own mapper, so that every point rounds as in QwtPlotCurve::drawLines.
    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    mapper.setBoundingRect(canvasRect);
    QPolygonF polyline = mapper.toPolygonF(xMap, yMap, data(), from, to);

    if (testPaintAttribute(QwtPlotCurve::ClipPolygons)) {
        const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
        const QRectF clipRect = canvasRect.adjusted(-pw, -pw, pw, pw);
        // A polyline wholly inside comes back from the clipper unchanged.
        if (!fnwLiesInside(polyline, clipRect))
            polyline = QwtClipper::clipPolygonF(clipRect, polyline, false);
    }
    FNWColumnLines::draw(painter, polyline);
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
