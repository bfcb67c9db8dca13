#include "fnwqwtplothistogram.h"

#include "fnwpolygonclip_p.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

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
    if (style < QwtPlotCurve::UserCurve)
        QwtPlotCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
    else
        drawBarCurve(painter, style, xMap, yMap, canvasRect, from, to);
}

void FNWQwtPlotHistogram::drawBarCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                                       const QwtScaleMap &yMap, const QRectF &canvasRect,
                                       int from, int to) const
{
    Q_UNUSED(style)
    const int count = to - from + 1;
    if (count <= 0 || from < 0 || size_t(to) >= dataSize())
        return;

    // One connected outline: for each bar its left side up, its top and its
    // right side down, then on to the next bar's lower left corner.
    QPolygonF outline(4 * count);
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

        *corner++ = QPointF(left, bottom);
        *corner++ = QPointF(left, top);
        *corner++ = QPointF(right, top);
        *corner++ = QPointF(right, bottom);
    }

    if (testPaintAttribute(QwtPlotCurve::ClipPolygons)) {
        const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
        const QRectF clipRect = canvasRect.adjusted(-pw, -pw, pw, pw);
        // Clipping leaves an outline that lies wholly inside as it is; the clipper
        // would still copy the whole outline once per side (the unzoomed view).
        if (fnwLiesInside(outline, clipRect)) {
            QwtPainter::drawPolyline(painter, outline);
        } else {
            const QPolygonF clipped = QwtClipper::clipPolygonF(clipRect, outline, false);
            QwtPainter::drawPolyline(painter, clipped);
        }
    } else {
        QwtPainter::drawPolyline(painter, outline);
    }

    if (brush().style() != Qt::NoBrush)
        fillCurve(painter, xMap, yMap, canvasRect, outline);
}
