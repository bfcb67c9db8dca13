/*
 * Turns the pixel offset of a finished drag into a new zoom position. The plot is found through
 * the parent canvas, and movePlot() keeps the zoom factor and replots once.
 */
#include "qwt_polar_panner.h"

#include "qwt_polar_canvas.h"
#include "qwt_polar_plot.h"

#include <QtMath>

QwtPolarPanner::QwtPolarPanner(QwtPolarCanvas *canvas)
    : QwtPanner(canvas)
{
    connect(this, &QwtPanner::panned, this, &QwtPolarPanner::movePlot);
}

QwtPolarPanner::~QwtPolarPanner() = default;

QwtPolarPlot *QwtPolarPanner::plot()
{
    QwtPolarCanvas *c = canvas();
    return c ? c->plot() : nullptr;
}

const QwtPolarPlot *QwtPolarPanner::plot() const
{
    const QwtPolarCanvas *c = canvas();
    return c ? c->plot() : nullptr;
}

QwtPolarCanvas *QwtPolarPanner::canvas()
{
    return qobject_cast<QwtPolarCanvas *>(parentWidget());
}

const QwtPolarCanvas *QwtPolarPanner::canvas() const
{
    return qobject_cast<const QwtPolarCanvas *>(parentWidget());
}

void QwtPolarPanner::movePlot(int dx, int dy)
{
    QwtPolarPlot *plt = plot();
    // Without a canvas as parent there is no plot, and canvas() below would be null too.
    if (!plt || (dx == 0 && dy == 0))
        return;

    // The point that is to come to the centre of the canvas, relative to the pole.
    const QPointF centre = QRectF(canvas()->contentsRect()).center() - QPointF(dx, dy);
    const QRectF rect = plt->plotRect();
    const QPointF pole = rect.center();
    const double x = centre.x() - pole.x();
    // Canvas y grows downwards while angles grow anticlockwise, hence the swapped operands.
    const double y = pole.y() - centre.y();

    const QwtScaleMap radialMap = plt->scaleMap(QwtPolar::Radius, 0.5 * rect.width());
    const QwtPointPolar zoomPos(qAtan2(y, x), radialMap.invTransform(qSqrt(x * x + y * y)));

    const bool doAutoReplot = plt->autoReplot();
    // Keeps zoom() from replotting by itself; the replot() below then runs once, even when auto
    // replot is off.
    plt->setAutoReplot(false);
    plt->zoom(zoomPos, plt->zoomFactor());
    plt->setAutoReplot(doAutoReplot);
    plt->replot();
}
