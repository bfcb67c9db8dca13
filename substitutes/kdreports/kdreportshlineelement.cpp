/*
 * Draws the line as a trailing ruler on the block at the builder's cursor, inserting no text.
 */
#include "kdreportshlineelement.h"

#include "kdreportsbuilder_p.h"

#include <QTextBlockFormat>
#include <QTextLength>

namespace KDReports {

HLineElement::HLineElement() = default;

HLineElement::~HLineElement() = default;

std::unique_ptr<Element> HLineElement::clone() const
{
    return std::make_unique<HLineElement>(*this);
}

void HLineElement::build(Builder &builder) const
{
    // Extends the block's current format, since setBlockFormat() replaces it whole and would drop
    // the alignment.
    QTextBlockFormat format = builder.cursor().blockFormat();
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                       QTextLength(QTextLength::PercentageLength, 100));
    builder.cursor().setBlockFormat(format);
}

} // namespace KDReports
