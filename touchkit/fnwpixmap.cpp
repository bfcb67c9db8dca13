/*
 * Paints the held pixmap over the whole widget at the current opacity. An image and a plain colour
 * share that one pixmap: setPixmap replaces it and fixes the widget to its size, setColor fills
 * it.
 */
#include "fnwpixmap.h"

#include <QPainter>

FNWPixmap::FNWPixmap(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

FNWPixmap::~FNWPixmap() = default;

QSize FNWPixmap::sizeHint() const
{
    return size();
}

void FNWPixmap::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    setMinimumSize(pixmap.size());
    setMaximumSize(pixmap.size());
    resize(pixmap.size());
    repaint();
}

void FNWPixmap::setOpacity(qreal opacity)
{
    // Written so that a NaN fails the test as well.
    if (!(opacity >= 0.0 && opacity <= 1.0))
        return;
    m_opacity = opacity;
    repaint();
}

// Filling overwrites a held image but keeps its size; without one, a pixmap of the widget's
// current size is made.
void FNWPixmap::setColor(const QColor &color)
{
    m_color = color;
    if (m_pixmap.isNull())
        m_pixmap = QPixmap(size());
    m_pixmap.fill(color);
}

void FNWPixmap::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_pixmap);
    painter.end();
    QWidget::paintEvent(event);
}
