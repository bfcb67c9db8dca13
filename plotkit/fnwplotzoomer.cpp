#include "fnwplotzoomer.h"
#include "qdfenwawidgetslog_p.h"

#include "fnwqwtpickerdraw.h"

#include <qwt_plot.h>

#include <QDebug>
#include <QPolygon>

class FNWPlotZoomer::PrivateData
{
public:
    FNWQwtPickerDraw *pickerDraw = nullptr;
};

FNWPlotZoomer::FNWPlotZoomer(QWidget *canvas, bool doReplot)
    : QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas, doReplot)
    , d_data(new PrivateData)
{
    d_data->pickerDraw = new FNWQwtPickerDraw(this);
    setTrackerMode(QwtPicker::AlwaysOff);
    // Drawn by the drawing object all the same; as a user band Qwt would
    // find its pixels in an alpha image of the whole canvas at every move.
    setRubberBand(QwtPicker::RectRubberBand);
}

FNWPlotZoomer::~FNWPlotZoomer()
{
    delete d_data->pickerDraw;
    delete d_data;
}

void FNWPlotZoomer::setPickerDraw(FNWQwtPickerDraw *pickerDraw)
{
    if (!pickerDraw) {
        qCDebug(lcFenwaWidgets, "Error: NULL pickerDraw provided");
        return;
    }
    if (pickerDraw == d_data->pickerDraw)
        return;
    delete d_data->pickerDraw;
    d_data->pickerDraw = pickerDraw;
}

FNWQwtPickerDraw *FNWPlotZoomer::pickerDraw() const
{
    return d_data->pickerDraw;
}

// The rectangle band too is the drawing object's: the zoomer declares it so
// that Qwt masks the band by the region the drawing object gives.
bool FNWPlotZoomer::drawsOwnBand() const
{
    return rubberBand() == QwtPicker::RectRubberBand || rubberBand() >= QwtPicker::UserRubberBand;
}

void FNWPlotZoomer::drawRubberBand(QPainter *painter) const
{
    if (drawsOwnBand())
        d_data->pickerDraw->drawRubberBand(painter);
    else
        QwtPlotZoomer::drawRubberBand(painter);
}

QRegion FNWPlotZoomer::rubberBandMask() const
{
    if (rubberBand() != QwtPicker::RectRubberBand || !isActive() || rubberBandPen().style() == Qt::NoPen)
        return QwtPlotZoomer::rubberBandMask();
    const QRegion mask = d_data->pickerDraw->rubberBandMask(rubberBandPen());
    // Before the band has two points it paints nothing; an empty mask would
    // lay the overlay over the whole canvas and paint all of it again.
    return mask.isEmpty() ? QRegion(0, 0, 1, 1) : mask;
}

void FNWPlotZoomer::drawTracker(QPainter *painter) const
{
    if (drawsOwnBand())
        d_data->pickerDraw->drawTracker(painter);
    else
        QwtPlotZoomer::drawTracker(painter);
}

bool FNWPlotZoomer::isZoomQuadrant(QPoint start, QPoint end) const
{
    return !(end.x() < start.x() && end.y() < start.y());
}

void FNWPlotZoomer::zoom(const QRectF &rect)
{
    QwtPlotZoomer::zoom(rect);
}

void FNWPlotZoomer::zoom(int up)
{
    QwtPlotZoomer::zoom(up);
}

void FNWPlotZoomer::begin()
{
    QwtPlotZoomer::begin();
}

bool FNWPlotZoomer::end(bool ok)
{
    // The plot picker's end, not the Qwt zoomer's: the zoom is decided here.
    if (!QwtPlotPicker::end(ok))
        return false;
    if (!plot())
        return false;

    const QPolygon points = selection();
    if (points.count() < 2)
        return false;

    const QPoint first = points.first();
    const QPoint second = points.at(1);
    if (!isZoomQuadrant(first, second)) {
        zoom(0);
        return true;
    }

    const QPoint last = points.last();
    const QRect pixels(QPoint(qMin(first.x(), last.x()), qMin(first.y(), last.y())),
                       QPoint(qMax(first.x(), last.x()), qMax(first.y(), last.y())));
    QRectF zoomRect = invTransform(pixels).normalized();

    const QSizeF minSize = minZoomSize();
    if (minSize.isValid()) {
        const QPointF center = zoomRect.center();
        zoomRect.setSize(zoomRect.size().expandedTo(minSize));
        zoomRect.moveCenter(center);
    }
    zoom(zoomRect);
    return true;
}

bool FNWPlotZoomer::accept(QPolygon &points) const
{
    if (points.count() < 2)
        return false;
    const QPoint first = points.first();
    const QPoint last = points.last();
    return qAbs(last.x() - first.x()) > 0 || qAbs(last.y() - first.y()) > 0;
}

void FNWPlotZoomer::widgetMouseReleaseEvent(QMouseEvent *event)
{
    // Skips the Qwt zoomer's release handling: no zooming by mouse buttons.
    QwtPicker::widgetMouseReleaseEvent(event);
}

void FNWPlotZoomer::widgetKeyPressEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

void FNWPlotZoomer::widgetKeyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}
