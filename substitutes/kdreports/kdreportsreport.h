#ifndef KDREPORTSREPORT_H
#define KDREPORTSREPORT_H

#include "kdreports.h"

#include <QColor>
#include <QPrinter>
#include <QTextOption>

#include <memory>

class QWidget;

namespace KDReports {

class Element;
class Header;
class ReportPrivate;

// A document of elements in order, with one header on top of every page. Elements
// are copied when added; layout happens when the report is printed or previewed,
// on that page, in the report's orientation and margins (millimetres).
class KDREPORTS_EXPORT Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    void setOrientation(QPrinter::Orientation orientation);
    QPrinter::Orientation orientation() const;

    void setLeftPageMargin(qreal mm);
    qreal leftPageMargin() const;
    void setTopPageMargin(qreal mm);
    qreal topPageMargin() const;
    void setRightPageMargin(qreal mm);
    qreal rightPageMargin() const;
    void setBottomPageMargin(qreal mm);
    qreal bottomPageMargin() const;

    // The report has one header, drawn on odd and even pages alike.
    Header &header(HeaderLocations locations = HeaderLocations(OddPages | EvenPages));
    // A tab at the right edge of the text area.
    QTextOption::Tab rightAlignedTab() const;

    // An invalid background colour paints no background.
    void addElement(const Element &element, Qt::AlignmentFlag alignment = Qt::AlignLeft,
                    const QColor &background = QColor());
    void addPageBreak();
    void addVerticalSpacing(qreal mm);

    // Shows progress on the parent while a long report prints; false when the
    // printer cannot be painted on or refuses a page part-way.
    bool print(QPrinter *printer, QWidget *parent = nullptr);

private:
    friend class PreviewWidget;

    std::unique_ptr<ReportPrivate> d;
};

} // namespace KDReports

#endif // KDREPORTSREPORT_H
