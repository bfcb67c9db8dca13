/*
 * Prints reports to PDF files and reads them back through PdfProbe, so the tests judge page
 * counts, text, word positions and image resolution as they stand on paper. Qt Test calls init()
 * before each test function and each data row, which gives each its own temporary folder and A4
 * printer. Most tests fill a Report, pass it to printToPdf() and probe the returned path; the
 * failure tests call print() themselves. Lengths are set in millimetres but measured in points, so
 * expected positions go through kPointsPerMillimetre.
 */
#include "kdreportshlineelement.h"
#include "kdreportsheader.h"
#include "kdreportsimageelement.h"
#include "kdreportsreport.h"
#include "kdreportstextelement.h"
#include "kessatest.h"
#include "pdfprobe.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QPrinter>
#include <QTemporaryDir>

using namespace KDReports;

namespace {
// A PDF point is 1/72 inch and an inch is 25.4 mm, so the default margin of 20 mm comes to about
// 56.7 points.
constexpr qreal kPointsPerMillimetre = 72 / 25.4;

// addElement() opens a new line in the header, while addInlineElement() and addVariable() carry on
// the current one. On page 2 of 4 the second line therefore reads "Subheading", a tab, then "Page
// 2 / 4".
void addPageHeader(Report &report)
{
    Header &header = report.header(OddPages | EvenPages);
    // The tab is worked out from the orientation and margins the report has at this moment. A test
    // that wants others must set them before it calls this function, or the page number ends at
    // the wrong place.
    header.setTabPositions({report.rightAlignedTab()});
    TextElement title(QStringLiteral("Report Title"));
    title.setPointSize(18);
    header.addElement(title);
    header.addElement(TextElement(QStringLiteral("Subheading")));
    header.addInlineElement(TextElement(QStringLiteral("\tPage ")));
    header.addVariable(PageNumber);
    header.addInlineElement(TextElement(QStringLiteral(" / ")));
    header.addVariable(PageCount);
    header.addElement(TextElement(QStringLiteral("15-12-2026 10:00:00")), Qt::AlignRight);
    header.addElement(HLineElement());
}

// The first word with the text; an empty word when there is none.
PdfProbe::Word findWord(const QList<PdfProbe::Word> &words, const QString &text)
{
    // Whole words are compared, case included, so a text with a space in it has to be looked up by
    // one of its words.
    for (const PdfProbe::Word &word : words) {
        if (word.text == text)
            return word;
    }
    return PdfProbe::Word();
}
} // namespace

class tst_KDReportsReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshReport();
    void headerOnEveryPage();
    void elementsInOrder();
    void pageBreaks_data();
    void pageBreaks();
    void orientationAndMargins_data();
    void orientationAndMargins();
    void imageSizes_data();
    void imageSizes();
    void longReportWithProgressOnParent();
    void nextPageLeavesNoSliver();
    void emptyReportPrintsOneBlankPage();
    void noEmptyBodyPage_data();
    void noEmptyBodyPage();
    void unwritablePrinterFails();
    void refusedPagePartWayFails();

private:
    QString printToPdf(Report &report, QWidget *parent = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir and so destroyed before it, while the folder it printed into still
    // exists.
    std::unique_ptr<QPrinter> m_printer;
};

void tst_KDReportsReport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Screen resolution matters to imageSizes(): its row for an image's own size takes the
    // expected width from the screen's dots per inch.
    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
}

// The file name is the same for each print, so a second print within one test replaces the first
// file; read what is needed from the first before printing again. An empty path means that print()
// reported failure.
QString tst_KDReportsReport::printToPdf(Report &report, QWidget *parent)
{
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    m_printer->setOutputFileName(path);
    if (!report.print(m_printer.get(), parent))
        return QString();
    return path;
}

