/*
 * Puts reports into a PreviewWidget, shows it, and reads the result from the QPrintPreviewWidget
 * found among its children. Where a test uses a report, it is created before the widget, so the
 * widget that was given its address is destroyed first. The page count is read only after
 * kessaShowExposed() has succeeded.
 */
#include "exposedwidget.h"
#include "kdreportspreviewwidget.h"
#include "kdreportsreport.h"
#include "kdreportstextelement.h"
#include "kessatest.h"

#include <QPrintPreviewWidget>

using namespace KDReports;

class tst_KDReportsPreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsPagesOnA4_data();
    void showsPagesOnA4();
    void withoutReportShowsNothing();
    void flagsOnlyKept();
};

void tst_KDReportsPreviewWidget::showsPagesOnA4_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("breaks");
    QTest::newRow("portrait, one page") << false << 0;
    QTest::newRow("landscape, three pages") << true << 2;
}

void tst_KDReportsPreviewWidget::showsPagesOnA4()
{
    QFETCH(bool, landscape);
    QFETCH(int, breaks);
    Report report;
    report.setOrientation(landscape ? QPrinter::Landscape : QPrinter::Portrait);
    report.addElement(TextElement(QStringLiteral("First page")));
    for (int i = 0; i < breaks; ++i) {
        report.addPageBreak();
        report.addElement(TextElement(QStringLiteral("Next page")));
    }

    PreviewWidget widget;
    QPrinter *printer = nullptr;
    auto *preview = widget.findChild<QPrintPreviewWidget *>();
    QVERIFY(preview);
    // Connected before setReport() and before the widget is shown, so a paint request raised by
    // either step is caught. The last printer handed over is the one examined below.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [&printer](QPrinter *p) { printer = p; });
    widget.setReport(&report);
    QVERIFY(kessaShowExposed(&widget, QSize(600, 500)));

    // Each break starts one more page: the landscape row has 2 breaks and so expects 3 pages.
    QCOMPARE(preview->pageCount(), breaks + 1);
    QVERIFY(printer);
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer->pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The report states its margins in millimetres, so the printer's margin has to be read in the
    // same unit.
    QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter).left(), report.leftPageMargin());
}

void tst_KDReportsPreviewWidget::withoutReportShowsNothing()
{
    PreviewWidget widget;
    QVERIFY(kessaShowExposed(&widget, QSize(400, 300)));
    QCOMPARE(widget.findChild<QPrintPreviewWidget *>()->pageCount(), 0);
}

void tst_KDReportsPreviewWidget::flagsOnlyKept()
{
    Report report;
    report.addElement(TextElement(QStringLiteral("Text")));
    PreviewWidget widget;
    // Both flags are switched off before the report is set; the one page must still appear.
    widget.setPageSizeChangeAllowed(false);
    widget.setShowTableSettingsDialog(false);
    widget.setReport(&report);
    QVERIFY(kessaShowExposed(&widget, QSize(400, 300)));
    QCOMPARE(widget.findChild<QPrintPreviewWidget *>()->pageCount(), 1);
}

KESSA_TEST_MAIN(tst_KDReportsPreviewWidget)
#include "tst_kdreportspreviewwidget.moc"
