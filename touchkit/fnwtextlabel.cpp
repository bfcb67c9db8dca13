/*
 * Draws the label's text twice when the shadow is on, and leaves painting to QLabel when it is
 * off. textRect works out where the text goes, and drawShadowLabel uses that rectangle for both
 * passes.
 */
#include "fnwtextlabel.h"

#include <QFontMetrics>
#include <QPainter>

FNWTextLabel::FNWTextLabel(QWidget *parent)
    : QLabel(parent)
{
}

FNWTextLabel::~FNWTextLabel() = default;

// One pixel more each way leaves room for the shadow.
QSize FNWTextLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(1, 1);
}

void FNWTextLabel::paintEvent(QPaintEvent *event)
{
    if (m_shadow)
        drawShadowLabel(event);
    else
        QLabel::paintEvent(event);
}

// The label's own text layout: contents minus margin, indent on the aligned sides.
QRect FNWTextLabel::textRect() const
{
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = alignment();
    int ind = indent();
    // A negative indent means none was set. With a frame, half the width of an x less the margin
    // is used: an x of 8 pixels and a margin of 1 give 3.
    if (ind < 0 && frameWidth() != 0)
        ind = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (ind > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + ind);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - ind);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + ind);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - ind);
    }
    return rect;
}

void FNWTextLabel::drawShadowLabel(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect rect = textRect();
    // Alignment bits are valid drawText flags as they are; word wrap has to be added.
    int flags = int(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // The shadow goes first, one pixel right and down, so that the text proper covers it.
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawText(rect.translated(1, 1), flags, text());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect, flags, text());
}