void tst_KDReportsReport::freshReport()
{
    Report report;
    QCOMPARE(report.orientation(), QPrinter::Portrait);
    QCOMPARE(report.leftPageMargin(), 20.0);
    QCOMPARE(report.topPageMargin(), 20.0);
    QCOMPARE(report.rightPageMargin(), 20.0);
    QCOMPARE(report.bottomPageMargin(), 20.0);
    QCOMPARE(report.rightAlignedTab().type, QTextOption::RightTab);
    // The tab stands at the width of the text area: 210 mm of A4 less two margins of 20 mm is 170
    // mm. After the change to landscape with a left margin of 5 mm it is 297 - (5 + 20) = 272 mm.
    QCOMPARE(report.rightAlignedTab().position, 210.0 - 40.0);
    report.setOrientation(QPrinter::Landscape);
    report.setLeftPageMargin(5);
    QCOMPARE(report.rightAlignedTab().position, 297.0 - 25.0);
    // Addresses are compared, because asking for odd and even pages together must give the very
    // same header as asking with no argument, not an equal one.
    QVERIFY(&report.header(OddPages | EvenPages) == &report.header());
}

void tst_KDReportsReport::headerOnEveryPage()
{
    Report report;
    addPageHeader(report);
    // Three bodies, each followed by a break, and a last one without: Body0 to Body3 land on pages
    // 1 to 4, hence the page - 1 below.
    for (int i = 0; i < 3; ++i) {
        report.addElement(TextElement(QStringLiteral("Body%1").arg(i)));
        report.addPageBreak();
    }
    report.addElement(TextElement(QStringLiteral("Body3")));

    const PdfProbe pdf(printToPdf(report));
    QCOMPARE(pdf.pageCount(), 4);
    for (int page = 1; page <= 4; ++page) {
        const QString text = pdf.pageText(page);
        QVERIFY2(text.contains(QStringLiteral("Report Title")), qPrintable(text));
        // The tab comes out of the PDF as one or more spaces. The closing newline in the pattern
        // makes sure that nothing follows the page count on its line.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Subheading +Page %1 / 4\\n").arg(page))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("15-12-2026 10:00:00")));
        QVERIFY(text.indexOf(QStringLiteral("Subheading")) < text.indexOf(QStringLiteral("Body")));
        QVERIFY(text.contains(QStringLiteral("Body%1").arg(page - 1)));
    }
    // The page text and the date end at the right edge of the text area.
    const QList<PdfProbe::Word> words = pdf.pageWords(2);
    // A4 is about 595 points wide, which puts the edge near 538.6 points; the checks below allow 2
    // points either way.
    const qreal rightEdge = pdf.pageSize().width() - 20 * kPointsPerMillimetre;
    // Page 2 is chosen with care: it shows "Page 2 / 4", so the word "4" can only be the page
    // count. On page 4 the page number would match as well.
    const PdfProbe::Word count = findWord(words, QStringLiteral("4"));
    QVERIFY(!count.text.isEmpty());
    QVERIFY2(qAbs(count.box.right() - rightEdge) < 2, qPrintable(QString::number(count.box.right())));
    const PdfProbe::Word time = findWord(words, QStringLiteral("10:00:00"));
    QVERIFY(!time.text.isEmpty());
    QVERIFY(qAbs(time.box.right() - rightEdge) < 2);
}

void tst_KDReportsReport::elementsInOrder()
{
    Report report;
    TextElement big(QStringLiteral("First"));
    big.setPointSize(24);
    report.addElement(big);
    report.addVerticalSpacing(5);
    report.addElement(TextElement(QStringLiteral("Second")), Qt::AlignRight, Qt::yellow);
    report.addElement(HLineElement());
    report.addElement(TextElement(QStringLiteral("Third")));

    const PdfProbe pdf(printToPdf(report));
    QCOMPARE(pdf.pageCount(), 1);
    const QList<PdfProbe::Word> words = pdf.pageWords(1);
    const PdfProbe::Word first = findWord(words, QStringLiteral("First"));
    const PdfProbe::Word second = findWord(words, QStringLiteral("Second"));
    const PdfProbe::Word third = findWord(words, QStringLiteral("Third"));
    QVERIFY(!first.text.isEmpty() && !second.text.isEmpty() && !third.text.isEmpty());
    // The factor 1.5 holds as long as the default size stays below 16 pt, since 24 / 1.5 = 16.
    QVERIFY2(first.box.height() > 1.5 * third.box.height(), // 24 pt against the default size
             qPrintable(QStringLiteral("%1 %2").arg(first.box.height()).arg(third.box.height())));
    // The spacing stands between the first and the second paragraph.
    QVERIFY(second.box.top() - first.box.bottom() > 5 * kPointsPerMillimetre - 1);
    QVERIFY(third.box.top() > second.box.bottom());
    // Only the second paragraph is right-aligned, so it must end in the right half of the page,
    // while the third must start in the left half again: the alignment does not carry over.
    QVERIFY(second.box.right() > pdf.pageSize().width() / 2);
    QVERIFY(third.box.left() < pdf.pageSize().width() / 2);
}

