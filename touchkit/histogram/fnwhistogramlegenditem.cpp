/*
 * Paints a legend entry by itself instead of using the label's own painting: the background
 * picture first, then the text, then the swatch at a chosen indent. The entry takes its size from
 * the picture, and the text indent is computed from the swatch, so it must be recomputed when the
 * icon changes.
 */
#include "fnwhistogramlegenditem.h"

#include "fnwpixmapcache.h"
#include "fnwstyle.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
const char kBackground[] = ":/fnw/graphics/main/text_bg_medium.png";
const int kIdentifierIndent = 10;
} // namespace

FNWHistogramLegendItem::FNWHistogramLegendItem(QWidget *parent)
    : QwtLegendLabel(parent)
    , m_identifierIndent(margin())
{
}

FNWHistogramLegendItem::~FNWHistogramLegendItem() = default;

FNWHistogramLegendItem *FNWHistogramLegendItem::createStyled(QWidget *parent)
{
    auto *item = new FNWHistogramLegendItem(parent);
    item->setTextColor(FNWStyle().color(FNWStyle::White));
    item->setIdentifierIndent(kIdentifierIndent);
    QPixmap background;
    FNWPixmapCache::load(background, QString::fromLatin1(kBackground));
    item->setBackground(background);
    return item;
}

void FNWHistogramLegendItem::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Text, QBrush(color));
    setPalette(pal);
}

QPixmap FNWHistogramLegendItem::getBackground() const
{
    return m_background;
}

void FNWHistogramLegendItem::setBackground(const QPixmap &background)
{
    m_background = background;
    // The picture decides the size, so a layout cannot stretch the entry and distort it.
    setFixedSize(background.size());
    resize(background.size());
    update();
}

int FNWHistogramLegendItem::identifierIndent() const
{
    return m_identifierIndent;
}

void FNWHistogramLegendItem::setIdentifierIndent(int indent)
{
    m_identifierIndent = qMax(0, indent);
    // Moves the text past the swatch: indent 10, margin 2, icon width 9 and spacing 3 give 10 + 2
    // + 9 + 6 = 27.
    setIndent(m_identifierIndent + margin() + icon().width() + 2 * spacing());
}

void FNWHistogramLegendItem::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(rect(), m_background);
    const QRect cr = contentsRect();
    // Replaces the clip set above, so text and swatch stay inside the contents while the
    // background may cover the whole widget.
    painter.setClipRect(cr);
    drawContents(&painter);
    const QPixmap identifier = icon();
    if (!identifier.isNull()) {
        const int y = cr.top() + (cr.height() - identifier.height()) / 2;
        painter.drawPixmap(cr.left() + m_identifierIndent, y, identifier);
    }
}
