#include "fnwqwtpickerdraw.h"

#include "fnwcolumnlines_p.h"

#include <qwt_picker.h>

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>

FNWQwtPickerDraw::FNWQwtPickerDraw(QwtPicker *picker)
    : m_picker(picker)
{
}

FNWQwtPickerDraw::~FNWQwtPickerDraw() = default;

QwtPicker *FNWQwtPickerDraw::picker() const
{
    return m_picker;
}

void FNWQwtPickerDraw::drawTracker(QPainter *painter) const
{
    Q_UNUSED(painter)
}

void FNWQwtPickerDraw::drawRubberBand(QPainter *painter) const
{
    drawBand(painter, nullptr, nullptr);
}

bool FNWQwtPickerDraw::isZoomQuadrant(QPoint start, QPoint end) const
{
    return !(end.x() < start.x() && end.y() < start.y());
}

QRegion FNWQwtPickerDraw::rubberBandMask(const QPen &pen) const
{
    return bandMask(pen);
}

bool FNWQwtPickerDraw::bandRect(QRect *rect, QPoint *start, QPoint *end) const
{
    if (!m_picker)
        return false;
    const QPolygon selection = m_picker->selection();
    if (selection.size() != 2)
        return false;

    const QPoint p0 = selection.at(0);
    const QPoint p1 = selection.at(1);
    const int x1 = qMin(p0.x(), p1.x());
    const int x2 = qMax(p0.x(), p1.x());
    const int y1 = qMin(p0.y(), p1.y());
    const int y2 = qMax(p0.y(), p1.y());
    *rect = QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    *start = p0;
    *end = p1;
    return true;
}

bool FNWQwtPickerDraw::drawBand(QPainter *painter, QPoint *start, QPoint *end) const
{
    QRect rect;
    QPoint p0;
    QPoint p1;
    if (!painter || !bandRect(&rect, &p0, &p1))
        return false;

    drawOutline(painter, rect);
    if (!isZoomQuadrant(p0, p1)) {
        const int x1 = rect.left();
        const int y1 = rect.top();
        const int x2 = rect.right();
        const int y2 = rect.bottom();
        painter->drawLine(x1, y1, x2, y2);
        painter->drawLine(x2, y1, x1, y2);
    }
    if (start)
        *start = p0;
    if (end)
        *end = p1;
    return true;
}

void FNWQwtPickerDraw::drawOutline(QPainter *painter, const QRect &rect)
{
    // Under the overlay's clip of many rectangles four filled rectangles
    // paint the outline of a pen of full pixels faster than the stroker, each
    // pixel once: a stroked rectangle is one pixel wider and higher than rect.
    if (painter->brush().style() != Qt::NoBrush || !FNWColumnLines::applies(painter)) {
        painter->drawRect(rect);
        return;
    }
    const QColor colour = painter->pen().color();
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    painter->fillRect(QRect(x, y, w + 1, 1), colour);
    painter->fillRect(QRect(x, y + h, w + 1, 1), colour);
    if (h > 1) {
        painter->fillRect(QRect(x, y + 1, 1, h - 1), colour);
        painter->fillRect(QRect(x + w, y + 1, 1, h - 1), colour);
    }
}

QRegion FNWQwtPickerDraw::bandMask(const QPen &pen, const QVector<QLine> &lines) const
{
    QRect rect;
    QPoint p0;
    QPoint p1;
    if (!bandRect(&rect, &p0, &p1))
        return QRegion();
    // Half the pen on either side of a line, rounded up, and a pixel for the
    // stroker's rounding; drawRect(QRect) strokes one pixel beyond right and bottom.
    const int reach = int(std::ceil(qMax(1.0, pen.widthF()) / 2.0)) + 1;
    const QRect outer = rect.adjusted(-reach, -reach, reach + 1, reach + 1);
    QRegion region(outer);
    // Outside the zoom quadrant the diagonals cross the whole rectangle.
    if (isZoomQuadrant(p0, p1)) {
        const QRect inner = rect.adjusted(reach + 1, reach + 1, -reach, -reach);
        if (inner.isValid())
            region -= inner;
    }
    for (const QLine &line : lines) {
        const QRect along = QRect(line.p1(), line.p2()).normalized();
        region += along.adjusted(-reach, -reach, reach, reach);
    }
    return region;
}
