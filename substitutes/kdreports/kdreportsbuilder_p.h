#ifndef KDREPORTSBUILDER_P_H
#define KDREPORTSBUILDER_P_H

#include <QColor>
#include <QList>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextOption>

class QImage;
class QTextDocument;
class QTextTable;
class QTextTableFormat;

namespace KDReports {

class Element;

// What the builder marks in the document for the pagination that follows the layout.
enum BuilderProperty {
    // On a block: the page breaks before it (unless the page holds nothing yet).
    ForcedBreakProperty = QTextFormat::UserProperty + 1,
    // On a table: its first rows, repeated on every page the table continues on.
    HeaderRowsProperty
};

// Writes elements into one document laid out for one paint device: paragraphs with
// their alignment, page breaks and spacing, and the conversions elements need.
class Builder
{
public:
    // textWidth in device units; dpi of the device the document is laid out for.
    Builder(QTextDocument *document, qreal textWidth, qreal dpi);

    void addElement(const Element &element, Qt::Alignment alignment, const QColor &background);
    void addInlineElement(const Element &element);
    // Tab positions of the paragraphs started from now on, in device units.
    void setTabs(const QList<QTextOption::Tab> &tabs) { m_tabs = tabs; }
    void startParagraph(Qt::Alignment alignment, const QColor &background);
    void addPageBreak();
    void addVerticalSpacing(qreal mm);

    QTextCursor &cursor() { return m_cursor; }
    QTextDocument *document() const { return m_document; }
    qreal textWidth() const { return m_textWidth; }
    qreal fromMillimetres(qreal mm) const;
    // Sizes given in screen pixels (icons, images without a width, borders).
    qreal fromScreenPixels(qreal pixels) const;
    // Adds the image to the document and returns its resource name.
    QString addImage(const QImage &image);
    // A table in the current paragraph, which then takes no height of its own;
    // the cursor goes to the paragraph after the table.
    QTextTable *insertTable(int rows, int columns, QTextTableFormat format);
    // Moves the cursor behind the last table inserted.
    void leaveTable();

private:
    static void collapseBlock(QTextCursor &cursor);

    QTextDocument *m_document;
    QTextCursor m_cursor;
    qreal m_textWidth;
    qreal m_dpi;
    qreal m_screenDpi;
    bool m_blockFresh = true; // the cursor's block holds nothing yet
    bool m_pageBreakPending = false;
    qreal m_spacingPending = 0;
    int m_imageCount = 0;
    QList<QTextOption::Tab> m_tabs;
};

} // namespace KDReports

#endif // KDREPORTSBUILDER_P_H
