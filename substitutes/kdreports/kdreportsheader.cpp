/*
 * Keeps a page header as paragraphs of parts and writes them into a builder for one given page.
 * The adding methods store copies and markers only; build() can be run again with other page
 * numbers and turns the variables into text each time. An inline element or variable joins the
 * last paragraph.
 */
#include "kdreportsheader.h"

#include "kdreportsbuilder_p.h"
#include "kdreportselement.h"

#include <QTextCharFormat>

namespace KDReports {

// An element, or a variable when element is null.
struct Header::Part
{
    std::shared_ptr<const Element> element;
    VariableType variable = PageNumber;
};

struct Header::Paragraph
{
    Qt::Alignment alignment;
    std::vector<Part> parts;
};

Header::Header() = default;

Header::~Header() = default;

void Header::setTabPositions(const QList<QTextOption::Tab> &tabs)
{
    m_tabs = tabs;
}

void Header::addElement(const Element &element, Qt::AlignmentFlag alignment)
{
    m_paragraphs.push_back(Paragraph{alignment, {}});
    addInlineElement(element);
}

void Header::addInlineElement(const Element &element)
{
    // PageNumber is a mere filler here, as build() reads the variable only when element is null.
    lastParagraph().parts.push_back(Part{element.clone(), PageNumber});
}

void Header::addVariable(VariableType variable)
{
    lastParagraph().parts.push_back(Part{nullptr, variable});
}

bool Header::isEmpty() const
{
    return m_paragraphs.empty();
}

Header::Paragraph &Header::lastParagraph()
{
    // An inline part may come first, and back() on an empty vector is undefined.
    if (m_paragraphs.empty())
        m_paragraphs.push_back(Paragraph{Qt::AlignLeft, {}});
    return m_paragraphs.back();
}

void Header::build(Builder &builder, int pageNumber, int pageCount) const
{
    for (const Paragraph &paragraph : m_paragraphs) {
        builder.startParagraph(paragraph.alignment, QColor());
        for (const Part &part : paragraph.parts) {
            if (part.element) {
                builder.addInlineElement(*part.element);
                continue;
            }
            const int value = part.variable == PageNumber ? pageNumber : pageCount;
            // On page 2 of 5 this writes 2 for PageNumber and 5 otherwise; the default format
            // keeps the preceding text's style off the number.
            builder.cursor().insertText(QString::number(value), QTextCharFormat());
        }
    }
}

} // namespace KDReports
