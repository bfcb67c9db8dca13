#include "kdreportsautotableelement.h"
#include "kdreportsimageelement.h"
#include "kdreportsreport.h"
#include "kdreportstextelement.h"
#include "kessatest.h"
#include "pdfprobe.h"

#include <QIcon>
#include <QPixmap>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>

using namespace KDReports;

namespace {

// Two rows, two columns, headers with line breaks.
std::unique_ptr<QStandardItemModel> makeModel()
{
    auto model = std::make_unique<QStandardItemModel>(2, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("HeadA\nUnitA"), QStringLiteral("HeadB")});
    model->setVerticalHeaderLabels({QStringLiteral("RowOne"), QStringLiteral("RowTwo")});
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("Cell%1%2").arg(row).arg(column)));
    }
    return model;
}

// The PDF keeps colours up to rounding.
bool isNear(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2;
}

PdfProbe::Word findWord(const QList<PdfProbe::Word> &words, const QString &text)
{
    for (const PdfProbe::Word &word : words) {
        if (word.text == text)
            return word;
    }
    return PdfProbe::Word();
}

// The words of every page, each with its page number.
QMultiHash<QString, int> wordsByPage(const PdfProbe &pdf)
{
    QMultiHash<QString, int> words;
    for (int page = 1; page <= pdf.pageCount(); ++page) {
        for (const PdfProbe::Word &word : pdf.pageWords(page))
            words.insert(word.text, page);
    }
    return words;
}

// An image of the text width that leaves the given millimetres of an A4 page with
// 20 mm margins free below it.
ImageElement filler(qreal freeMm)
{
    QPixmap pixmap(170, int(257 - freeMm));
    pixmap.fill(Qt::gray);
    ImageElement image(pixmap);
    image.setWidth(100, Percent);
    return image;
}

// The rows of the page image that a table's horizontal rules cross: runs of dark
// pixels at least minRun long.
QVector<int> ruleRows(const QImage &page, int minRun)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    QVector<int> rows;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        int run = 0;
        int longest = 0;
        for (int x = 0; x < gray.width(); ++x) {
            run = line[x] < 200 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        if (longest >= minRun)
            rows << y;
    }
    return rows;
}

// The lowest row of the image with a pixel as dark as a rule's, or -1: a rule's
// smoothed edge is lighter.
int lowestInk(const QImage &page)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = gray.height() - 1; y >= 0; --y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 200)
                return y;
        }
    }
    return -1;
}

} // namespace

class tst_KDReportsAutoTableElement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headersAndCells_data();
    void headersAndCells();
    void modelReadWhenAdded();
    void tableWidth_data();
    void tableWidth();
    void defaultBorderIsDrawn();
    void cellFormats();
    void decorations();
    void longTableRepeatsItsHeader();
    void rowsKeptWholeBelowRepeatedHeader();
    void headingStaysWithItsTable();
    void wordsBreakAtBoundariesOnly();
    void wideTableSplits_data();
    void wideTableSplits();
    void softHyphensOnlyWhereNeeded_data();
    void softHyphensOnlyWhereNeeded();
    void rowNamesAndNumbersStayWhole_data();
    void rowNamesAndNumbersStayWhole();
    void splitPartsNameTheirRows_data();
    void splitPartsNameTheirRows();
    void pagesEndAtTheirLastWholeRow_data();
    void pagesEndAtTheirLastWholeRow();
    void unitsStayWithTheirValues();

private:
    PdfProbe print(Report &report);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_KDReportsAutoTableElement::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

PdfProbe tst_KDReportsAutoTableElement::print(Report &report)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString path = m_dir->filePath(QStringLiteral("table.pdf"));
    printer.setOutputFileName(path);
    if (!report.print(&printer))
        qWarning("printing failed");
    return PdfProbe(path);
}

void tst_KDReportsAutoTableElement::headersAndCells_data()
{
    QTest::addColumn<bool>("horizontalHeader");
    QTest::addColumn<bool>("verticalHeader");
    QTest::newRow("both headers") << true << true;
    QTest::newRow("no vertical header") << true << false;
    QTest::newRow("no headers") << false << false;
}