void tst_KDReportsReport::pageBreaks_data()
{
    QTest::addColumn<int>("breaks");
    QTest::addColumn<int>("lines"); // lines of text per page
    QTest::addColumn<bool>("leadingBreak");
    QTest::addColumn<int>("pages");
    QTest::newRow("no break") << 0 << 3 << false << 1;
    QTest::newRow("two breaks") << 2 << 3 << false << 3;
    // With 257 mm of text height, 120 lines make three pages only if 40 to 59 of them fit on one.
    // A much larger or smaller default font would change this count.
    QTest::newRow("a long text flows on") << 0 << 120 << false << 3;
    // No page of the body is left empty: a break before everything starts nothing.
    QTest::newRow("a break before everything") << 0 << 3 << true << 1;
}

void tst_KDReportsReport::pageBreaks()
{
    QFETCH(int, breaks);
    QFETCH(int, lines);
    QFETCH(bool, leadingBreak);
    QFETCH(int, pages);
    Report report;
    if (leadingBreak)
        report.addPageBreak();
    // There is one part more than there are breaks, and the break goes between parts, so none
    // trails at the end.
    for (int part = 0; part <= breaks; ++part) {
        if (part > 0)
            report.addPageBreak();
        for (int line = 0; line < lines; ++line)
            report.addElement(TextElement(QStringLiteral("Part%1Line%2").arg(part).arg(line)));
    }
    const PdfProbe pdf(printToPdf(report));
    QCOMPARE(pdf.pageCount(), pages);
    // The check on breaks skips this loop for reports without any. There a part may run over
    // several pages, as the 120 lines do, and its last line would not be on page 1.
    for (int part = 0; part <= breaks && breaks; ++part) {
        const QString text = pdf.pageText(part + 1);
        QVERIFY(text.contains(QStringLiteral("Part%1Line0").arg(part)));
        QVERIFY(text.contains(QStringLiteral("Part%1Line%2").arg(part).arg(lines - 1)));
    }
}

void tst_KDReportsReport::orientationAndMargins_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("top");
    QTest::newRow("portrait, default margins") << false << 20.0 << 20.0;
    QTest::newRow("landscape, halved margins") << true << 10.0 << 10.0;
    QTest::newRow("portrait, uneven margins") << false << 30.0 << 5.0;
}

void tst_KDReportsReport::orientationAndMargins()
{
    QFETCH(bool, landscape);
    const QPrinter::Orientation orientation = landscape ? QPrinter::Landscape : QPrinter::Portrait;
    QFETCH(qreal, left);
    QFETCH(qreal, top);
    Report report;
    report.setOrientation(orientation);
    report.setLeftPageMargin(left);
    report.setTopPageMargin(top);
    report.addElement(TextElement(QStringLiteral("Corner")));

    const PdfProbe pdf(printToPdf(report));
    const QSizeF size = pdf.pageSize();
    // The size comes from the written PDF, so this shows that the report's orientation reached the
    // file although init() sets only the page size.
    QCOMPARE(size.width() > size.height(), orientation == QPrinter::Landscape);
    const PdfProbe::Word corner = findWord(pdf.pageWords(1), QStringLiteral("Corner"));
    QVERIFY(!corner.text.isEmpty());
    // A left margin of 30 mm, for example, must put the word at about 85 points, give or take 2.
    QVERIFY2(qAbs(corner.box.left() - left * kPointsPerMillimetre) < 2, qPrintable(QString::number(corner.box.left())));
    // The top is held to a band, since the word's box need not start exactly at the margin. For a
    // margin of 5 mm it may start between about 13.2 and 28.3 points.
    QVERIFY(corner.box.top() >= top * kPointsPerMillimetre - 1);
    QVERIFY(corner.box.top() < (top + 5) * kPointsPerMillimetre);
}

