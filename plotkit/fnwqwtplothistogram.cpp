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
    for (int i = from; i <= to; ++i) {
        const QPointF sample = this->sample(i);
        const double x = sample.x();
        const double y = sample.y();

        double nextX = x;
        if (i < to)
            nextX = this->sample(i + 1).x();
        else if (i > 1)
            nextX = x + (this->sample(1).x() - this->sample(0).x());  // spacing of the first two

        const double half = (nextX - x) * 0.5;
        const double left = x - half;
        const double right = nextX - half;
        const double bottomY = y - barHeight;

        const int k = 4 * (i - from);
        outline[k] = QPointF(xMap.transform(left), yMap.transform(bottomY));
        outline[k + 1] = QPointF(xMap.transform(left), yMap.transform(y));
        outline[k + 2] = QPointF(xMap.transform(right), yMap.transform(y));
        outline[k + 3] = QPointF(xMap.transform(right), yMap.transform(bottomY));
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
