#include "kdreportsreportprivate_p.h"

#include "kdreportsbuilder_p.h"
#include "kdreportselement.h"
#include "kdreportslogging_p.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <limits>

namespace KDReports {

namespace {
constexpr qreal kDefaultMargin = 20; // millimetres
constexpr qreal kMillimetresPerInch = 25.4;
// A header may take at most this share of the page, so the body always gets room.
constexpr qreal kMaxHeaderShare = 0.75;

// Laid out as one long page; the report cuts it into pages itself. Text wraps at
// word boundaries only: a word broken letter by letter cannot be read.
void prepareDocument(QTextDocument &document, QPaintDevice *device, qreal width)
{
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPageSize(QSizeF(width, -1));
}

// What may not be cut: a line of a paragraph, an image, a table row (a table's
// header rows together). The pads move the drawn stretch from the cuts to the
// row's own borders: up to the border above it, and back from the cut below to
// the end of the border there.
struct Piece
{
    qreal top;
    qreal bottom;
    qreal padTop;
    qreal padBottom;
    bool breakBefore;
    bool keepWithNext;
    int table; // the header to repeat above it on a new page, or -1
};

struct TableHeader
{
    qreal top; // clip, pads included
    qreal bottom;
    qreal origin; // where the rows below it start, from the clip's top
    qreal from; // the cuts above and below the header rows
    qreal to;
};

class PieceCollector
{
public:
    explicit PieceCollector(const QTextDocument &document)
        : m_layout(document.documentLayout())
    {
        for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextTable *table = qobject_cast<QTextTable *>(it.currentFrame()))
                addTable(*table);
            else if (QTextFrame *frame = it.currentFrame())
                addRect(m_layout->frameBoundingRect(frame), false);
            else
                addBlock(it.currentBlock());
        }
    }

    std::vector<Piece> pieces;
    std::vector<TableHeader> headers;

private:
    void add(Piece piece)
    {
        piece.breakBefore = m_pendingBreak;
        m_pendingBreak = false;
        pieces.push_back(piece);
    }

    void addRect(const QRectF &rect, bool text)
    {
        m_textFrom = -1;
        add(Piece{rect.top(), rect.bottom(), 0, 0, false, false, -1});
        if (text)
            m_textFrom = int(pieces.size()) - 1;
    }

    void addBlock(const QTextBlock &block)
    {
        if (block.blockFormat().boolProperty(ForcedBreakProperty))
            m_pendingBreak = true;
        const QTextLayout *layout = block.layout();
        const QRectF rect = m_layout->blockBoundingRect(block);
        // The paragraphs that hold a table take no height, though their line has one.
        const QTextBlockFormat format = block.blockFormat();
        const bool collapsed = format.lineHeightType() == QTextBlockFormat::FixedHeight && format.lineHeight() <= 0;
        if (collapsed || !layout || layout->lineCount() == 0 || rect.height() < 0.5)
            return;
        const bool text = !block.text().contains(QChar::ObjectReplacementCharacter);
        const int first = int(pieces.size());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            add(Piece{rect.top() + line.y(), rect.top() + line.y() + line.height(), 0, 0, false, false, -1});
        }
        m_textFrom = text ? first : -1;
    }

    void addTable(const QTextTable &table)
    {
        const int rows = table.rows();
        const int columns = table.columns();
        const QRectF rect = m_layout->frameBoundingRect(const_cast<QTextTable *>(&table));
        if (rows == 0 || columns == 0) {
            addRect(rect, false);
            return;
        }
        // A row starts where the layout puts its cells' first paragraphs; the
        // lowest of them is a centred cell's, the highest the row's own. (Counting
        // row heights instead drifts from the layout's rounding over long tables.)
        const QTextTableFormat format = table.format();
        const qreal padding = format.cellPadding();
        const qreal border = format.border();
        std::vector<qreal> cut(rows + 1, std::numeric_limits<qreal>::max());
        for (int row = 1; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (!cell.isValid() || cell.row() != row || cell.column() != column)
                    continue;
                const QRectF first = m_layout->blockBoundingRect(cell.firstCursorPosition().block());
                cut[size_t(row)] = qMin(cut[size_t(row)], first.top());
            }
        }
        cut[0] = rect.top();
        cut[size_t(rows)] = rect.bottom();
        for (int row = 1; row < rows; ++row)
            cut[size_t(row)] = qBound(cut[size_t(row) - 1], cut[size_t(row)], rect.bottom());
        // A cut lies below the border between two rows and the padding of the row
        // below it: the row below is drawn from the top of that border, the row
        // above down to its bottom, and nothing of the row below (its cells'
        // borders in its padding) with the row above.
        std::vector<qreal> pad(rows + 1, padding + border);
        std::vector<qreal> padBelow(rows + 1, -padding);
        padBelow[size_t(rows)] = 0; // the table's bottom edge
        const int headerRows = qBound(0, table.format().property(HeaderRowsProperty).toInt(), rows);
        // A paragraph just before the table (its heading) goes where its first rows go.
        if (m_textFrom >= 0) {
            for (size_t i = size_t(m_textFrom); i < pieces.size(); ++i)
                pieces[i].keepWithNext = true;
        }
        m_textFrom = -1;
        const qreal above = pieces.empty() ? cut[0] : qMax(cut[0], pieces.back().bottom);
        int header = -1;
        int row = 0;
        if (headerRows > 0) {
            add(Piece{cut[0], cut[headerRows], pad[0], padBelow[headerRows], false, headerRows < rows, -1});
            if (headerRows < rows) {
                header = int(headers.size());
                headers.push_back(TableHeader{cut[0] - pad[0], cut[headerRows] + padBelow[headerRows],
                                              pad[0] + cut[headerRows] - cut[0], above, cut[headerRows]});
            }
            row = headerRows;
        }
        for (; row < rows; ++row)
            add(Piece{cut[row], cut[row + 1], pad[row], padBelow[row + 1], false, false, header});
    }

    QAbstractTextDocumentLayout *m_layout;
    bool m_pendingBreak = false;
    int m_textFrom = -1; // the lines of the paragraph just added, while it is text
};
} // namespace

