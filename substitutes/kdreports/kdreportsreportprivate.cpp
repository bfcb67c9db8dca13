#include "kdreportsreportprivate_p.h"

#include "kdreportsbuilder_p.h"
#include "kdreportselement.h"
#include "kdreportslogging_p.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace KDReports {

namespace {
constexpr qreal kDefaultMargin = 20; // millimetres
constexpr qreal kMillimetresPerInch = 25.4;
// A header may take at most this share of the page, so the body always gets room.
constexpr qreal kMaxHeaderShare = 0.75;

// A page height of -1 lays the document out as one long page.
void prepareDocument(QTextDocument &document, QPaintDevice *device, const QSizeF &pageSize)
{
    document.documentLayout()->setPaintDevice(device);
    document.setDocumentMargin(0);
    document.setPageSize(pageSize);
}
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
    const QSizeF bodyPage(area.width(), area.height() - headerHeight);
    QTextDocument bodyDocument;
    buildBody(bodyDocument, printer, bodyPage);
    const int count = bodyDocument.pageCount();
    qCDebug(lcKDReports) << "printing" << count << "pages";

    QPainter painter;
    if (!painter.begin(printer)) {
        qCWarning(lcKDReports) << "cannot paint on the printer" << printer->outputFileName();
        return false;
    }
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            printer->newPage();
        if (headerHeight > 0) {
            QTextDocument document;
            buildHeader(document, printer, area.width(), page + 1, count);
            paintDocument(painter, document, QRectF(QPointF(0, 0), QSizeF(area.width(), headerHeight)));
        }
        painter.save();
        painter.translate(0, headerHeight - page * bodyPage.height());
        paintDocument(painter, bodyDocument, QRectF(QPointF(0, page * bodyPage.height()), bodyPage));
        painter.restore();
        if (progress)
            progress(page + 1, count);
    }
    return painter.end();
}

void ReportPrivate::buildBody(QTextDocument &document, QPaintDevice *device, const QSizeF &pageSize) const
{
    // The page size comes first: set after the content, it would lay it all out again.
    prepareDocument(document, device, pageSize);
    const qreal textWidth = pageSize.width();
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
    prepareDocument(document, device, QSizeF(textWidth, -1));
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

void ReportPrivate::paintDocument(QPainter &painter, const QTextDocument &document, const QRectF &clip)
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout draws whatever touches the clip; what merely touches it belongs to
    // the neighbouring page and would show as a sliver at the edge.
    context.clip = clip.adjusted(0, 1, 0, -1);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace KDReports
