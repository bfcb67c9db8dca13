#include "fnwqwtpickerdraw.h"

#include <qwt_picker.h>

#include <QPainter>
#include <QPolygon>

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

bool FNWQwtPickerDraw::drawBand(QPainter *painter, QPoint *start, QPoint *end) const
{
    if (!m_picker || !painter)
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

    painter->drawRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1));
    if (!isZoomQuadrant(p0, p1)) {
        painter->drawLine(x1, y1, x2, y2);
        painter->drawLine(x2, y1, x1, y2);
    }
    if (start)
        *start = p0;
    if (end)
        *end = p1;
    return true;
}
