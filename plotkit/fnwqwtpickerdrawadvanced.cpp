/*
 * Adds two short ticks beside the rubber band that the base class paints. Margin, origin and
 * direction are plain state, set from outside and read at paint time. Drawing and mask both take
 * their lines from ticks(), so the mask covers the ticks that get painted; a change to their shape
 * belongs there.
 */
#include "fnwqwtpickerdrawadvanced.h"

#include <QPainter>

FNWQwtPickerDrawAdvanced::FNWQwtPickerDrawAdvanced(int margin, QwtPicker *picker)
    : FNWQwtPickerDraw(picker)
    , m_margin(margin)
    , m_direction(FullWidth)
    , m_origin(0, 0)
{
}

void FNWQwtPickerDrawAdvanced::setMargin(int margin)
{
    m_margin = margin;
}

void FNWQwtPickerDrawAdvanced::setOrigin(const QPoint &origin)
{
    m_origin = origin;
}

void FNWQwtPickerDrawAdvanced::setDirection(int direction)
{
    m_direction = direction;
}

int FNWQwtPickerDrawAdvanced::margin() const
{
    return m_margin;
}

QPoint FNWQwtPickerDrawAdvanced::origin() const
{
    return m_origin;
}

int FNWQwtPickerDrawAdvanced::direction() const
{
    return m_direction;
}

void FNWQwtPickerDrawAdvanced::drawRubberBand(QPainter *painter) const
{
    QPoint start;
    QPoint end;
    if (!drawBand(painter, &start, &end))
        return;
    for (const QLine &line : ticks(start, end))
        painter->drawLine(line);
}

QRegion FNWQwtPickerDrawAdvanced::rubberBandMask(const QPen &pen) const
{
    QRect rect;
    QPoint start;
    QPoint end;
    if (!bandRect(&rect, &start, &end))
        return QRegion();
    return bandMask(pen, ticks(start, end));
}

// Places both ticks at the margin on either side of the origin, centred on the band's edge away
// from it. With FullHeight, origin (50, 80), margin 20 and a band from x 50 to 120, ex is 120 and
// the ticks run from x 110 to 130 at y 60 and y 100. Outside the zoom quadrant and for a free
// rectangle the list is empty.
QVector<QLine> FNWQwtPickerDrawAdvanced::ticks(const QPoint &start, const QPoint &end) const
{
    if (!isZoomQuadrant(start, end))
        return {};
    const int x1 = qMin(start.x(), end.x());
    const int x2 = qMax(start.x(), end.x());
    const int y1 = qMin(start.y(), end.y());
    const int y2 = qMax(start.y(), end.y());
    const int ox = m_origin.x();
    const int oy = m_origin.y();
    const int m = m_margin;

    switch (m_direction) {
    case FullHeight: {
        const int ex = ox < x2 ? x2 : x1;  // the band's edge away from the origin
        return {QLine(ex - 10, oy - m, ex + 10, oy - m), QLine(ex - 10, oy + m, ex + 10, oy + m)};
    }
    case FullWidth: {
        const int ey = oy < y2 ? y2 : y1;
        return {QLine(ox - m, ey - 10, ox - m, ey + 10), QLine(ox + m, ey - 10, ox + m, ey + 10)};
    }
    default:
        return {};
    }
}