void tst_KDReportsAutoTableElement::headersAndCells()
{
    QFETCH(bool, horizontalHeader);
    QFETCH(bool, verticalHeader);
    const auto model = makeModel();
    AutoTableElement table(model.get());
    table.setHorizontalHeaderVisible(horizontalHeader);
    table.setVerticalHeaderVisible(verticalHeader);
    Report report;
    report.addElement(table);

    const QString text = print(report).pageText(1);
    QCOMPARE(text.contains(QStringLiteral("HeadA")), horizontalHeader);
    QCOMPARE(text.contains(QStringLiteral("RowOne")), verticalHeader);
    if (horizontalHeader) {
        // The line break of a header text is kept: the unit stands below the title.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("HeadA +HeadB *\\n.*UnitA"))));
        QVERIFY(text.indexOf(QStringLiteral("UnitA")) < text.indexOf(QStringLiteral("Cell00")));
    }
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Cell00 +Cell01"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Cell10 +Cell11"))));
    QVERIFY(text.indexOf(QStringLiteral("Cell01")) < text.indexOf(QStringLiteral("Cell10")));
}

void tst_KDReportsAutoTableElement::modelReadWhenAdded()
{
    auto model = makeModel();
    Report report;
    {
        AutoTableElement table(model.get());
        report.addElement(table);
    }
    // Changes after adding do not reach the report, and the model may go.
    model->item(0, 0)->setText(QStringLiteral("Changed"));
    model.reset();

    const QString text = print(report).pageText(1);
    QVERIFY(text.contains(QStringLiteral("Cell00")));
    QVERIFY(!text.contains(QStringLiteral("Changed")));
    QVERIFY(text.contains(QStringLiteral("Cell11")));
}

void tst_KDReportsAutoTableElement::tableWidth_data()
{
    QTest::addColumn<qreal>("percent");
    QTest::newRow("half") << 50.0;
    QTest::newRow("a third") << 33.3;
    QTest::newRow("full") << 100.0;
}

void tst_KDReportsAutoTableElement::tableWidth()
{
    QFETCH(qreal, percent);
    const auto model = makeModel();
    AutoTableElement table(model.get());
    table.setVerticalHeaderVisible(false);
    table.setWidth(percent, Percent);
    QBrush brush = table.borderBrush();
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(Qt::black);
    table.setBorderBrush(brush);
    table.setBorder(0.4);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    const qreal left = 20 * 72 / 25.4;
    const qreal textWidth = pdf.pageSize().width() - 2 * left;
    // Two equal columns: the second starts in the middle of the table.
    const PdfProbe::Word second = findWord(pdf.pageWords(1), QStringLiteral("Cell01"));
    QVERIFY(!second.text.isEmpty());
    const qreal middle = left + textWidth * percent / 100 / 2;
    QVERIFY2(qAbs(second.box.left() - middle) < 6, qPrintable(QString::number(second.box.left() - middle)));
}

// The default border is thinner than a pixel of a screen-resolution printer.
void tst_KDReportsAutoTableElement::defaultBorderIsDrawn()
{
    const auto model = makeModel();
    Report report;
    report.addElement(AutoTableElement(model.get()));

    const PdfProbe pdf = print(report);
    const PdfProbe::Word cell = findWord(pdf.pageWords(1), QStringLiteral("RowOne"));
    QVERIFY(!cell.text.isEmpty());
    const QImage page = pdf.renderPage(1, 72);
    const int y = qRound(cell.box.center().y());
    int darkest = 255;
    for (int x = qFloor(cell.box.left()) - 6; x < qFloor(cell.box.left()); ++x)
        darkest = qMin(darkest, qGray(page.pixel(x, y)));
    QVERIFY2(darkest < 200, qPrintable(QString::number(darkest)));
}

