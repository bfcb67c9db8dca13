#include "fnwplotpanner.h"

#include "fnwplotcanvas.h"

#include <qwt_painter.h>
#include <qwt_plot_canvas.h>

#include <QBitmap>
#include <QBrush>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRegion>

class FNWPlotPanner::PrivateData
{
public:
    QPixmap grabbed;
    // Where the panner paints (Qwt's contents mask); empty: Qwt paints.
    QRegion shown;
    QPoint offset;
};

FNWPlotPanner::FNWPlotPanner(QWidget *canvas)
    : QwtPlotPanner(canvas)
    , d_data(new PrivateData)
{
    connect(this, &QwtPanner::moved, this, &FNWPlotPanner::setOffset);
}

FNWPlotPanner::~FNWPlotPanner()
{
    delete d_data;
}

// What the canvas shows is in its backing store: QWidget::grab() would first hand
// every widget of the window its pending move and resize, and the pages of the
// other tabs, never shown, would lay themselves out in the middle of the drag.
QPixmap FNWPlotPanner::grab() const
{
    const QPixmap *store = nullptr;
    if (auto *ownCanvas = qobject_cast<FNWPlotCanvas *>(parentWidget())) {
        store = ownCanvas->paintedBackingStore();
    } else if (const auto *plotCanvas = qobject_cast<const QwtPlotCanvas *>(parentWidget())) {
        store = FNWPlotCanvas::sizedBackingStore(plotCanvas);
    }
    if (store)
        d_data->grabbed = *store;
    else
        d_data->grabbed = QwtPlotPanner::grab();
    return d_data->grabbed;
}

// The canvas repaints its backing store in place after the pan: a copy still
// held here would make it copy the pixmap first.
void FNWPlotPanner::hideEvent(QHideEvent *event)
{
    d_data->grabbed = QPixmap();
    QwtPlotPanner::hideEvent(event);
}

void FNWPlotPanner::setOffset(int dx, int dy)
{
    d_data->offset = QPoint(dx, dy);
}

void FNWPlotPanner::widgetMousePressEvent(QMouseEvent *event)
{
    d_data->grabbed = QPixmap();
    d_data->offset = QPoint();
    d_data->shown = QRegion();
    clearMask();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Grabs the canvas and shows this widget over it; the first paint waits
    // for the event loop.
    QwtPlotPanner::widgetMousePressEvent(event);
    if (!isVisible() || d_data->grabbed.isNull() || d_data->grabbed.hasAlphaChannel() || d_data->grabbed.size() != size())
        return;
    const QBitmap mask = contentsMask();
    d_data->shown = mask.isNull() ? QRegion(rect()) : QRegion(mask) & rect();
    if (d_data->shown.isEmpty())
        return;
    // Outside the mask the canvas shows as it is; inside every pixel is ours.
    if (!mask.isNull())
        setMask(d_data->shown);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void FNWPlotPanner::paintEvent(QPaintEvent *event)
{
    if (d_data->shown.isEmpty()) {
        QwtPlotPanner::paintEvent(event);
        return;
    }
    // As Qwt composes it: the grabbed canvas, masked, moved by the offset
    // over the canvas background, masked again.
    const QRegion moved = d_data->shown.translated(d_data->offset) & d_data->shown;
    const QRegion left = d_data->shown - moved;
    QPainter painter(this);
    painter.setClipRegion(event->region() & moved);
    painter.drawPixmap(d_data->offset, d_data->grabbed);
    painter.setClipRegion(event->region() & left);
    const QWidget *canvas = parentWidget();
    const QBrush fill = canvas->palette().brush(canvas->backgroundRole());
    // An opaque colour is what Qwt's fill comes to.
    const bool plain = canvas->autoFillBackground() && fill.style() == Qt::SolidPattern && fill.isOpaque()
        && !canvas->testAttribute(Qt::WA_StyledBackground);
    for (const QRect &r : left) {
        if (plain) {
            painter.fillRect(r, fill.color());
            continue;
        }
        // Filled as Qwt fills its whole pixmap, at this part's place.
        QPixmap background(r.size());
        QwtPainter::fillPixmap(canvas, background, r.topLeft());
        painter.drawPixmap(r.topLeft(), background);
    }
}
