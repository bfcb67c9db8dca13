/*
 * Draws one column of a Qwt histogram. draw chooses by style between Qwt's own box and
 * drawIconBox, and draws nothing for other styles. drawIconBox fills the column with the palette's
 * Window brush and centres the icon that setIcon loaded.
 */
#include "fnwcolumnsymbol.h"

#include "fnwpixmapcache.h"

#include <qwt_painter.h>

#include <QPainter>
#include <QPalette>

#include <cmath>

FNWColumnSymbol::FNWColumnSymbol(QwtColumnSymbol::Style style)
    : QwtColumnSymbol(style)
{
}

FNWColumnSymbol::~FNWColumnSymbol() = default;

void FNWColumnSymbol::setIcon(QString path)
{
    FNWPixmapCache::load(m_icon, path);
}

void FNWColumnSymbol::draw(QPainter *painter, const QwtColumnRect &rect) const
{
    if (!rect.hInterval.isValid())
        return;
    painter->save();
    if (style() == QwtColumnSymbol::Box)
        drawBox(painter, rect);
    else if (style() == QwtColumnSymbol::UserStyle)
        drawIconBox(painter, rect);
    painter->restore();
}

void FNWColumnSymbol::drawIconBox(QPainter *painter, const QwtColumnRect &rect) const
{
    QRectF r = rect.toRect();
    // Each edge is rounded by itself, so two columns sharing an edge at 10.4 both put it at 10 and
    // meet without a gap.
    if (QwtPainter::roundingAlignment(painter)) {
        r.setLeft(std::round(r.left()));
        r.setRight(std::round(r.right()));
        r.setTop(std::round(r.top()));
        r.setBottom(std::round(r.bottom()));
    }
    if (r.right() <= 0.0 || r.height() <= 0.0)
        return;
    if (painter->hasClipping()) {
        // A run that began in an earlier period is cut at the canvas edge.
        const QRectF clip = painter->clipBoundingRect();
        // Cutting before the icon is placed centres it in the visible part: a run from -40 to 60
        // on a canvas starting at 0 becomes 0 to 60, with its middle at 30.
        if (r.left() < clip.left())
            r.setLeft(clip.left());
        if (r.right() > clip.right())
            r.setRight(clip.right());
    }
    painter->fillRect(r, palette().brush(palette().currentColorGroup(), QPalette::Window));
    // An icon as wide as the column or wider is left out, and the plain box remains.
    if (m_icon.isNull() || m_icon.width() >= r.width())
        return;
    const QPointF topLeft(r.left() + (r.width() - m_icon.width()) / 2,
                          r.top() + (r.height() - m_icon.height()) / 2);
    painter->drawPixmap(topLeft, m_icon);
}