void tst_KDReportsAutoTableElement::cellFormats()
{
    QStandardItemModel model(1, 2);
    auto *plain = new QStandardItem(QStringLiteral("Plain"));
    model.setItem(0, 0, plain);
    auto *formatted = new QStandardItem(QStringLiteral("Formatted"));
    formatted->setBackground(QColor(Qt::yellow));
    QFont big;
    big.setPointSize(20);
    formatted->setFont(big);
    formatted->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model.setItem(0, 1, formatted);
    AutoTableElement table(&model);
    table.setHorizontalHeaderVisible(false);
    table.setVerticalHeaderVisible(false);
    table.setWidth(100, Percent);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    const QList<PdfProbe::Word> words = pdf.pageWords(1);
    const PdfProbe::Word plainWord = findWord(words, QStringLiteral("Plain"));
    const PdfProbe::Word formattedWord = findWord(words, QStringLiteral("Formatted"));
    QVERIFY(!plainWord.text.isEmpty() && !formattedWord.text.isEmpty());
    QVERIFY(formattedWord.box.height() > 1.5 * plainWord.box.height());
    const qreal rightEdge = pdf.pageSize().width() - 20 * 72 / 25.4;
    QVERIFY2(rightEdge - formattedWord.box.right() < 8, qPrintable(QString::number(formattedWord.box.right())));

    // At 72 dpi a pixel is a point: yellow behind the formatted cell, white behind the plain one.
    const QImage page = pdf.renderPage(1, 72);
    const QPoint besideFormatted = formattedWord.box.topLeft().toPoint() + QPoint(-10, 2);
    QVERIFY(isNear(page.pixelColor(besideFormatted), Qt::yellow));
    const QPoint besidePlain = plainWord.box.topRight().toPoint() + QPoint(10, 2);
    QVERIFY(isNear(page.pixelColor(besidePlain), Qt::white));
}

