#include "fnwplotpanner.h"

#include <qwt_painter.h>
#include <qwt_plot_canvas.h>

#include <QBitmap>
#include <QBrush>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

FNWPlotPanner::FNWPlotPanner(QWidget *canvas)
    : QwtPlotPanner(canvas)
{
    connect(this, &QwtPanner::moved, this, &FNWPlotPanner::setOffset);
}

FNWPlotPanner::~FNWPlotPanner() = default;

// What the canvas shows is in its backing store: QWidget::grab() would first hand
// every widget of the window its pending move and resize, and the pages of the
// other tabs, never shown, would lay themselves out in the middle of the drag.
QPixmap FNWPlotPanner::grab() const
{
    const auto *plotCanvas = qobject_cast<const QwtPlotCanvas *>(parentWidget());
    const auto *store = plotCanvas ? dynamic_cast<const QPixmap *>(plotCanvas->backingStore()) : nullptr;
    if (store && !store->isNull() && store->size() == plotCanvas->size() * store->devicePixelRatio()
        && plotCanvas->testPaintAttribute(QwtPlotCanvas::BackingStore))
        m_grabbed = *store;
    else
        m_grabbed = QwtPlotPanner::grab();
    return m_grabbed;
}

void FNWPlotPanner::setOffset(int dx, int dy)
{
    m_offset = QPoint(dx, dy);
}

void FNWPlotPanner::widgetMousePressEvent(QMouseEvent *event)
{
    m_grabbed = QPixmap();
    m_offset = QPoint();
    m_shown = QRegion();
    clearMask();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Grabs the canvas and shows this widget over it; the first paint waits
    // for the event loop.
    QwtPlotPanner::widgetMousePressEvent(event);
    if (!isVisible() || m_grabbed.isNull() || m_grabbed.hasAlphaChannel() || m_grabbed.size() != size())
        return;
    const QBitmap mask = contentsMask();
    m_shown = mask.isNull() ? QRegion(rect()) : QRegion(mask) & rect();
    if (m_shown.isEmpty())
        return;
    // Outside the mask the canvas shows as it is; inside every pixel is ours.
    if (!mask.isNull())
        setMask(m_shown);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void FNWPlotPanner::paintEvent(QPaintEvent *event)
{
    if (m_shown.isEmpty()) {
        QwtPlotPanner::paintEvent(event);
        return;
    }
    // As Qwt composes it: the grabbed canvas, masked, moved by the offset
    // over the canvas background, masked again.
    const QRegion moved = m_shown.translated(m_offset) & m_shown;
    const QRegion left = m_shown - moved;
    QPainter painter(this);
    painter.setClipRegion(event->region() & moved);
    painter.drawPixmap(m_offset, m_grabbed);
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