ReportPrivate::ReportPrivate()
    : leftMargin(kDefaultMargin)
    , topMargin(kDefaultMargin)
    , rightMargin(kDefaultMargin)
    , bottomMargin(kDefaultMargin)
{
}

void ReportPrivate::preparePrinter(QPrinter *printer) const
{
    printer->setFullPage(false);
    printer->setPageOrientation(orientation == QPrinter::Landscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(leftMargin, topMargin, rightMargin, bottomMargin),
                            QPageLayout::Millimeter);
}

QTextOption::Tab ReportPrivate::rightAlignedTab() const
{
    // Until it is printed the report assumes the A4 page its preview shows.
    QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (orientation == QPrinter::Landscape)
        page.transpose();
    return QTextOption::Tab(page.width() - leftMargin - rightMargin, QTextOption::RightTab);
}

bool ReportPrivate::paint(QPrinter *printer, const PageProgress &progress) const
{
    const QSizeF area = printer->pageRect(QPrinter::DevicePixel).size();

    qreal headerHeight = 0;
    if (!header.isEmpty()) {
        QTextDocument document;
        buildHeader(document, printer, area.width(), 1, 1);
        headerHeight = qMin(document.size().height(), area.height() * kMaxHeaderShare);
    }
    const qreal bodyHeight = area.height() - headerHeight;
    QTextDocument bodyDocument;
    buildBody(bodyDocument, printer, area.width());
    const std::vector<Page> pages = paginate(bodyDocument, bodyHeight);
    const int count = int(pages.size());
    qCDebug(lcKDReports) << "printing" << count << "pages";

    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcKDReports) << "cannot paint on the printer" << printer->outputFileName();
        return false;
    }
    for (int page = 0; page < count; ++page) {
        // A page the printer refuses (a full disk, a printer gone) fails the print.
        if (page > 0 && !printer->newPage()) {
            qCWarning(lcKDReports) << "the printer refused page" << page + 1 << printer->outputFileName();
            painter.end();
            return false;
        }
        if (headerHeight > 0) {
            QTextDocument document;
            buildHeader(document, printer, area.width(), page + 1, count);
            const QRectF all(QPointF(0, 0), QSizeF(area.width(), headerHeight));
            paintDocument(painter, document, all, all);
        }
        for (const Segment &segment : pages[size_t(page)]) {
            painter.save();
            painter.translate(0, headerHeight + segment.dest - segment.top);
            paintDocument(painter, bodyDocument, QRectF(0, segment.top, area.width(), segment.bottom - segment.top),
                          QRectF(0, segment.from, area.width(), segment.to - segment.from));
            painter.restore();
        }
        if (progress)
            progress(page + 1, count);
    }
    return painter.end();
}

