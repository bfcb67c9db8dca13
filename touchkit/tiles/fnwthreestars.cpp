/*
 * Paints three star pixmaps, filled or empty according to the current count. An accepted change
 * repaints at once, and a change of version reloads both pixmaps first. The layout is taken from
 * the filled pixmap alone, so the images must be loaded before the first paint, which the
 * constructor sees to.
 */
#include "fnwthreestars.h"

#include "fnwpixmapcache.h"

#include <QPainter>

FNWThreeStars::FNWThreeStars(QWidget *parent)
    : QWidget(parent)
{
    loadImages();
}

FNWThreeStars::~FNWThreeStars() = default;

void FNWThreeStars::setStars(int count)
{
    // A count outside 0 to 3 is ignored and the previous rating stays.
    if (count < 0 || count > 3)
        return;
    m_stars = count;
    repaint();
}

void FNWThreeStars::setSmallVersion(bool small)
{
    if (small == m_small)
        return;
    m_small = small;
    loadImages();
    repaint();
}

void FNWThreeStars::paintEvent(QPaintEvent *event)
{
    const int sw = m_filled.width();
    const int sh = m_filled.height();
    const QSize starSize(sw, sh);
    // In a widget 100 pixels wide with 30-pixel stars, the top star starts at x = 35 and the right
    // one at x = 70.
    const QRect top(QPoint(width() / 2 - sw / 2, 0), starSize);
    const QRect bottomLeft(QPoint(0, height() - sh), starSize);
    const QRect bottomRight(QPoint(width() - sw, height() - sh), starSize);
    // The bottom left star is earned first, the top one last.
    QPainter painter(this);
    painter.drawPixmap(top, m_stars == 3 ? m_filled : m_empty);
    painter.drawPixmap(bottomLeft, m_stars >= 1 ? m_filled : m_empty);
    painter.drawPixmap(bottomRight, m_stars >= 2 ? m_filled : m_empty);
    painter.end();
    QWidget::paintEvent(event);
}

void FNWThreeStars::loadImages()
{
    if (m_small) {
        FNWPixmapCache::load(m_filled, QStringLiteral(":/fnw/graphics/icons/star_icon_small.png"));
        FNWPixmapCache::load(m_empty, QStringLiteral(":/fnw/graphics/icons/star_empty_icon_small.png"));
    } else {
        FNWPixmapCache::load(m_filled, QStringLiteral(":/fnw/graphics/icons/star_icon.png"));
        FNWPixmapCache::load(m_empty, QStringLiteral(":/fnw/graphics/icons/star_empty_icon.png"));
    }
}
