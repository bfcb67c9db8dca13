/*
 * Holds a string with one font and, when built, inserts it at the builder's cursor with that font
 * as its character format.
 */
#include "kdreportstextelement.h"

#include "kdreportsbuilder_p.h"

#include <QTextCharFormat>

namespace KDReports {

TextElement::TextElement(const QString &text)
    : m_text(text)
{
}

TextElement::~TextElement() = default;

void TextElement::setPointSize(qreal size)
{
    m_font.setPointSizeF(size);
}

QFont TextElement::font() const
{
    return m_font;
}

void TextElement::setFont(const QFont &font)
{
    // Replaces the whole font, so a point size set earlier is lost.
    m_font = font;
}

std::unique_ptr<Element> TextElement::clone() const
{
    return std::make_unique<TextElement>(*this);
}

void TextElement::build(Builder &builder) const
{
    QTextCharFormat format;
    format.setFont(m_font);
    builder.cursor().insertText(m_text, format);
}

} // namespace KDReports