std::vector<ReportPrivate::Page> ReportPrivate::paginate(const QTextDocument &document, qreal pageHeight)
{
    const PieceCollector collected(document);
    const std::vector<Piece> &pieces = collected.pieces;
    std::vector<Page> pages;
    Page page;
    bool open = false;
    qreal origin = 0; // where the page's body starts, below a repeated header
    qreal firstTop = 0; // source top of the page's body
    const auto close = [&]() {
        pages.push_back(page);
        page.clear();
        open = false;
    };
    const auto start = [&](const Piece &piece, qreal top) {
        origin = piece.padTop;
        if (piece.table >= 0) {
            const TableHeader &tableHeader = collected.headers[size_t(piece.table)];
            page.push_back(Segment{tableHeader.top, tableHeader.bottom, 0, tableHeader.from, tableHeader.to});
            origin = tableHeader.origin;
        }
        firstTop = top;
        page.push_back(Segment{top - piece.padTop, top, origin - piece.padTop, top, top});
        open = true;
    };
    // A table's frame reaches a little below the paragraph that follows it: neither
    // may be drawn on the other's page.
    const auto drawnFrom = [&](size_t i, qreal top) { return i > 0 ? qMax(top, pieces[i - 1].bottom) : top; };
    const auto drawnTo = [&](size_t i, qreal bottom) {
        return i + 1 < pieces.size() ? qMin(bottom, pieces[i + 1].top) : bottom;
    };
    const auto fits = [&](qreal bottom) { return origin + bottom - firstTop <= pageHeight + 0.01; };

    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        size_t last = i;
        while (last + 1 < pieces.size() && pieces[last].keepWithNext)
            ++last;
        if (open && piece.breakBefore)
            close();
        if (open && !fits(pieces[last].bottom + pieces[last].padBottom))
            close();
        qreal top = piece.top;
        if (!open) {
            start(piece, top);
            page.back().from = drawnFrom(i, top);
        }
        // Taller than a whole page: cut where the page ends, as nothing else can.
        while (!fits(piece.bottom + piece.padBottom) && pageHeight - origin > 1) {
            top = firstTop + pageHeight - origin;
            page.back().bottom = top;
            page.back().to = top;
            close();
            start(piece, top);
            page.back().top = top;
            page.back().dest = origin;
        }
        page.back().bottom = piece.bottom + piece.padBottom;
        page.back().to = drawnTo(i, piece.bottom);
    }
    if (open)
        close();
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

void ReportPrivate::buildBody(QTextDocument &document, QPaintDevice *device, qreal width) const
{
    // The page size comes first: set after the content, it would lay it all out again.
    prepareDocument(document, device, width);
    const qreal textWidth = width;
    // One edit block: the layout runs once at its end, not after every cell.
    QTextCursor editBlock(&document);
    editBlock.beginEditBlock();
    Builder builder(&document, textWidth, device->logicalDpiY());
    for (const BodyItem &item : body) {
        switch (item.kind) {
        case BodyItem::Content:
            builder.addElement(*item.element, item.alignment, item.background);
            break;
        case BodyItem::PageBreak:
            builder.addPageBreak();
            break;
        case BodyItem::Spacing:
            builder.addVerticalSpacing(item.spacing);
            break;
        }
    }
    editBlock.endEditBlock();
}

void ReportPrivate::buildHeader(QTextDocument &document, QPaintDevice *device, qreal textWidth,
                                int page, int count) const
{
    prepareDocument(document, device, textWidth);
    Builder builder(&document, textWidth, device->logicalDpiY());
    builder.setTabs(headerTabs(textWidth, device->logicalDpiY()));
    header.build(builder, page, count);
}

QList<QTextOption::Tab> ReportPrivate::headerTabs(qreal textWidth, qreal dpi) const
{
    const QTextOption::Tab rightEdge = rightAlignedTab();
    QList<QTextOption::Tab> tabs;
    for (QTextOption::Tab tab : header.tabPositions()) {
        // The right-edge tab follows the printer's real text width.
        if (tab.type == rightEdge.type && qFuzzyCompare(tab.position, rightEdge.position))
            tab.position = textWidth;
        else
            tab.position = tab.position * dpi / kMillimetresPerInch;
        tabs << tab;
    }
    return tabs;
}

void ReportPrivate::paintDocument(QPainter &painter, const QTextDocument &document, const QRectF &clip,
                                  const QRectF &drawn)
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws whatever touches its clip, and a clipped text still stands in
    // the page's text: it is given only what lies between the page's cuts.
    context.clip = drawn.adjusted(0, 1, 0, -1);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace KDReports
