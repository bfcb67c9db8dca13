#ifndef KDREPORTSHEADER_H
#define KDREPORTSHEADER_H

#include "kdreports.h"

#include <QList>
#include <QTextOption>

#include <memory>
#include <vector>

namespace KDReports {

class Builder;
class Element;

// Paragraphs drawn at the top of every page, with the page number and count filled
// in per page. Obtained from Report::header(); the report owns it.
class KDREPORTS_EXPORT Header
{
public:
    ~Header();

    // Positions in millimetres from the left of the text area.
    void setTabPositions(const QList<QTextOption::Tab> &tabs);
    void addElement(const Element &element, Qt::AlignmentFlag alignment = Qt::AlignLeft);
    // Continues the last paragraph.
    void addInlineElement(const Element &element);
    void addVariable(VariableType variable);

private:
    friend class ReportPrivate;

    struct Part;
    struct Paragraph;

    Header();
    Header(const Header &) = delete;
    Header &operator=(const Header &) = delete;

    bool isEmpty() const;
    QList<QTextOption::Tab> tabPositions() const { return m_tabs; }
    void build(Builder &builder, int pageNumber, int pageCount) const;
    Paragraph &lastParagraph();

    QList<QTextOption::Tab> m_tabs;
    std::vector<Paragraph> m_paragraphs;
};

} // namespace KDReports

#endif // KDREPORTSHEADER_H