void tst_KDReportsAutoTableElement::decorations()
{
    QStandardItemModel model(3, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Swatch")));
    model.item(0, 0)->setData(QColor(Qt::red), Qt::DecorationRole);
    QPixmap iconPixmap(64, 64);
    iconPixmap.fill(Qt::green);
    model.setItem(1, 0, new QStandardItem(QIcon(iconPixmap), QStringLiteral("Icon")));
    QPixmap wide(40, 20);
    wide.fill(Qt::blue);
    model.setItem(2, 0, new QStandardItem(QStringLiteral("Pixmap")));
    model.item(2, 0)->setData(wide, Qt::DecorationRole);
    AutoTableElement table(&model);
    table.setIconSize(QSize(16, 16));
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QVERIFY(pdf.pageText(1).contains(QStringLiteral("Swatch")));
    QList<QSize> sizes;
    for (const PdfProbe::Image &image : pdf.images())
        sizes << QSize(image.width, image.height);
    QCOMPARE(sizes, QList<QSize>({QSize(16, 16), QSize(16, 16), QSize(16, 8)}));
    const QStringList files = pdf.extractImages(m_dir->path());
    QCOMPARE(files.size(), 3);
    QVERIFY(isNear(QImage(files.at(0)).pixelColor(8, 8), Qt::red));
    QVERIFY(isNear(QImage(files.at(1)).pixelColor(8, 8), Qt::green));
    QVERIFY(isNear(QImage(files.at(2)).pixelColor(8, 4), Qt::blue));
}

void tst_KDReportsAutoTableElement::longTableRepeatsItsHeader()
{
    QStandardItemModel model(150, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Column")});
    for (int row = 0; row < 150; ++row)
        model.setItem(row, 0, new QStandardItem(QStringLiteral("Row%1").arg(row)));
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QVERIFY(pdf.pageCount() > 1);
    for (int page = 1; page <= pdf.pageCount(); ++page)
        QVERIFY(pdf.pageText(page).contains(QStringLiteral("Column")));
    QVERIFY(pdf.pageText(pdf.pageCount()).contains(QStringLiteral("Row149")));
}

// Rows of three lines next to a vertically centred one, in a table that starts
// mid-page: no row is cut at a page end, and on every further page all rows lie
// below the repeated header.
void tst_KDReportsAutoTableElement::rowsKeptWholeBelowRepeatedHeader()
{
    QStandardItemModel model(40, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("HeadLines"), QStringLiteral("HeadMiddle")});
    for (int row = 0; row < 40; ++row) {
        model.setItem(row, 0, new QStandardItem(QStringLiteral("Up%1\nMid%1\nDown%1").arg(row)));
        model.setItem(row, 1, new QStandardItem(QStringLiteral("Centre%1").arg(row)));
    }
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    Report report;
    report.addElement(filler(120));
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QVERIFY(pdf.pageCount() >= 3);
    const QMultiHash<QString, int> words = wordsByPage(pdf);
    for (int row = 0; row < 40; ++row) {
        const QList<int> pages = words.values(QStringLiteral("Up%1").arg(row));
        QCOMPARE(pages.size(), 1);
        for (const char *part : {"Mid%1", "Down%1", "Centre%1"}) {
            const QString word = QString::fromLatin1(part).arg(row);
            QVERIFY2(words.values(word) == pages, qPrintable(word));
        }
    }
    for (int page = 2; page <= pdf.pageCount(); ++page) {
        const QList<PdfProbe::Word> onPage = pdf.pageWords(page);
        const PdfProbe::Word head = findWord(onPage, QStringLiteral("HeadLines"));
        QVERIFY2(!head.text.isEmpty(), qPrintable(QString::number(page)));
        for (const PdfProbe::Word &word : onPage) {
            if (!word.text.startsWith(QLatin1String("Head")))
                QVERIFY2(word.box.top() > head.box.bottom(), qPrintable(word.text));
        }
    }
}

// A paragraph just before a table goes to the page of its first rows.
void tst_KDReportsAutoTableElement::headingStaysWithItsTable()
{
    QStandardItemModel model(5, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Column")});
    for (int row = 0; row < 5; ++row)
        model.setItem(row, 0, new QStandardItem(QStringLiteral("Row%1").arg(row)));
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    Report report;
    report.addElement(TextElement(QStringLiteral("Before")));
    report.addElement(filler(16));
    report.addElement(TextElement(QStringLiteral("Heading")));
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QCOMPARE(pdf.pageCount(), 2);
    const QMultiHash<QString, int> words = wordsByPage(pdf);
    QCOMPARE(words.values(QStringLiteral("Before")), QList<int>({1}));
    QCOMPARE(words.values(QStringLiteral("Heading")), QList<int>({2}));
    QCOMPARE(words.values(QStringLiteral("Row0")), QList<int>({2}));
}

// A narrow column next to a long text keeps its words whole; a file name breaks
// only after "_", "-" or ".".
void tst_KDReportsAutoTableElement::wordsBreakAtBoundariesOnly()
{
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Operator"), QStringLiteral("Remarks")});
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Manufacturer")));
    model.setItem(1, 0, new QStandardItem(QStringLiteral("generator00_commutator-side.tvr")));
    QStringList sentence;
    for (int i = 0; i < 20; ++i)
        sentence << QStringLiteral("remark%1").arg(i);
    model.setItem(0, 1, new QStandardItem(sentence.join(' ')));
    model.setItem(1, 1, new QStandardItem(sentence.join(' ')));
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    table.setWidth(50);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    const QString text = pdf.pageText(1);
    const QStringList found = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : QStringList{"Operator", "Remarks", "Manufacturer"} + sentence)
        QVERIFY2(found.contains(word), qPrintable(word + '\n' + text.left(3000)));
    // The file name's pieces, in order, each whole.
    const QStringList name = {"generator00_", "commutator-", "side.", "tvr"};
    QString joined;
    for (const QString &word : found) {
        if (word.startsWith(QLatin1String("remark")))
            continue; // the other column, on the same lines
        if (!joined.isEmpty() || word.startsWith(QLatin1String("generator"))) {
            if (joined.size() >= name.join(QString()).size())
                break;
            joined += word;
            QVERIFY2(word.endsWith('_') || word.endsWith('-') || word.endsWith('.') || word.endsWith(QLatin1String("tvr")),
                     qPrintable(word));
        }
    }
    QCOMPARE(joined, name.join(QString()));
    QVERIFY(!text.contains(QChar(0x200B)));
}

void tst_KDReportsAutoTableElement::wideTableSplits_data()
{
    QTest::addColumn<int>("group");
    QTest::newRow("single columns") << 1;
    QTest::newRow("pairs") << 2;
}

// Columns that cannot hold their words at the page's width print as consecutive
// tables, each repeating the row headers, the columns in their order and a group
// never torn apart.
void tst_KDReportsAutoTableElement::wideTableSplits()
{
    QFETCH(int, group);
    const int columns = 12;
    QStandardItemModel model(2, columns);
    QStringList headers;
    for (int column = 0; column < columns; ++column)
        headers << QStringLiteral("Measurement%1").arg(column, 2, 10, QLatin1Char('0'));
    model.setHorizontalHeaderLabels(headers);
    model.setVerticalHeaderLabels({QStringLiteral("Company"), QStringLiteral("Operator")});
    for (int column = 0; column < columns; ++column) {
        model.setItem(0, column, new QStandardItem(QStringLiteral("Kessawerk%1").arg(column)));
        model.setItem(1, column, new QStandardItem(QStringLiteral("Engineer%1").arg(column)));
    }
    AutoTableElement table(&model);
    table.setColumnGroupSize(group);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QCOMPARE(pdf.pageCount(), 1);
    const QString text = pdf.pageText(1);
    const int parts = text.count(QStringLiteral("Company"));
    QVERIFY2(parts >= 2, qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Operator")), parts);
    // Each part's header line holds its columns in order; all lines together hold all.
    QStringList seen;
    for (const QString &line : text.split('\n')) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || !words.first().startsWith(QLatin1String("Measurement")))
            continue;
        QVERIFY2(words.size() % group == 0, qPrintable(line));
        seen += words;
    }
    QCOMPARE(seen, headers);
    for (int column = 0; column < columns; ++column) {
        QVERIFY(text.contains(QStringLiteral("Kessawerk%1").arg(column)));
        QVERIFY(text.contains(QStringLiteral("Engineer%1").arg(column)));
    }
}

