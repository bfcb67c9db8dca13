/*
 * Draws a symbol and a text at one polar position. The setters store a value and report a real
 * change through itemChanged(); draw() then turns the position into canvas pixels with the maps it
 * is given, paints the symbol and places the label around it. Position and label are kept by
 * value, the symbol as an owned pointer.
 */
#include "qwt_polar_marker.h"

#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include <QPainter>

namespace {
// Gap between the symbol and its label, in pixels.
const double kLabelSpacing = 2.0;
}

class QwtPolarMarker::PrivateData
{
public:
    QwtPointPolar position;
    const QwtSymbol *symbol = nullptr;
    QwtText label;
    Qt::Alignment labelAlignment = Qt::AlignCenter;
};

QwtPolarMarker::QwtPolarMarker()
    : QwtPolarItem(QwtText(QStringLiteral("Marker")))
    , d_data(new PrivateData)
{
    // No plot is attached yet, so this sets the place in the stacking order without a refresh.
    setZ(30.0);
}

QwtPolarMarker::~QwtPolarMarker()
{
    delete d_data->symbol;
    delete d_data;
}

int QwtPolarMarker::rtti() const
{
    return Rtti_PolarMarker;
}

void QwtPolarMarker::setPosition(const QwtPointPolar &position)
{
    if (position != d_data->position) {
        d_data->position = position;
        itemChanged();
    }
}

QwtPointPolar QwtPolarMarker::position() const
{
    return d_data->position;
}

void QwtPolarMarker::setSymbol(const QwtSymbol *symbol)
{
    // Setting the same pointer again must do nothing: the delete below would otherwise destroy the
    // symbol that is being kept. Null is accepted and removes the symbol.
    if (symbol != d_data->symbol) {
        delete d_data->symbol;
        d_data->symbol = symbol;
        itemChanged();
    }
}

const QwtSymbol *QwtPolarMarker::symbol() const
{
    return d_data->symbol;
}

void QwtPolarMarker::setLabel(const QwtText &label)
{
    if (label != d_data->label) {
        d_data->label = label;
        itemChanged();
    }
}

QwtText QwtPolarMarker::label() const
{
    return d_data->label;
}

void QwtPolarMarker::setLabelAlignment(Qt::Alignment alignment)
{
    if (alignment != d_data->labelAlignment) {
        d_data->labelAlignment = alignment;
        itemChanged();
    }
}

Qt::Alignment QwtPolarMarker::labelAlignment() const
{
    return d_data->labelAlignment;
}

void QwtPolarMarker::draw(QPainter *painter, const QwtScaleMap &azimuthMap,
                          const QwtScaleMap &radialMap, const QPointF &pole, double,
                          const QRectF &) const
{
    // The radial map gives a distance from the pole in pixels, the azimuth map an angle in
    // radians.
    const QPointF pos = qwtPolar2Pos(pole, radialMap.transform(d_data->position.radius()),
                                     azimuthMap.transform(d_data->position.azimuth()));

    QSizeF symbolSize;
    if (d_data->symbol && d_data->symbol->style() != QwtSymbol::NoSymbol) {
        d_data->symbol->drawSymbol(painter, pos);
        symbolSize = d_data->symbol->size();
    }

    if (d_data->label.isEmpty())
        return;

    const QSizeF textSize = d_data->label.textSize(painter->font());
    const Qt::Alignment align = d_data->labelAlignment;

    // Centred unless a flag says otherwise; left is tested before right. With the position at x =
    // 100, a symbol 10 wide and a text 40 wide, left gives 100 - 5 - 2 - 40 = 53 and right gives
    // 100 + 5 + 2 = 107.
    double x = pos.x() - 0.5 * textSize.width();
    if (align & Qt::AlignLeft)
        x = pos.x() - 0.5 * symbolSize.width() - kLabelSpacing - textSize.width();
    else if (align & Qt::AlignRight)
        x = pos.x() + 0.5 * symbolSize.width() + kLabelSpacing;

    double y = pos.y() - 0.5 * textSize.height();
    // Canvas y grows downwards, so the label goes above by subtracting its full height as well.
    if (align & Qt::AlignTop)
        y = pos.y() - 0.5 * symbolSize.height() - kLabelSpacing - textSize.height();
    else if (align & Qt::AlignBottom)
        y = pos.y() + 0.5 * symbolSize.height() + kLabelSpacing;

    d_data->label.draw(painter, QRectF(QPointF(x, y), textSize));
}

QwtInterval QwtPolarMarker::boundingInterval(int) const
{
    return QwtInterval();
}
