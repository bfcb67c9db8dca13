/*
 * Appends report elements to a text document through one cursor. Page breaks and spacing are only
 * noted when requested; the next startParagraph writes them into its block format and clears them.
 * While a block is still marked fresh, that paragraph reuses it instead of inserting another.
 * After insertTable, leaveTable has to run before content can go below the table.
 */
#include "kdreportsbuilder_p.h"

#include "kdreportselement.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace KDReports {

namespace {
constexpr qreal kMillimetresPerInch = 25.4;
constexpr qreal kFallbackScreenDpi = 96;
}

Builder::Builder(QTextDocument *document, qreal textWidth, qreal dpi)
    : m_document(document)
    , m_cursor(document)
    , m_textWidth(textWidth)
    , m_dpi(dpi)
    , m_screenDpi(kFallbackScreenDpi)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_screenDpi = screen->logicalDotsPerInchX();
}

void Builder::addElement(const Element &element, Qt::Alignment alignment, const QColor &background)
{
    startParagraph(alignment, background);
    element.build(*this);
}

void Builder::addInlineElement(const Element &element)
{
    if (m_blockFresh)
        startParagraph(Qt::AlignLeft, QColor());
    element.build(*this);
}

void Builder::addPageBreak()
{
    m_pageBreakPending = true;
}

void Builder::addVerticalSpacing(qreal mm)
{
    // Requests add up: 5 mm and then 3 mm give the next paragraph a top margin of 8 mm.
    m_spacingPending += fromMillimetres(mm);
}

qreal Builder::fromMillimetres(qreal mm) const
{
    return mm * m_dpi / kMillimetresPerInch;
}

qreal Builder::fromScreenPixels(qreal pixels) const
{
    // Keeps the physical size: 16 pixels on a 96 dpi screen become 200 units at 1200 dpi.
    return pixels * m_dpi / m_screenDpi;
}

QString Builder::addImage(const QImage &image)
{
    // A new number per image keeps a later one from replacing an earlier one in the document's
    // resources.
    const QString name = QStringLiteral("kdreports-image-%1").arg(++m_imageCount);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

QTextTable *Builder::insertTable(int rows, int columns, QTextTableFormat format)
{
    // The table takes its alignment from the paragraph begun for it, which is then flattened so
    // that no blank line shows above.
    format.setAlignment(m_cursor.blockFormat().alignment());
    collapseBlock(m_cursor);
    return m_cursor.insertTable(rows, columns, format);
}

void Builder::leaveTable()
{
    m_cursor.movePosition(QTextCursor::End);
    // The paragraph behind a table stays invisible until an element fills it.
    collapseBlock(m_cursor);
    m_blockFresh = true;
}

void Builder::startParagraph(Qt::Alignment alignment, const QColor &background)
{
    if (!m_blockFresh)
        m_cursor.insertBlock();
    m_blockFresh = false;
    QTextBlockFormat format;
    format.setAlignment(alignment);
    if (background.isValid())
        format.setBackground(background);
    if (m_pageBreakPending)
        format.setProperty(ForcedBreakProperty, true);
    format.setTopMargin(m_spacingPending);
    if (!m_tabs.isEmpty())
        format.setTabPositions(m_tabs);
    m_pageBreakPending = false;
    m_spacingPending = 0;
    // Replaces the whole block format, which also lifts the zero line height that collapseBlock
    // left on a reused block.
    m_cursor.setBlockFormat(format);
    m_cursor.setBlockCharFormat(QTextCharFormat());
    m_cursor.setCharFormat(QTextCharFormat());
}

void Builder::collapseBlock(QTextCursor &cursor)
{
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
}

} // namespace KDReports