void tst_KDReportsAutoTableElement::softHyphensOnlyWhereNeeded_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("hyphenated");
    QTest::addColumn<bool>("split");
    QTest::newRow("fits with words whole") << 3 << false << false;
    QTest::newRow("fits broken at the soft hyphens") << 4 << true << false;
    QTest::newRow("too wide either way") << 7 << false << true;
}

// A header word's soft hyphen is a break point only where the table would not fit
// the page with its words whole; a table that does not fit even so splits with its
// words whole.
void tst_KDReportsAutoTableElement::softHyphensOnlyWhereNeeded()
{
    QFETCH(int, columns);
    QFETCH(bool, hyphenated);
    QFETCH(bool, split);
    QStandardItemModel model(1, columns);
    QStringList headers;
    for (int column = 0; column < columns; ++column)
        headers << QStringLiteral("Schleifring\u00ADläufer%1").arg(column);
    model.setHorizontalHeaderLabels(headers);
    model.setVerticalHeaderLabels({QStringLiteral("Company")});
    for (int column = 0; column < columns; ++column)
        model.setItem(0, column, new QStandardItem(QString::number(column)));
    AutoTableElement table(&model);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    const QString text = pdf.pageText(1);
    QCOMPARE(text.count(QStringLiteral("Company")) > 1, split);
    QVERIFY2(!text.contains(QChar(0x00AD)), qPrintable(text));
    // Each header whole, or broken at its soft hyphen with a hyphen shown.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int broken = 0;
    for (int column = 0; column < columns; ++column) {
        const QString end = QStringLiteral("läufer%1").arg(column);
        if (words.contains(QStringLiteral("Schleifring") + end))
            continue;
        QVERIFY2(words.contains(end), qPrintable(text));
        ++broken;
    }
    QCOMPARE(words.count(QStringLiteral("Schleifring-")), broken);
    QVERIFY2(hyphenated == (broken > 0), qPrintable(text));
}

void tst_KDReportsAutoTableElement::rowNamesAndNumbersStayWhole_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("three value columns") << 3;
}

