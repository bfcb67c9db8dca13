/*
 * Turns a rectangle dragged on the canvas into a new centre and factor for the plot, where a
 * smaller factor shows a smaller part. adjustedPoints() gives the drag the shape of the canvas,
 * accept() decides whether it counts, and slotSelected() hands the reported rectangle to zoom().
 * Drawing during the drag goes to the replaceable pickerDraw.
 */
#include "fnwpolarzoomer.h"
#include "qdfenwapolarwidgetslog_p.h"

#include "fnwpolarplot.h"

#include <fnwqwtpickerdraw.h>

#include <qwt_picker_machine.h>
#include <qwt_polar_canvas.h>

#include <QDebug>

namespace {
// Zooming in stops below this factor.
const double kMinimumZoomFactor = 0.1;
// Smallest horizontal drag, in pixels, that zooms.
const int kMinimumExtent = 5;
// Replaces the limit above once the factor is below 1.0: a drag 30 pixels wide zooms the full view
// but is refused in a zoomed one.
const int kMinimumExtentZoomed = 50;
} // namespace

class FNWPolarZoomer::PrivateData
{
public:
    FNWQwtPickerDraw *pickerDraw = nullptr;
};

FNWPolarZoomer::FNWPolarZoomer(QwtPolarPlot *plot)
    : FNWQwtPolarPicker(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->pickerDraw = new FNWQwtPickerDraw(this);
    setTrackerMode(QwtPicker::ActiveOnly);
    // This style sends both draw overrides to pickerDraw; with a lower one Qwt draws by itself.
    setRubberBand(QwtPicker::UserRubberBand);
    setStateMachine(new QwtPickerDragRectMachine);

    connect(this, &FNWQwtPolarPicker::selected, this, &FNWPolarZoomer::slotSelected);
}

FNWPolarZoomer::~FNWPolarZoomer()
{
    delete d_data->pickerDraw;
    delete d_data;
}

// Replacing deletes the old drawing. Passing the present one again changes nothing, which keeps it
// from being deleted while in use.
void FNWPolarZoomer::setPickerDraw(FNWQwtPickerDraw *pickerDraw)
{
    if (!pickerDraw) {
        qCDebug(lcFenwaPolarWidgets) << "Error: NULL pickerDraw provided";
        return;
    }
    if (pickerDraw != d_data->pickerDraw) {
        delete d_data->pickerDraw;
        d_data->pickerDraw = pickerDraw;
    }
}

bool FNWPolarZoomer::isZoomQuadrant(QPoint start, QPoint end) const
{
    return !(end.x() < start.x() && end.y() < start.y());
}

// Halving the sums gives the middle for reversed corners too.
QwtPointPolar FNWPolarZoomer::getZoomCenter(const QRect &rect)
{
    const QPoint centre((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    return plot()->canvas()->invTransform(centre);
}

double FNWPolarZoomer::getAzimuthForZooming(double azimuth)
{
    return plot()->scaleMap(QwtPolar::Azimuth).transform(azimuth);
}

void FNWPolarZoomer::drawTracker(QPainter *painter) const
{
    if (rubberBand() >= QwtPicker::UserRubberBand)
        d_data->pickerDraw->drawTracker(painter);
    else
        QwtPicker::drawTracker(painter);
}

void FNWPolarZoomer::drawRubberBand(QPainter *painter) const
{
    if (rubberBand() >= QwtPicker::UserRubberBand)
        d_data->pickerDraw->drawRubberBand(painter);
    else
        QwtPicker::drawRubberBand(painter);
}

QPolygon FNWPolarZoomer::adjustedPoints(const QPolygon &points) const
{
    if (points.size() != 2)
        return points;

    const QPoint p0 = points.at(0);
    const QPoint p1 = points.at(1);
    const int dx = p1.x() - p0.x();
    const int dy = p1.y() - p0.y();
    // A reset drag stays as it is so that its direction can still be recognised; a zero side would
    // make the integer divisions below divide by zero.
    if ((dx < 0 && dy < 0) || dx == 0 || dy == 0)
        return points;

    const QwtPolarCanvas *c = canvas();
    if (!c || c->width() <= 0 || c->height() <= 0)
        return points;

    // The signs keep the drag's direction when a side is computed anew from absolute lengths.
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const double w = c->width();
    const double h = c->height();

    // The side that is short for the canvas' aspect ratio follows the other one.
    const double a = w / h - qAbs(dx / dy);
    const double b = h / w - qAbs(dy / dx);

    QPolygon adjusted;
    adjusted << p0;
    // On a canvas of 800 by 400, a drag of dx 50 and dy 100 gives a = 2 and b = -1.5, so the width
    // follows the height: newDx is 200 and the end lies 199 right of and 99 below the start.
    if (a > b) {
        const int newDx = int(qAbs(dy) * w / h * sx);
        adjusted << QPoint(p0.x() + newDx - 1, p0.y() + dy - 1);
    } else {
        const int newDy = int(qAbs(dx) * h / w * sy);
        adjusted << QPoint(p0.x() + dx - 1, p0.y() + newDy - 1);
    }
    return adjusted;
}

bool FNWPolarZoomer::accept(QPolygon &points) const
{
    const FNWPolarPlot *plt = plot();
    if (!plt || points.isEmpty())
        return false;

    const int extent = qAbs(points.first().x() - points.last().x());
    const bool resetDrag = points.size() >= 2 && !isZoomQuadrant(points.at(0), points.at(1));
    // A reset drag is exempt from this limit, or a view at the limit could not be left by
    // dragging. The factor tested is the one before the drag: 0.125 may still zoom once more, 0.08
    // may not.
    if (!resetDrag && plt->zoomFactor() < kMinimumZoomFactor)
        return false;

    if (plt->zoomFactor() < 1.0)
        return extent > kMinimumExtentZoomed;
    return extent > kMinimumExtent;
}

void FNWPolarZoomer::zoom(const QRect &rect)
{
    FNWPolarPlot *plt = plot();
    if (!plt)
        return;

    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;

    // A rectangle dragged upwards has a negative height; its size is what counts.
    const double factor = qAbs(1.0 / (double(plt->canvas()->height()) / height));

    QwtPointPolar centre = getZoomCenter(rect);
    const bool doReplot = plt->autoReplot();
    qCDebug(lcFenwaPolarWidgets) << rect;

    // Corners (200, 150) and (100, 90) give width -99 and height -59, which means a reset.
    if (width < 0 && height < 0) {
        resetZoom();
    } else {
        centre.setAzimuth(getAzimuthForZooming(centre.azimuth()));
        // Auto replot is off while the plot zooms, so that the replot() at the end is the one that
        // draws; the saved setting returns just before it.
        plt->setAutoReplot(false);
        // Factors multiply: a rectangle 100 high on a canvas 400 high gives 0.25, which takes a
        // view at 0.5 to 0.125.
        plt->zoom(centre, plt->zoomFactor() * factor);
    }

    plt->setAutoReplot(doReplot);
    plt->replot();
}

// Does not replot by itself: zoom() does so afterwards, and other callers depend on the plot's
// auto replot or call replot().
void FNWPolarZoomer::resetZoom()
{
    if (FNWPolarPlot *plt = plot())
        plt->zoom(QwtPointPolar(0.0, 0.0), 1.0);
}

void FNWPolarZoomer::slotSelected(QRect rect)
{
    zoom(rect);
}
