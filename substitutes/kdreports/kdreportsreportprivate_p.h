#ifndef KDREPORTSREPORTPRIVATE_P_H
#define KDREPORTSREPORTPRIVATE_P_H

#include "kdreportsheader.h"

#include <QColor>
#include <QPrinter>
#include <QTextOption>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTextDocument;

namespace KDReports {

class Builder;
class Element;

// The report's contents and how they become pages.
class ReportPrivate
{
public:
    // Called after each page with the number of pages done and the page count.
    using PageProgress = std::function<void(int done, int count)>;

    struct BodyItem
    {
        enum Kind { Content, PageBreak, Spacing };
        Kind kind;
        std::shared_ptr<const Element> element;
        Qt::Alignment alignment;
        QColor background;
        qreal spacing;
    };

    ReportPrivate();

    // Sets the report's orientation and margins on the printer.
    void preparePrinter(QPrinter *printer) const;
    // Paints every page on the prepared printer; false when painting cannot start
    // or the printer refuses a page.
    bool paint(QPrinter *printer, const PageProgress &progress) const;
    QTextOption::Tab rightAlignedTab() const;

    QPrinter::Orientation orientation = QPrinter::Portrait;
    qreal leftMargin;
    qreal topMargin;
    qreal rightMargin;
    qreal bottomMargin;
    Header header;
    std::vector<BodyItem> body;

    // A stretch of the body laid out as one long page, drawn at a height of a page:
    // the clip top of the source lands at dest.
    struct Segment
    {
        qreal top; // painted, reaching into the gaps at either end
        qreal bottom;
        qreal dest;
        qreal from; // drawn: what lies between the cuts
        qreal to;
    };
    using Page = std::vector<Segment>;

    // Cuts the long layout into pages of the given height: rows and lines are kept
    // whole, a table's header rows repeat on the pages it continues on, a paragraph
    // stays with the table it introduces, and no page is left empty. At least one page.
    static std::vector<Page> paginate(const QTextDocument &document, qreal pageHeight);

private:
    // Lays the body out once, as one long page of the given width.
    void buildBody(QTextDocument &document, QPaintDevice *device, qreal width) const;
    void buildHeader(QTextDocument &document, QPaintDevice *device, qreal textWidth, int page, int count) const;
    QList<QTextOption::Tab> headerTabs(qreal textWidth, qreal dpi) const;
    static void paintDocument(QPainter &painter, const QTextDocument &document, const QRectF &clip,
                              const QRectF &drawn);
};

} // namespace KDReports

#endif // KDREPORTSREPORTPRIVATE_P_H