// A table that fits only with words broken at their soft hyphens breaks its
// column headers first and the names of its rows last, though a name would gain
// most; and every column gets what its words need, so that Qt does not break a
// number such as "0.00" after its point.
void tst_KDReportsAutoTableElement::rowNamesAndNumbersStayWhole()
{
    QFETCH(int, columns);
    const QStringList names{QStringLiteral("Lamellenhöhen\u00ADunterschied"), QStringLiteral("Rundlaufab\u00ADweichung")};
    QStandardItemModel model(2, columns + 1);
    QStringList headers{QStringLiteral("Name")};
    for (int column = 0; column < columns; ++column)
        headers << QStringLiteral("Schleifring\u00ADläufer%1").arg(column);
    model.setHorizontalHeaderLabels(headers);
    for (int row = 0; row < 2; ++row) {
        model.setItem(row, 0, new QStandardItem(names.at(row)));
        for (int column = 1; column <= columns; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("0.00")));
    }
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    table.setRowNameColumns(1);
    Report report;
    report.addElement(table);

    const QString text = print(report).pageText(1);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QVERIFY2(words.contains(QStringLiteral("Schleifring-")), qPrintable(text));
    for (const QString &name : names)
        QVERIFY2(words.contains(QString(name).remove(QChar(0x00AD))), qPrintable(text));
    QCOMPARE(words.count(QStringLiteral("0.00")), 2 * columns);
}

void tst_KDReportsAutoTableElement::splitPartsNameTheirRows_data()
{
    QTest::addColumn<int>("measurements");
    QTest::addColumn<bool>("split");
    QTest::newRow("too wide: parts") << 12 << true;
    QTest::newRow("fits: one table as before") << 2 << false;
}

// Every part of a split table repeats the column that names its rows and holds
// only the rows one of its columns has; a table that fits keeps every row.
void tst_KDReportsAutoTableElement::splitPartsNameTheirRows()
{
    QFETCH(int, measurements);
    QFETCH(bool, split);
    const int rows = 20;
    QStandardItemModel model(rows, measurements + 1);
    QStringList headers{QStringLiteral("Bars")};
    for (int column = 1; column <= measurements; ++column)
        headers << QStringLiteral("Measurement%1").arg(column, 2, 10, QLatin1Char('0'));
    model.setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows; ++row) {
        model.setItem(row, 0, new QStandardItem(QStringLiteral("Bar%1").arg(row)));
        // The first measurement has 15 bars, the others 5; no row past 15 holds a value.
        for (int column = 1; column <= measurements; ++column) {
            if (row < (column == 1 ? 15 : 5))
                model.setItem(row, column, new QStandardItem(QString::number(row * column)));
        }
    }
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    table.setRowNameColumns(1);
    table.setPartsSkipEmptyRows(true);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QCOMPARE(pdf.pageCount(), 1);
    const QString text = pdf.pageText(1);
    kessaSaveScreenshot(pdf.renderPage(1, 72), QStringLiteral("split-parts-%1.png").arg(measurements));
    const int parts = text.count(QRegularExpression(QStringLiteral("^[ \\t]*Bars\\b"), QRegularExpression::MultilineOption));
    QVERIFY2(split ? parts >= 2 : parts == 1, qPrintable(text));
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bBar4\\b"))), parts);
    // The later parts' rows: the five their measurements have.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bBar5\\b"))), 1);
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bBar14\\b"))), 1);
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\bBar19\\b"))), split ? 0 : 1);
}

void tst_KDReportsAutoTableElement::pagesEndAtTheirLastWholeRow_data()
{
    QTest::addColumn<qreal>("border"); // millimetres; 0 keeps the default
    QTest::addColumn<bool>("header");
    QTest::addColumn<qreal>("freeAbove"); // millimetres the filler leaves for the table's first page
    QTest::newRow("default border, header row") << 0.0 << true << 257.0;
    QTest::newRow("framed, header row, mid-page") << 0.4 << true << 120.0;
    QTest::newRow("framed, no header") << 0.4 << false << 90.0;
}

