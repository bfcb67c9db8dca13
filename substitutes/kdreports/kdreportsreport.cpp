/*
 * Collects the report's settings and contents in its private object and starts the printing.
 * Elements, page breaks and spacings go into one body list, whose order is the order on paper.
 * Nothing is laid out while adding; print() first prepares the printer and then has the private
 * object lay out and paint everything.
 */
#include "kdreportsreport.h"

#include "kdreportselement.h"
#include "kdreportslogging_p.h"
#include "kdreportsreportprivate_p.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace KDReports {

namespace {
constexpr int kProgressDelayMs = 500; // a short report never shows the progress
}

Report::Report()
    : d(std::make_unique<ReportPrivate>())
{
}

Report::~Report() = default;

void Report::setOrientation(QPrinter::Orientation orientation)
{
    d->orientation = orientation;
}

QPrinter::Orientation Report::orientation() const
{
    return d->orientation;
}

void Report::setLeftPageMargin(qreal mm)
{
    d->leftMargin = mm;
}

qreal Report::leftPageMargin() const
{
    return d->leftMargin;
}

void Report::setTopPageMargin(qreal mm)
{
    d->topMargin = mm;
}

qreal Report::topPageMargin() const
{
    return d->topMargin;
}

void Report::setRightPageMargin(qreal mm)
{
    d->rightMargin = mm;
}

qreal Report::rightPageMargin() const
{
    return d->rightMargin;
}

void Report::setBottomPageMargin(qreal mm)
{
    d->bottomMargin = mm;
}

qreal Report::bottomPageMargin() const
{
    return d->bottomMargin;
}

Header &Report::header(HeaderLocations locations)
{
    Q_UNUSED(locations)
    return d->header;
}

QTextOption::Tab Report::rightAlignedTab() const
{
    return d->rightAlignedTab();
}

void Report::addElement(const Element &element, Qt::AlignmentFlag alignment, const QColor &background)
{
    d->body.push_back({ReportPrivate::BodyItem::Content, element.clone(), alignment, background, 0});
}

void Report::addPageBreak()
{
    // Breaks and spacings carry a null element; the layout chooses by kind and uses the element
    // for Content only.
    d->body.push_back({ReportPrivate::BodyItem::PageBreak, nullptr, Qt::AlignLeft, QColor(), 0});
}

void Report::addVerticalSpacing(qreal mm)
{
    d->body.push_back({ReportPrivate::BodyItem::Spacing, nullptr, Qt::AlignLeft, QColor(), mm});
}

bool Report::print(QPrinter *printer, QWidget *parent)
{
    if (!printer) {
        qCWarning(lcKDReports) << "no printer to print on";
        return false;
    }
    // Must come before paint(), which takes its page area from the printer as orientation and
    // margins leave it.
    d->preparePrinter(printer);
    if (!parent)
        return d->paint(printer, {});
    QProgressDialog progress(QCoreApplication::translate("KDReports::Report", "Printing..."), QString(), 0, 1,
                             parent);
    // A modal progress dialog handles events inside setValue(), so it can redraw although paint()
    // keeps this thread busy.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    // The page count is known only after layout, so the maximum of 1 is replaced here: for three
    // pages the first call sets 3 and then 1 done. Capturing the local dialog by reference works
    // because paint() makes these calls before it returns.
    return d->paint(printer, [&progress](int done, int count) {
        progress.setMaximum(count);
        progress.setValue(done);
    });
}

} // namespace KDReports
