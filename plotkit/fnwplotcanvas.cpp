#include "fnwplotcanvas.h"

#include <qwt_painter.h>
#include <qwt_plot.h>

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

FNWPlotCanvas::FNWPlotCanvas(QwtPlot *plot)
    : QwtPlotCanvas(plot)
{
}

FNWPlotCanvas::~FNWPlotCanvas() = default;

const QPixmap *FNWPlotCanvas::paintedBackingStore()
{
    bringStoreUpToDate();
    return sizedBackingStore(this);
}

const QPixmap *FNWPlotCanvas::sizedBackingStore(const QwtPlotCanvas *canvas)
{
    const QPixmap *store = canvas->backingStore();
    if (!canvas->testPaintAttribute(BackingStore) || !store || store->isNull()
        || store->size() != canvas->size() * store->devicePixelRatio())
        return nullptr;
    return store;
}

void FNWPlotCanvas::replot()
{
    if (!reusableStore()) {
        QwtPlotCanvas::replot();
        return;
    }
    m_storeStale = true;
    if (testPaintAttribute(ImmediatePaint))
        repaint(contentsRect());
    else
        update(contentsRect());
}

void FNWPlotCanvas::paintEvent(QPaintEvent *event)
{
    bringStoreUpToDate();
    QwtPlotCanvas::paintEvent(event);
}

// Qwt's own pixmap, where Qwt would fill it plainly and it has the canvas' size
// still; otherwise Qwt makes a new one when it paints.
QPixmap *FNWPlotCanvas::reusableStore()
{
    if (testAttribute(Qt::WA_StyledBackground) || borderRadius() > 0.0)
        return nullptr;
    // Qwt hands its pixmap out read-only; painting it is what Qwt itself does at a paint.
    return const_cast<QPixmap *>(sizedBackingStore(this));
}

void FNWPlotCanvas::bringStoreUpToDate()
{
    if (!m_storeStale)
        return;
    m_storeStale = false;
    if (QPixmap *store = reusableStore())
        repaintStore(*store);
    else
        invalidateBackingStore();
}

// As Qwt paints a new backing store without a styled background or rounded border.
void FNWPlotCanvas::repaintStore(QPixmap &store)
{
    QwtPainter::fillPixmap(this, store);
    QPainter painter(&store);
    painter.save();
    painter.setClipRect(contentsRect(), Qt::IntersectClip);
    plot()->drawCanvas(&painter);
    painter.restore();
    if (frameWidth() > 0)
        drawBorder(&painter);
}
