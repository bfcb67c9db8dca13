#include "fnwqwtplotmarker.h"

#include <qwt_text.h>

#include <QLocale>
#include <QPainter>

#include <climits>
#include <cmath>

namespace {

// In the default locale (the program's language), without group separators.
QString numberText(double value, int places)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', places);
}

QString xText(double x, int places)
{
    if (places == 0) {
        // Whole numbers by truncation toward zero, within the 32-bit range.
        const double whole = std::isnan(x) ? 0.0 : qBound(double(INT_MIN), std::trunc(x), double(INT_MAX));
        return QString::number(int(whole));
    }
    return numberText(x, places);
}

} // namespace

FNWQwtPlotMarker::FNWQwtPlotMarker()
    : m_decimalPlacesX(0)
    , m_decimalPlacesY(2)
{
}

FNWQwtPlotMarker::~FNWQwtPlotMarker() = default;

void FNWQwtPlotMarker::setDecimalPlacesForX(int places)
{
    m_decimalPlacesX = places;
}

void FNWQwtPlotMarker::setDecimalPlacesForY(int places)
{
    m_decimalPlacesY = places;
}

int FNWQwtPlotMarker::decimalPlacesForX() const
{
    return m_decimalPlacesX;
}

int FNWQwtPlotMarker::decimalPlacesForY() const
{
    return m_decimalPlacesY;
}

void FNWQwtPlotMarker::drawLabel(QPainter *painter, const QRectF &canvasRect, const QPointF &pos) const
{
    // Drawn with the painter's font and pen as the base marker left them.
    const QwtText labelX(xText(xValue(), m_decimalPlacesX));
    const QwtText labelY(numberText(yValue(), m_decimalPlacesY));

    const QSizeF sizeY = labelY.textSize(painter->font());
    painter->translate(2.0, pos.y());
    labelY.draw(painter, QRectF(0.0, 0.0, sizeY.width(), sizeY.height()));

    const QSizeF sizeX = labelX.textSize(painter->font());
    painter->translate(pos.x(), canvasRect.top() + canvasRect.height() - sizeX.height() - 2.0 - pos.y());
    labelX.draw(painter, QRectF(0.0, 0.0, sizeX.width(), sizeX.height()));
    // The plot restores the painter after each item.
}