// Every page of a long table ends with the last row that fits: a page cut short
// leaves room for the next row, and nothing of the row that moved on (its cell
// borders) is drawn below the last whole row.
void tst_KDReportsAutoTableElement::pagesEndAtTheirLastWholeRow()
{
    QFETCH(qreal, border);
    QFETCH(bool, header);
    QFETCH(qreal, freeAbove);
    QStandardItemModel model(160, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Bar"), QStringLiteral("First"), QStringLiteral("Second")});
    for (int row = 0; row < 160; ++row) {
        model.setItem(row, 0, new QStandardItem(QString::number(row)));
        model.setItem(row, 1, new QStandardItem(QString::number(row * 7)));
        model.setItem(row, 2, new QStandardItem(QStringLiteral("Value%1").arg(row)));
    }
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    table.setHorizontalHeaderVisible(header);
    table.setWidth(60);
    if (border > 0) {
        table.setBorderBrush(QBrush(Qt::black));
        table.setBorder(border);
    }
    Report report;
    if (freeAbove < 257)
        report.addElement(filler(freeAbove));
    report.addElement(table);

    const PdfProbe pdf = print(report);
    QVERIFY(pdf.pageCount() >= 3);
    constexpr int kDpi = 144;
    const qreal pixelsPerMm = kDpi / 25.4;
    for (int page = 1; page < pdf.pageCount(); ++page) {
        const QString where = QStringLiteral("page %1").arg(page);
        const QImage image = pdf.renderPage(page, kDpi);
        const int bodyBottom = qFloor(image.height() - 20 * pixelsPerMm);
        kessaSaveScreenshot(image, QStringLiteral("table-page-end-%1-%2.png").arg(QTest::currentDataTag()).arg(page));
        // The table's rules span 60 % of the 170 mm text width; the filler is wider.
        QVector<int> rules = ruleRows(image, int(0.5 * 170 * pixelsPerMm));
        rules.erase(std::remove_if(rules.begin(), rules.end(),
                                   [&](int y) { return page == 1 && y < 20 * pixelsPerMm + (257 - freeAbove) * pixelsPerMm; }),
                    rules.end());
        QVERIFY2(rules.size() > 4, qPrintable(where));
        // A rule is a pixel or two thick: one row per group of touching rows.
        QVector<int> lines;
        for (int y : rules) {
            if (lines.isEmpty() || y > lines.last() + 2)
                lines << y;
            else
                lines.last() = y;
        }
        QVector<int> pitches;
        for (int i = 1; i < lines.size(); ++i)
            pitches << lines.at(i) - lines.at(i - 1);
        std::sort(pitches.begin(), pitches.end());
        const int pitch = pitches.at(pitches.size() / 2);
        const int last = lines.last();
        QVERIFY2(last + pitch > bodyBottom, qPrintable(where + QStringLiteral(": room for another row of %1 px below %2, the body ends at %3").arg(pitch).arg(last).arg(bodyBottom)));
        // Two pixels for the rule's own lower edge, which the rows above miss.
        const int ink = lowestInk(image);
        QVERIFY2(ink <= last + 2, qPrintable(where + QStringLiteral(": ink at %1 below the last rule at %2").arg(ink).arg(last)));
    }
}

// The line breaker takes the "/" of a unit for a break point: in a narrow column a
// value and its unit still read on one line, and no word ends in "/".
void tst_KDReportsAutoTableElement::unitsStayWithTheirValues()
{
    const int columns = 16;
    QStandardItemModel model(1, columns);
    for (int column = 0; column < columns; column += 2) {
        model.setItem(0, column, new QStandardItem(QStringLiteral("Overspeed")));
        model.setItem(0, column + 1, new QStandardItem(QStringLiteral("%1 inch/sec (2 - 3)").arg(1210 + column)));
    }
    AutoTableElement table(&model);
    table.setVerticalHeaderVisible(false);
    table.setHorizontalHeaderVisible(false);
    table.setColumnGroupSize(2);
    table.setWidth(100);
    Report report;
    report.addElement(table);

    const PdfProbe pdf = print(report);
    const QString text = pdf.pageText(1);
    for (const PdfProbe::Word &word : pdf.pageWords(1))
        QVERIFY2(!word.text.endsWith('/'), qPrintable(word.text + '\n' + text));
    for (int column = 0; column < columns; column += 2)
        QVERIFY2(text.contains(QStringLiteral("%1 inch/sec").arg(1210 + column)), qPrintable(text));
}

KESSA_TEST_MAIN(tst_KDReportsAutoTableElement)
#include "tst_kdreportsautotableelement.moc"
