/*
 * Keeps the width and border settings of a table and turns them into a Qt table format. The
 * setters only store values; tableFormat converts lengths through the builder when a derived
 * element builds its table.
 */
#include "kdreportsabstracttableelement.h"

#include "kdreportsbuilder_p.h"

#include <QTextTableFormat>

namespace KDReports {

namespace {
constexpr qreal kDefaultBorder = 0.25; // millimetres
// Screen pixels, converted to device units in tableFormat.
constexpr qreal kCellPadding = 2;
}

AbstractTableElement::AbstractTableElement()
    : m_border(kDefaultBorder)
    , m_borderBrush(Qt::darkGray)
{
}

AbstractTableElement::~AbstractTableElement() = default;

void AbstractTableElement::setWidth(qreal width, Unit unit)
{
    Q_UNUSED(unit) // percent is the only unit
    m_widthPercent = width;
}

QBrush AbstractTableElement::borderBrush() const
{
    return m_borderBrush;
}

void AbstractTableElement::setBorderBrush(const QBrush &brush)
{
    m_borderBrush = brush;
}

void AbstractTableElement::setBorder(qreal border)
{
    m_border = border;
}

QTextTableFormat AbstractTableElement::tableFormat(const Builder &builder) const
{
    // A converted border of 0.6 becomes 1, while a setting of 0 or less gives no border.
    QTextTableFormat format;
    // The text layout drops borders thinner than a device pixel.
    format.setBorder(m_border > 0 ? qMax(builder.fromMillimetres(m_border), qreal(1)) : 0);
    format.setBorderBrush(m_borderBrush);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(builder.fromScreenPixels(kCellPadding));
    // AutoTableElement::build reads this percentage back and reckons with the full text width when
    // none is set.
    if (m_widthPercent > 0)
        format.setWidth(QTextLength(QTextLength::PercentageLength, m_widthPercent));
    return format;
}

} // namespace KDReports
