#include "fnwbarindicator.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

FNWBarIndicator::FNWBarIndicator(QWidget *parent)
    : QWidget(parent)
{
}

FNWBarIndicator::~FNWBarIndicator() = default;

QSize FNWBarIndicator::sizeHint() const
{
    return size();
}

// A bound that is not finite would make every later position undefined.
void FNWBarIndicator::setMinValue(double value)
{
    if (!std::isfinite(value) || value >= m_maxValue)
        return;
    m_minValue = value;
    update();
}

void FNWBarIndicator::setMaxValue(double value)
{
    if (!std::isfinite(value) || value <= m_minValue)
        return;
    m_maxValue = value;
    update();
}

void FNWBarIndicator::setValue(double value)
{
    m_value = qBound(m_minValue, value, m_maxValue);
    update();
}

void FNWBarIndicator::setMidValue(double value)
{
    m_midValue = qBound(m_minValue, value, m_maxValue);
    update();
}

void FNWBarIndicator::setEnableMidValue(bool enable)
{
    m_midValueEnabled = enable;
}

void FNWBarIndicator::setValuePen(const QPen &pen)
{
    m_valuePen = pen;
    update();
}

void FNWBarIndicator::setMidValuePen(const QPen &pen)
{
    m_midValuePen = pen;
    update();
}

void FNWBarIndicator::setMaxValuePen(const QPen &pen)
{
    m_maxValuePen = pen;
    update();
}

void FNWBarIndicator::paintEvent(QPaintEvent *event)
{
    if (!event)
        return;
    // Laid out over the whole widget, so that a partial repaint draws the same
    // strokes; the painter clips to the repainted region.
    const QRect bar = rect();
    const int x1 = bar.left();
    const int y1 = bar.top();
    const int x2 = bar.right();
    const int y2 = bar.bottom();
    const int w = x2 - x1 + 1;

    QPainter painter(this);
    const int v = position(m_value, w);
    painter.setPen(m_valuePen);
    int x = x1;
    for (const int step = 2 * qMax(1, m_valuePen.width()); x < x1 + v; x += step)
        painter.drawLine(x, y1, x, y2 + 1);
    painter.setPen(m_maxValuePen);
    for (const int step = 2 * qMax(1, m_maxValuePen.width()); x < x2; x += step)
        painter.drawLine(x, y1, x, y2 + 1);
    if (m_midValueEnabled) {
        const int m = position(m_midValue, w);
        painter.setPen(m_midValuePen);
        painter.drawLine(x1 + m, y1, x1 + m, y2 + 1);
    }
}

int FNWBarIndicator::position(double value, int width) const
{
    // Scaled over the range, so a value at the maximum fills the bar; the
    // setters keep the range above 0. Two finite bounds far apart can span more
    // than a double holds: their halves then give the same fraction.
    const double fraction = std::isfinite(m_maxValue - m_minValue)
        ? (value - m_minValue) / (m_maxValue - m_minValue)
        : (value / 2 - m_minValue / 2) / (m_maxValue / 2 - m_minValue / 2);
    return qFloor(fraction * width + 0.5);
}