void tst_KDReportsReport::imageSizes_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<qreal>("percent"); // 0: the image's own size
    QTest::addColumn<qreal>("drawnWidthMm");
    // Percentages refer to the width between the margins, not to the paper: 170 mm in portrait,
    // 257 mm in landscape, and 85 mm for half of the portrait width.
    QTest::newRow("full text width, portrait") << false << 100.0 << 210.0 - 40;
    QTest::newRow("full text width, landscape") << true << 100.0 << 297.0 - 40;
    QTest::newRow("half text width") << false << 50.0 << (210.0 - 40) / 2;
    // At 96 dots per inch, for instance, 300 pixels come to 79.4 mm. The value is read from the
    // running screen, so the row holds on displays with another setting.
    QTest::newRow("own size at screen resolution")
        << false << 0.0 << 300 * 25.4 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

void tst_KDReportsReport::imageSizes()
{
    QFETCH(bool, landscape);
    const QPrinter::Orientation orientation = landscape ? QPrinter::Landscape : QPrinter::Portrait;
    QFETCH(qreal, percent);
    QFETCH(qreal, drawnWidthMm);
    Report report;
    report.setOrientation(orientation);
    QPixmap pixmap(300, 120);
    pixmap.fill(Qt::blue);
    ImageElement image(pixmap);
    // A percentage of 0 leaves the width unset, which is how the row for the image's own size is
    // made.
    if (percent > 0)
        image.setWidth(percent, Percent);
    report.addElement(image);

    const QList<PdfProbe::Image> images = PdfProbe(printToPdf(report)).images();
    QCOMPARE(images.size(), 1);
    // The image is embedded with its own pixels whatever size it is drawn at, so the scaling shows
    // only in the resolution.
    QCOMPARE(images.first().width, 300);
    QCOMPARE(images.first().height, 120);
    // Fewer pixels per inch mean a wider drawing: 300 pixels over 170 mm give 44.8, rounded to 45,
    // and over 85 mm they give 90. The check allows 1 for rounding in the probe.
    const int ppi = qRound(300 / (drawnWidthMm / 25.4));
    QVERIFY2(qAbs(images.first().xPpi - ppi) <= 1, qPrintable(QString::number(images.first().xPpi)));
    QCOMPARE(images.first().yPpi, images.first().xPpi); // aspect ratio kept
}

void tst_KDReportsReport::longReportWithProgressOnParent()
{
    Report report;
    for (int page = 0; page < 40; ++page) {
        // No break before the first page, so 39 breaks separate 40 pages, and page 40 carries
        // "Page39".
        if (page > 0)
            report.addPageBreak();
        report.addElement(TextElement(QStringLiteral("Page%1").arg(page)));
    }
    QWidget parent;
    parent.show();
    const PdfProbe pdf(printToPdf(report, &parent));
    QCOMPARE(pdf.pageCount(), 40);
    QVERIFY(pdf.pageText(40).contains(QStringLiteral("Page39")));
    // The progress goes with the print.
    QVERIFY(parent.findChildren<QWidget *>().isEmpty());
}

// Content that starts a page touches the clip of the page before; it must not show there.
void tst_KDReportsReport::nextPageLeavesNoSliver()
{
    Report report;
    report.addElement(TextElement(QStringLiteral("Top")));
    report.addPageBreak();
    QPixmap black(100, 100);
    black.fill(Qt::black);
    ImageElement image(black);
    // At full width the black square is 170 mm wide and high. It fits the 257 mm of page 2 and
    // starts right at the top of its body, where an overlap with page 1 would show.
    image.setWidth(100, Percent);
    report.addElement(image);

    const PdfProbe pdf(printToPdf(report));
    QCOMPARE(pdf.pageCount(), 2);
    const QImage page = pdf.renderPage(1, 72); // a pixel is a point
    const int bodyBottom = qRound(page.height() - 20 * kPointsPerMillimetre);
    // The scan starts 10 points above the end of the body, at about 775 of 842, and runs through
    // the bottom margin. The word "Top" is far above it, so anything not white comes from page 2.
    // Every fourth column is enough, as the image spans the whole text width.
    for (int y = bodyBottom - 10; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); x += 4)
            QVERIFY2(page.pixelColor(x, y) == Qt::white, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void tst_KDReportsReport::noEmptyBodyPage_data()
{
    QTest::addColumn<qreal>("freeMm"); // left below the image on its page
    QTest::addColumn<int>("breaks");
    QTest::newRow("a page filled exactly, then a break") << 0.0 << 1;
    QTest::newRow("a page filled to a hair, then a break") << 0.3 << 1;
    // With 50 mm still free, the first break ends the page; a second one that took effect would
    // leave page 2 empty and push "After" to page 3.
    QTest::newRow("two breaks in a row") << 50.0 << 2;
}

// A page break never follows a page break, nor the end of a full page.
void tst_KDReportsReport::noEmptyBodyPage()
{
    QFETCH(qreal, freeMm);
    QFETCH(int, breaks);
    // Where the body starts below the header, learnt from a first print.
    Report report;
    addPageHeader(report);
    report.addElement(TextElement(QStringLiteral("First")));
    const PdfProbe probe(printToPdf(report));
    const PdfProbe::Word first = findWord(probe.pageWords(1), QStringLiteral("First"));
    QVERIFY(!first.text.isEmpty());
    // What is left from the top of the first word down to the bottom margin, less the free space
    // asked for. If the word starts at 50 mm, that is 297 - 20 - 50 = 227 mm, or 226.7 mm with 0.3
    // mm free.
    const qreal imageMm = 297 - 20 - first.box.top() / kPointsPerMillimetre - freeMm;

    Report filled;
    // The same header as in the first print, so that the body starts at the height measured there.
    addPageHeader(filled);
    // 1700 pixels across 170 mm make 10 pixels per millimetre, so the height in pixels is ten
    // times imageMm. The cast rounds down, which leaves the image at most 0.1 mm short and not too
    // tall for the page.
    QPixmap pixmap(1700, int(imageMm * 10));
    pixmap.fill(Qt::gray);
    ImageElement image(pixmap);
    image.setWidth(100, Percent);
    filled.addElement(image);
    for (int i = 0; i < breaks; ++i)
        filled.addPageBreak();
    filled.addElement(TextElement(QStringLiteral("After")));
    const PdfProbe pdf(printToPdf(filled));
    QCOMPARE(pdf.pageCount(), 2);
    QVERIFY(pdf.pageText(2).contains(QStringLiteral("After")));
}

void tst_KDReportsReport::emptyReportPrintsOneBlankPage()
{
    Report report;
    const PdfProbe pdf(printToPdf(report));
    QCOMPARE(pdf.pageCount(), 1);
    // No header is set here, so the single page must hold no text at all.
    QVERIFY(pdf.pageText(1).trimmed().isEmpty());
}

void tst_KDReportsReport::unwritablePrinterFails()
{
    Report report;
    report.addElement(TextElement(QStringLiteral("Lost")));
    // The folder is fresh and "missing/folder" is not created in it, so the output file cannot be
    // opened.
    m_printer->setOutputFileName(m_dir->filePath(QStringLiteral("missing/folder/report.pdf")));
    // Must come before the print it belongs to. Qt Test also fails the test if the announced
    // warning does not arrive, so this checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot paint on the printer")));
    QVERIFY(!report.print(m_printer.get(), nullptr));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no printer")));
    QVERIFY(!report.print(nullptr, nullptr));
}

namespace {
// A printer whose second page cannot be started, as a full disk refuses it.
class PageRefusingPrinter : public QPrinter
{
public:
    PageRefusingPrinter()
        : QPrinter(QPrinter::ScreenResolution)
    {
    }

    // The first page exists as soon as painting begins; newPage() is first called for page 2, and
    // that call is already refused.
    bool newPage() override
    {
        ++refused;
        return false;
    }

    // Counts the refused calls, so a test can tell whether printing went on asking for pages.
    int refused = 0;
};
} // namespace

void tst_KDReportsReport::refusedPagePartWayFails()
{
    Report report;
    report.addElement(TextElement(QStringLiteral("First")));
    report.addPageBreak();
    report.addElement(TextElement(QStringLiteral("Second")));
    report.addPageBreak();
    report.addElement(TextElement(QStringLiteral("Third")));
    // init()'s printer would accept each page, so this test brings its own and uses only the
    // temporary folder.
    PageRefusingPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir->filePath(QStringLiteral("report.pdf")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused page 2")));
    QVERIFY(!report.print(&printer, nullptr));
    QCOMPARE(printer.refused, 1); // no page painted after the refused one
}

KESSA_TEST_MAIN(tst_KDReportsReport)
#include "tst_kdreportsreport.moc"
