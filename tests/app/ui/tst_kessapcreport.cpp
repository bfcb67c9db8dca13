/*
 * Drives a printer dialog the way a user would, prints to a PDF in a temporary directory and
 * checks the text, images and drawn lines read back from it. A test normally calls plot() to write
 * measurement files, load them and select their rows, then choose() or printEveryItem() to pick
 * the report's parts, and print() to click through the modal print dialog. Expected words mostly
 * come from the same kinds of table models the program uses, so they follow language and units.
 * Unit system, date locale, translator and application font are global to the process, which is
 * why init(), cleanup() or a scope guard puts them back. The translator has to be installed before
 * parts are chosen, because that step replaces the dialog.
 */
#include "kessapcprinterdialog.h"
#include "plotlistfixture.h"

#include "kessapcactionprovider.h"
#include "kessameasurementinfomodel.h"
#include "kessameasurementvaluesmodel.h"
#include "kessapcalarmprintermodel.h"
#include "kessapcdataprovider.h"
#include "kessapcdatetime.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "kessapclinearplot.h"
#include "kessapcpolarplot.h"
#include "kessapcprinterpreviewdialog.h"
#include "kessapcwidgetprovider.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "pdfprobe.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {
// The summary test expects this number in the printed text ("24 bars", "24 Lamellen"), so its data
// rows must change together with it.
constexpr int kBars = 24;
// Passed to plot() as firstBars by the tests on long reports: measurement 0 then has rows 0 to 89,
// the others only rows 0 to 23.
constexpr int kFirstBars = 90;
} // namespace

// The printed report of the printer dialog, read back from the PDF it prints.
class tst_KessaPcReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, so every row starts with an empty
    // store, a new dialog and metric units.
    void init();
    void cleanup();
    void allParts_data();
    void allParts();
    void tableWidths_data();
    void tableWidths();
    void headerFields();
    void onlyAlarmsHasNoBreak();
    void alarmFreePrintsOneDashRow();
    void noSelectedRowPrintsNothing();
    void previewPrintBuildsAnew();
    void waitCursorWhileBuilding();
    void readableReport_data();
    void readableReport();
    void legendTables_data();
    void legendTables();
    void unitsDoNotWidenTheLegend();
    void unitsStayWhole_data();
    void unitsStayWhole();
    void valuesHeaderWordsWhole_data();
    void valuesHeaderWordsWhole();
    void summaryInTheProgramsLanguage_data();
    void summaryInTheProgramsLanguage();

private:
    // names must contain %1, which takes the measurement's index; without it the files would
    // overwrite each other. firstBars applies to measurement 0 alone.
    void plot(int count, bool withAlarms = true, const QString &names = QStringLiteral("m%1.tvr"),
              int firstBars = kBars, const QString &machine = QStringLiteral("Machine"));
    // Takes the texts as the report list shows them, so under the German translation the caller
    // passes translated names.
    void choose(const QStringList &parts);
    // Installs the German translation (removed at cleanup) and German dates, and
    // makes the dialog again under them.
    bool printInGerman();
    // Prints through the real print dialog, accepted; returns the PDF's path.
    QString print();
    QString printEveryItem(bool landscape);
    QSize expectedImageSize(bool landscape) const;

    // Holds the measurement files and the printed PDF, and deletes them when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTranslator> m_german;
    std::unique_ptr<KessaPCActionProvider> m_actions;
    // Later members are built from pointers to earlier ones, so creation runs down this list and
    // cleanup() releases the dialog first.
    std::unique_ptr<KessaPCDataProvider> m_data;
    std::unique_ptr<KessaPCWidgetProvider> m_provider;
    std::unique_ptr<KessaPCLinearPlot> m_chart;
    std::unique_ptr<KessaPCPolarPlot> m_radial;
    std::unique_ptr<KessaPcPrinterDialog> m_dialog;
    // Filled by print() once the print dialog is accepted, in device pixels; expectedImageSize()
    // means something only after that.
    QRect m_printedPage;
};

namespace {

// The first commutator may have more bars and VTIR values than the others, so that
// a split table's later parts hold fewer rows than its first.
KessaMeasurement commutator(int index, bool withAlarms, int firstBars, const QString &machine)
{
    // The heights step through seven values from 1000 to 1240. For index 0 the factor is 3, so
    // bars 0, 1, 2, 3 give 1000, 1120, 1240, 1080. For index 4 the factor is 7 and the remainder
    // is always 0, so that commutator is flat at 1000.
    QVector<int> bars;
    const int count = index == 0 ? firstBars : kBars;
    for (int i = 0; i < count; ++i)
        bars.append(1000 + 40 * ((i * (index + 3)) % 7));
    KessaMeasurement m = fixture::commutator(bars, machine);
    m.userDetails.company = QStringLiteral("Company Kessawerk");
    m.userDetails.operatorName = QStringLiteral("Operator Lindqvist");
    m.machineDetails.manufacturer = QStringLiteral("Generatorenbau");
    // One day and one second apart per measurement: index 2 gives 3 March 2026, 10:15:02.
    // readableReport() computes the same dates again to look for them, so both places must stay in
    // step. An index above 30 would leave March and make the date invalid.
    m.date = QDateTime(QDate(2026, 3, 1 + index), QTime(10, 15, index));
    m.commutatorDetails.vtirEnabled = true;
    m.commutatorDetails.vtirSpan = 3;
    m.getVtirData()->data = {11, 12, 13};
    // Only measurement 0 gets more than the three values above: i runs from 3 to firstBars - 1, so
    // 90 bars end with 90 values. They cycle from 10 to 18, for example 13 at i = 3 and 10 at i =
    // 9.
    for (int i = 3; index == 0 && i < firstBars; ++i)
        m.getVtirData()->data.append(10 + i % 9);
    // A single alarm per measurement with its own value, 700 for the first and 701 for the second,
    // so a printed value can be traced to its measurement.
    if (withAlarms) {
        KessaInfoItem item;
        item.type = KessaInfoItem::TYPE_OVERSPEED;
        item.position = 2;
        item.length = 1;
        item.value = 700 + index;
        m.getErrorData()->data.append(item);
    }
    return m;
}

// The width limit drops small pictures such as the legend's colour swatches and icons, so that
// tests can count the charts and compare their sizes.
QList<PdfProbe::Image> chartImages(const PdfProbe &pdf)
{
    QList<PdfProbe::Image> large;
    for (const PdfProbe::Image &image : pdf.images()) {
        if (image.width > 100)
            large.append(image);
    }
    return large;
}

// The longest run of dark pixels in each row of the image.
QVector<int> darkRuns(const QImage &page)
{
    // One byte per pixel lets the loop below compare brightness directly, whatever format the page
    // was rendered in.
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    QVector<int> runs(gray.height(), 0);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        int run = 0;
        for (int x = 0; x < gray.width(); ++x) {
            // A light pixel sets the run back to 0 and the maximum keeps the best run so far:
            // dark, dark, light, dark counts 1, 2, 0, 1 and gives 2. The limit of 160 lets thin
            // grey, antialiased lines count as dark. Text yields only short runs, a ruled line a
            // long one.
            run = line[x] < 160 ? run + 1 : 0;
            runs[y] = qMax(runs[y], run);
        }
    }
    return runs;
}

// The width of the first table below the heading, as a share of the header's
// line, which spans the text width. At 72 dpi a pixel is a point.
double tableShare(const PdfProbe &pdf, int page, const QString &heading)
{
    // Rendering at 72 dpi makes image rows and word boxes share one scale, so the two can be
    // compared without conversion.
    const QImage image = pdf.renderPage(page, 72);
    const QVector<int> runs = darkRuns(image);
    int line = 0;
    int y = 0;
    // Finds the first row with a dark run wider than half the page and keeps its length. The
    // increment runs once more before the condition ends the loop, so y stands just below the
    // header's line.
    for (; y < runs.size() && line == 0; ++y)
        line = runs[y] > image.width() / 2 ? runs[y] : 0;
    double below = 0;
    for (const PdfProbe::Word &word : pdf.pageWords(page)) {
        // The heading must lie below the header's line, so that the same word in the page header
        // is not taken for it.
        if (word.text == heading && word.box.top() > y) {
            below = word.box.bottom();
            break;
        }
    }
    for (y = int(below) + 1; y < runs.size(); ++y) {
        // An eighth of the page is longer than a run inside printed text, yet shorter than the
        // narrowest table tested, which takes a third of the text width. The first such row is the
        // table's top border.
        if (runs[y] > image.width() / 8)
            return double(runs[y]) / line;
    }
    return 0;
}

// Returns -1 when the word is absent, so an order check needs to know beforehand that both words
// are there.
int indexIn(const QString &text, const QString &word, int from = 0)
{
    return text.indexOf(word, from);
}

} // namespace

void tst_KessaPcReport::init()
{
    // The unit system is a shared instance and several tests switch it to imperial, so each test
    // starts by setting it back.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_dir.reset(new QTemporaryDir);
    m_actions.reset(new KessaPCActionProvider);
    m_data.reset(new KessaPCDataProvider(m_actions.get()));
    m_provider.reset(new KessaPCWidgetProvider(m_data.get(), m_actions.get()));
    // The provider creates the plots, but this fixture owns them; the provider is then handed
    // plain pointers to use.
    m_chart.reset(m_provider->createLinearPlot());
    m_radial.reset(m_provider->createPolarPlot());
    m_provider->setLinearPlot(m_chart.get());
    m_provider->setPolarPlot(m_radial.get());
    // Built last, because its constructor takes the data provider, the widget provider and the
    // selection model.
    m_dialog.reset(new KessaPcPrinterDialog(m_data.get(), m_provider.get(), m_data->getPlotListSelectionModel()));
}

void tst_KessaPcReport::cleanup()
{
    // Only set after printInGerman(). The application holds a plain pointer to the translator, so
    // it is taken out before being deleted.
    if (m_german) {
        QCoreApplication::removeTranslator(m_german.get());
        m_german.reset();
    }
    // The date locale outlives the fixture's objects; without this the next test would print
    // German dates.
    KessaPCDateTime::setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The dialog goes first, since it was given pointers to the data, the provider and the
    // selection model released below.
    m_dialog.reset();
    // The measurements are taken out while the plots and the providers still exist.
    m_data->getSelectedMeasurementsStore()->clearAllMeasurements();
    m_chart.reset();
    m_radial.reset();
    m_provider.reset();
    m_data.reset();
    m_actions.reset();
    m_dir.reset();
}

void tst_KessaPcReport::plot(int count, bool withAlarms, const QString &names, int firstBars, const QString &machine)
{
    QAbstractItemModel *model = m_data->getPlotListModel();
    QItemSelectionModel *selection = m_data->getPlotListSelectionModel();
    for (int i = 0; i < count; ++i) {
        // With the default pattern "m%1.tvr" this gives m0.tvr, m1.tvr and so on, the names the
        // tests look for in the print.
        const QString name = names.arg(i);
        const QString path = m_dir->filePath(name);
        QVERIFY(fixture::write(commutator(i, withAlarms, firstBars, machine), path));
        // Each measurement is written to a file and read back, so the report works on data as a
        // reader delivers it and not on the structure built in memory.
        KessaMeasurementProtoBufReader reader(path);
        auto pc = QSharedPointer<KessaPCMeasurement>::create(reader.readMeasurementFile()->measurement);
        // Name and path are set by hand here, and the name is what the tables print for the
        // measurement.
        pc->fileName = name;
        pc->filePath = path;
        m_data->getSelectedMeasurementsStore()->addMeasurement(pc);
    }
    // The model must hold exactly the new rows, so plot() can be called only once per test, on an
    // empty store.
    QCOMPARE(model->rowCount(), count);
    for (int row = 0; row < count; ++row)
        selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate makes the first row current without touching the selection just built.
    selection->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
}

bool tst_KessaPcReport::printInGerman()
{
    m_german.reset(new QTranslator);
    // The directory comes from the environment. A failed load returns false before anything is
    // installed, and callers wrap the call in QVERIFY to stop there.
    if (!m_german->load(QStringLiteral("kessa14-pc_de"), qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")))
        return false;
    QCoreApplication::installTranslator(m_german.get());
    KessaPCDateTime::setLocale(QLocale(QLocale::German, QLocale::Germany));
    // A new dialog loses what was chosen in the old one, so choose(), the orientation and the
    // printer settings must come after this call.
    m_dialog.reset(new KessaPcPrinterDialog(m_data.get(), m_provider.get(), m_data->getPlotListSelectionModel()));
    return true;
}

void tst_KessaPcReport::choose(const QStringList &parts)
{
    QListWidget *list = m_dialog->findChild<QListWidget *>(QStringLiteral("reportList"));
    // Clears whatever was selected before, so that only the named parts are printed.
    list->clearSelection();
    // Each name must be in the list, as first() needs a match. "VTIR" is there only after the
    // dialog has been shown, which printEveryItem() takes care of.
    for (const QString &part : parts)
        list->findItems(part, Qt::MatchExactly).first()->setSelected(true);
}

QString tst_KessaPcReport::print()
{
    const QString pdf = m_dir->filePath(QStringLiteral("report.pdf"));
    // Removes an earlier result, so that a print that writes nothing cannot be mistaken for a good
    // one.
    QFile::remove(pdf);
    m_dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    m_dialog->printer()->setOutputFileName(pdf);
    // Has to exist before the click: the print dialog is modal and blocks inside click() until
    // this handler answers it.
    ModalDialogAnswerer answerer([this](QWidget *d) {
        if (auto *printDialog = qobject_cast<QPrintDialog *>(d)) {
            printDialog->accept();
            // The page as the report is built on it: the print dialog has applied its choices.
            m_printedPage = m_dialog->printer()->pageRect(QPrinter::DevicePixel).toRect();
        }
    });
    // Returns when the dialogs are answered and the report is printed, so the caller can open the
    // PDF at once.
    m_dialog->findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    return pdf;
}

// Every item of the report, the VTIR item included, in the given orientation.
QString tst_KessaPcReport::printEveryItem(bool landscape)
{
    {
        // The surrounding braces end this handler before print() installs its own; if it lived on,
        // it would reject the print dialog.
        ModalDialogAnswerer closer([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        m_dialog->exec(); // offers the VTIR item
    }
    QStringList items;
    // The names are translated in the dialog's own context, so the same list works in English and
    // in German.
    for (const char *item : {"Info", "Alarms", "Chart", "Radial", "Values", "VTIR"})
        items << QCoreApplication::translate("KessaPcPrinterDialog", item);
    // Chosen only now, because the list holds the VTIR item only after the dialog was shown above.
    choose(items);
    m_dialog->findChild<QRadioButton *>(landscape ? "landscapeButton" : "portraitButton")->setChecked(true);
    return print();
}

QSize tst_KessaPcReport::expectedImageSize(bool landscape) const
{
    const QRect &page = m_printedPage;
    // A chart takes the full page width and 0.7 of the height in portrait, 0.6 in landscape. The
    // product is cut, not rounded: a height of 1001 gives 600 in landscape. Needs the page that
    // print() recorded.
    return QSize(page.width(), int(page.height() * (landscape ? 0.6 : 0.7)));
}

void tst_KessaPcReport::allParts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("landscape");
    // The counts stop at four, the most for which this test expects the summary in one table;
    // readableReport() covers ten.
    QTest::newRow("one, portrait") << 1 << false;
    QTest::newRow("three, portrait") << 3 << false;
    QTest::newRow("four, landscape") << 4 << true;
}

void tst_KessaPcReport::allParts()
{
    QFETCH(int, count);
    QFETCH(bool, landscape);
    plot(count);
    const PdfProbe pdf(printEveryItem(landscape));

    const int pages = pdf.pageCount();
    QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    QStringList sections;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdf.pageText(page);
        QVERIFY2(text.contains(QStringLiteral("Measurement Report")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page %1 / %2").arg(page).arg(pages)), qPrintable(text));
        for (const char *heading : {"Summary", "Alarms", "Values", "VTIR"}) {
            // Matches a heading only where it stands alone on a line, so the "Alarms" column title
            // within a legend's header row is not counted. The multiline option lets ^ and $ work
            // at each line instead of only at the ends of the page's text.
            if (QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(heading),
                                   QRegularExpression::MultilineOption)
                    .match(text)
                    .hasMatch())
                sections << QStringLiteral("%1@%2").arg(heading).arg(page);
        }
    }
    // Nothing precedes the summary, so it starts on the first page.
    QCOMPARE(sections.first(), QStringLiteral("Summary@1"));
    QCOMPARE(sections.at(1), QStringLiteral("Alarms@1"));
    // Each of the four headings appears alone exactly once in the whole report; one repeated on a
    // later page would add a fifth entry.
    QVERIFY2(sections.size() == 4, qPrintable(sections.join(' ')));
    const QString first = pdf.pageText(1);
    for (int i = 0; i < count; ++i)
        QVERIFY2(first.contains(QStringLiteral("m%1.tvr").arg(i)), qPrintable(first));
    // Both headings are known to be on page 1 from the checks above, so neither index is -1 here.
    QVERIFY(indexIn(first, "Summary") < indexIn(first, "Alarms"));
    // Up to four measurements the summary is one table, as it always was.
    QCOMPARE(first.count(QStringLiteral("Remarks")), 1);

    for (int page = 1; page <= pages; ++page)
        kessaSaveScreenshot(pdf.renderPage(page, 60), QStringLiteral("report-%1-page%2.png").arg(count).arg(page));
    const QList<PdfProbe::Image> images = chartImages(pdf);
    // One linear and one radial chart, however many measurements are printed.
    QCOMPARE(images.size(), 2);
    const QSize expected = expectedImageSize(landscape);
    for (const PdfProbe::Image &image : images)
        QCOMPARE(QSize(image.width, image.height), expected);
    // The chart opens the page after the summary; the radial chart the page after the chart's legend.
    QCOMPARE(images.at(0).page, 2);
    QVERIFY(images.at(1).page > images.at(0).page);
    // The page just before the radial chart names the last measurement, so the chart's legend is
    // finished before the radial chart begins.
    QVERIFY(pdf.pageText(images.at(1).page - 1).contains(QStringLiteral("m%1.tvr").arg(count - 1)));
}

void tst_KessaPcReport::tableWidths_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("summary");
    QTest::addColumn<double>("values");
    // A measurement adds a third of the text width to the values table: one gives 0.333, three
    // give 0.999, and a fourth no longer widens it. The summary takes half the width for one
    // measurement and the full width from three on.
    QTest::newRow("one") << 1 << 0.5 << 0.333;
    QTest::newRow("three") << 3 << 1.0 << 0.999;
    QTest::newRow("four") << 4 << 1.0 << 1.0;
}

void tst_KessaPcReport::tableWidths()
{
    QFETCH(int, count);
    QFETCH(double, summary);
    QFETCH(double, values);
    plot(count);
    // The part listed as "Info" prints under the heading "Summary", which is the word searched for
    // below.
    choose({"Info", "Values"});
    const PdfProbe pdf(print());
    const double summaryShare = tableShare(pdf, 1, QStringLiteral("Summary"));
    const double valuesShare = tableShare(pdf, 2, QStringLiteral("Values"));
    QVERIFY2(qAbs(summaryShare - summary) < 0.02, qPrintable(QString::number(summaryShare)));
    // The tolerance of 0.02 absorbs line widths and the rounding to whole pixels at 72 dpi.
    QVERIFY2(qAbs(valuesShare - values) < 0.02, qPrintable(QString::number(valuesShare)));
}

void tst_KessaPcReport::headerFields()
{
    plot(1);
    choose({"Values"});
    // With the title off, the first sub-heading moves up to the line that carries the page number.
    m_dialog->findChild<QCheckBox *>("titleCheck")->setChecked(false);
    m_dialog->findChild<QCheckBox *>("heading1Check")->setChecked(true);
    m_dialog->findChild<QLineEdit *>("heading1Text")->setText(QStringLiteral("Sub One"));
    m_dialog->findChild<QCheckBox *>("heading2Check")->setChecked(true);
    m_dialog->findChild<QLineEdit *>("heading2Text")->setText(QStringLiteral("Sub Two"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    const PdfProbe pdf(print());
    QCOMPARE(pdf.pageCount(), 1);
    // Blank lines are dropped, so the indices below count printed lines: first sub-heading with
    // page number, second sub-heading, date, section heading.
    const QStringList lines = pdf.pageText(1).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!pdf.pageText(1).contains(QStringLiteral("Measurement Report")));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\s*Sub One\\s+Page 1 / 1\\s*$")).match(lines.at(0)).hasMatch(),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).trimmed() == QStringLiteral("Sub Two"), qPrintable(lines.at(1)));
    // Only the start is compared, because the time of printing follows the date on the same line.
    QVERIFY2(lines.at(2).trimmed().startsWith(today), qPrintable(lines.at(2)));
    QVERIFY2(lines.at(3).trimmed() == QStringLiteral("Values"), qPrintable(lines.at(3)));
}

void tst_KessaPcReport::onlyAlarmsHasNoBreak()
{
    plot(2);
    choose({"Alarms"});
    const PdfProbe pdf(print());
    // The alarms are the only part here, so a page break before them would show up as a second
    // page.
    QCOMPARE(pdf.pageCount(), 1);
    const QString text = pdf.pageText(1);
    QVERIFY2(text.contains(QStringLiteral("Alarms")) && text.contains(QStringLiteral("m1.tvr")), qPrintable(text));
    QVERIFY(chartImages(pdf).isEmpty());
}

void tst_KessaPcReport::alarmFreePrintsOneDashRow()
{
    // Without alarms the table has no values to show, and the checks below pin down what it prints
    // instead.
    plot(2, false);
    choose({"Alarms"});
    const QString text = PdfProbe(print()).pageText(1);
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    int names = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // Finds the table's header line, the one that names both measurements; the row to check is
        // the line after it.
        if (lines.at(i).contains(QStringLiteral("m0.tvr")) && lines.at(i).contains(QStringLiteral("m1.tvr")))
            names = i;
    }
    QVERIFY2(names >= 0, qPrintable(text));
    // Each measurement has two columns in this table, so two measurements give four dashes.
    QCOMPARE(lines.at(names + 1).split(' ', Qt::SkipEmptyParts), QStringList({"---", "---", "---", "---"}));
    // Counting over the whole page shows that there is no second row of dashes.
    QCOMPARE(text.count(QStringLiteral("---")), 4);
}

void tst_KessaPcReport::noSelectedRowPrintsNothing()
{
    plot(1);
    QItemSelectionModel *selection = m_data->getPlotListSelectionModel();
    selection->clearSelection();
    // The row stays current but is not selected, which tells apart a report that follows the
    // selection from one that follows the current row.
    selection->setCurrentIndex(m_data->getPlotListModel()->index(0, 0), QItemSelectionModel::NoUpdate);
    QVERIFY(!selection->hasSelection());
    const PdfProbe pdf(print());
    QCOMPARE(pdf.pageCount(), 1);
    // The PDF still has one page, but it is blank: not even the report's header is printed.
    QVERIFY(pdf.pageText(1).trimmed().isEmpty());
}

void tst_KessaPcReport::previewPrintBuildsAnew()
{
    plot(1);
    choose({"Values"});
    const QString pdf = m_dir->filePath(QStringLiteral("report.pdf"));
    m_dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    m_dialog->printer()->setOutputFileName(pdf);
    QStringList seen;
    // Called for each modal dialog in turn, first the preview and then the print dialog opened
    // from it; seen records their order.
    ModalDialogAnswerer answerer([&](QWidget *d) {
        seen << d->metaObject()->className();
        if (auto *preview = qobject_cast<KessaPcPrinterPreviewDialog *>(d)) {
            // Changed while the preview shows: the print must see it.
            m_dialog->findChild<QLineEdit *>("titleText")->setText(QStringLiteral("Changed Title"));
            // The click opens another modal dialog, so it is put off until the event loop runs and
            // this handler has returned. Using the preview as context drops the call if the
            // preview is gone by then.
            QTimer::singleShot(0, preview, [preview] {
                for (QAbstractButton *b : preview->findChildren<QPushButton *>()) {
                    // The button is found by its English text with the shortcut mark, so this
                    // works only while no translation is installed.
                    if (b->text() == QLatin1String("&Print"))
                        b->click();
                }
            });
        } else if (auto *printDialog = qobject_cast<QPrintDialog *>(d)) {
            printDialog->accept();
        }
    });
    m_dialog->findChild<QPushButton *>(QStringLiteral("previewButton"))->click();
    QCOMPARE(seen.first(), QStringLiteral("KessaPcPrinterPreviewDialog"));
    // Exactly two dialogs: the preview and one print dialog.
    QCOMPARE(seen.size(), 2);
    QVERIFY(PdfProbe(pdf).pageText(1).contains(QStringLiteral("Changed Title")));
}

namespace {

// Notes the override cursor whenever an event reaches a linear plot other than the
// on-screen one, which only a report being built makes.
class ReportPlotCursorProbe : public QObject
{
public:
    // Installed on the application object, so it sees events of the report's plots although the
    // test holds no pointer to them.
    explicit ReportPlotCursorProbe(QObject *onScreen) : m_onScreen(onScreen) { qApp->installEventFilter(this); }
    ~ReportPlotCursorProbe() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The on-screen plot is skipped because it gets events while no report is being built,
        // which would wrongly set idle.
        if (watched != m_onScreen && qobject_cast<KessaPCLinearPlot *>(watched)) {
            const QCursor *cursor = QApplication::overrideCursor();
            waited = waited || (cursor && cursor->shape() == Qt::WaitCursor);
            // Set only when there is no override cursor; one of another shape sets neither flag.
            // If no report plot receives an event, both stay false, and the test fails on waited.
            idle = idle || !cursor;
        }
        // The event is passed on, so watching does not change how the report is built.
        return QObject::eventFilter(watched, event);
    }

    bool waited = false; // some event came while the wait cursor showed
    bool idle = false;   // some event came without it

private:
    // Used only for comparison by address; the plot belongs to the test and outlives the probe.
    QObject *m_onScreen;
};

} // namespace

// A long report (shape samples in the values) is built and laid out for seconds
// while the window takes no input: the wait cursor shows meanwhile, and is gone
// again whenever a dialog asks the user something.
void tst_KessaPcReport::waitCursorWhileBuilding()
{
    plot(1);
    choose({"Chart"});
    m_dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    m_dialog->printer()->setOutputFileName(m_dir->filePath(QStringLiteral("report.pdf")));
    QStringList cursorsWhileAsking;
    ModalDialogAnswerer answerer([&](QWidget *d) {
        const QCursor *cursor = QApplication::overrideCursor();
        // Counts an override cursor of any shape, so "none" means that the user sees the normal
        // cursor in the dialog.
        cursorsWhileAsking << (cursor ? QStringLiteral("wait") : QStringLiteral("none"));
        // Rejecting the preview ends that round without a print dialog, so each button brings up
        // one dialog.
        if (auto *preview = qobject_cast<KessaPcPrinterPreviewDialog *>(d))
            preview->reject();
        else if (auto *printDialog = qobject_cast<QPrintDialog *>(d))
            printDialog->accept();
    });
    for (const char *button : {"previewButton", "printButton"}) {
        // A new probe for each button, so that a cursor seen during the preview cannot stand in
        // for one missing during the print.
        ReportPlotCursorProbe probe(m_chart.get());
        m_dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        QVERIFY2(probe.waited && !probe.idle, button);
        // The override cursor must be gone after the click; one left behind would stay for the
        // whole application.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    QCOMPARE(cursorsWhileAsking, QStringList({"none", "none"}));
}

namespace {

// Whether the word is on the pages whole, or a file name broken only after "_",
// "-" or "." into pieces that are.
bool foundWhole(const QString &word, const QSet<QString> &found)
{
    if (found.contains(word))
        return true;
    // Tries each possible break and checks the rest the same way. "gen00_comm.tvr" counts as whole
    // if "gen00_" and "comm.tvr" were both found. The bound i + 1 < size keeps the rest from being
    // empty, so a mark at the very end is not a break.
    for (int i = 0; i + 1 < word.size(); ++i) {
        const QChar c = word.at(i);
        if ((c == '_' || c == '-' || c == '.') && found.contains(word.left(i + 1))
            && foundWhole(word.mid(i + 1), found))
            return true;
    }
    return false;
}

QStringList wordsOf(const QVariant &value)
{
    // A date is turned into the program's short form first, because QVariant::toString() would
    // give the ISO form, which the report does not print.
    const QString text = value.userType() == QMetaType::QDateTime ? KessaPCDateTime::shortText(value.toDateTime())
                                                                   : value.toString();
    // Splits on runs of whitespace and drops empty pieces, so an empty cell adds no words.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The printed legend's marked header words: "Bemerkungen" -> "Bemer-kungen".
QHash<QString, QString> hyphenationPoints()
{
    const QString marked = QCoreApplication::translate("KessaPcPrinterDialog", "Measure-ment Ma-chine Re-marks");
    QHash<QString, QString> points;
    // The key is the plain word, the value the marked one, as in "Measurement" -> "Measure-ment".
    // Words without a mark are not in the table, and value() then returns an empty string. The
    // translator must be installed before this is called.
    for (const QString &word : marked.split(' ', Qt::SkipEmptyParts))
        points.insert(QString(word).remove('-'), word);
    return points;
}

QStringList tableWords(const QAbstractItemModel &model, bool rowTitles = false)
{
    QStringList words;
    for (int column = 0; column < model.columnCount(); ++column)
        words += wordsOf(model.headerData(column, Qt::Horizontal));
    for (int row = 0; row < model.rowCount(); ++row) {
        // Row titles are read only on request; the summary is the table whose titles stand at the
        // left of its rows.
        if (rowTitles)
            words += wordsOf(model.headerData(row, Qt::Vertical));
        for (int column = 0; column < model.columnCount(); ++column)
            words += wordsOf(model.index(row, column).data());
    }
    return words;
}

// The lines of a page's text, blanks made single.
QStringList pageLines(const PdfProbe &pdf, int page)
{
    QStringList lines;
    for (const QString &line : pdf.pageText(page).split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// Reads a bar table's pages [first, last] as one who looks up a value reads them:
// every row (a line of numbers) starts with its bar number, bars in order from 0
// in each part, every row holds a value beside its number, and every page holds
// rows. Returns what is wrong, or nothing; counts the table's parts.
QString readBarTable(const PdfProbe &pdf, int first, int last, int *parts)
{
    // Accepts "12", "-3" and "0.63", but not dates, times, dashes or the "/" of the page number,
    // so header lines are skipped. A decimal comma does not match either; the German case that
    // uses this changes only the dates.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    *parts = 0;
    // Kept across pages, so a part that runs on to the next page must continue with the next bar
    // number there.
    int previous = -1;
    for (int page = first; page <= last; ++page) {
        const QString where = QStringLiteral("page %1: ").arg(page);
        int rows = 0;
        for (const QString &line : pageLines(pdf, page)) {
            const QStringList cells = line.split(' ');
            if (!std::all_of(cells.cbegin(), cells.cend(), [](const QString &c) { return number.match(c).hasMatch(); }))
                continue;
            const int bar = cells.first().toInt();
            // Bar 0 opens a new part of a split table. For other rows the number must be one
            // higher than before: 0, 1, 2 followed by 4 is reported as a row without its bar
            // number.
            if (bar == 0)
                ++*parts;
            else if (bar != previous + 1)
                return where + QStringLiteral("a row without its bar number: ") + line;
            // Catches a part printed too long. When the 90-bar measurement is in another part,
            // rows 24 to 89 would hold nothing but the bar number.
            if (cells.size() < 2)
                return where + QStringLiteral("a row that none of the part's measurements has: ") + line;
            previous = bar;
            ++rows;
        }
        // A page on which no line was read as a row holds only headers, which this reports.
        if (rows == 0)
            return where + QStringLiteral("a header and no value");
    }
    return QString();
}

bool isColoured(const QColor &c)
{
    // Black, white and grey have no saturation, so text, borders and shading do not count; only
    // clearly coloured pixels such as a legend's swatches do.
    return c.hsvSaturation() > 100 && c.value() > 60;
}

} // namespace

void tst_KessaPcReport::readableReport_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("german");
    QTest::newRow("ten, portrait") << 10 << false << false;
    QTest::newRow("ten, landscape") << 10 << true << false;
    QTest::newRow("three, landscape") << 3 << true << false;
    // Only the date locale is German here, not the translation, so the headings are still looked
    // up in English.
    QTest::newRow("ten, portrait, German dates") << 10 << false << true;
}

// Every part, read page by page as an engineer reads it: rows whole below the
// repeated header, no empty page, headings with their tables, words whole, the
// wide summary split, and one date format.
void tst_KessaPcReport::readableReport()
{
    QFETCH(int, count);
    QFETCH(bool, landscape);
    QFETCH(bool, german);
    if (german)
        KessaPCDateTime::setLocale(QLocale(QLocale::German, QLocale::Germany));
    plot(count, true, QStringLiteral("gen0%1_comm.tvr"), kFirstBars);
    const PdfProbe pdf(printEveryItem(landscape));
    const int pages = pdf.pageCount();

    QAbstractItemModel *plotList = m_data->getPlotListModel();
    QSet<QString> legendHeader;
    const QHash<QString, QString> points = hyphenationPoints();
    for (int column = 0; column < plotList->columnCount(); ++column) {
        for (const QString &word : wordsOf(plotList->headerData(column, Qt::Horizontal))) {
            legendHeader << word;
            const QString marked = points.value(word); // or broken at its marked point
            // Adds both halves of a marked word, "Measure-" and "ment", so that a broken header
            // word is not taken for the text of a row further down.
            if (!marked.isEmpty())
                legendHeader << marked.section('-', 0, 0) + '-' << marked.section('-', 1);
        }
    }
    // The time of printing stands alone on the last line of the page header; what follows it is
    // the page's body.
    const QRegularExpression printDate(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    const QStringList headings = {"Summary", "Alarms", "Values", "VTIR"};
    const QRegularExpression printDay(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$"));
    const QList<PdfProbe::Image> images = chartImages(pdf);
    QSet<QString> found;
    QStringList allWords;
    int continuedPages = 0;
    QString summaryText;
    bool inSummary = true;
    for (int page = 1; page <= pages; ++page) {
        const QString where = QStringLiteral("page %1 of %2").arg(page).arg(pages);
        QStringList lines;
        for (const QString &line : pdf.pageText(page).split('\n'))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        int dateLine = -1;
        for (int i = 0; i < lines.size() && dateLine < 0; ++i)
            dateLine = printDate.match(lines.at(i)).hasMatch() ? i : -1;
        QVERIFY2(dateLine >= 0, qPrintable(where + '\n' + lines.join('\n')));
        const QStringList body = lines.mid(dateLine + 1);
        QVERIFY2(!body.isEmpty(), qPrintable(where + ": no body"));
        // A heading as the last line would be cut off from its table, which starts on the next
        // page.
        QVERIFY2(!headings.contains(body.last()), qPrintable(where + ": ends with " + body.last()));
        for (const QString &line : body) {
            // The flag lasts across pages, so a summary that spans several pages is gathered whole
            // until the alarms begin.
            if (line == QLatin1String("Alarms"))
                inSummary = false;
            if (inSummary)
                summaryText += line + '\n';
        }

        const QList<PdfProbe::Word> words = pdf.pageWords(page);
        for (const PdfProbe::Word &word : words) {
            found << word.text;
            allWords << word.text;
        }
        // A page the legend continues on: its header row first, every row below it,
        // and no row's swatch or icon inside it.
        const bool continued = body.first().startsWith(QLatin1String("Measure"))
            && std::none_of(images.cbegin(), images.cend(),
                            [page](const PdfProbe::Image &image) { return image.page == page; });
        if (!continued)
            continue;
        ++continuedPages;
        qreal dateBottom = 0;
        for (const PdfProbe::Word &word : words) {
            // Words are split at blanks, so the print date is a word of its own; its bottom edge
            // marks where the page header ends.
            if (printDay.match(word.text).hasMatch())
                dateBottom = qMax(dateBottom, word.box.bottom());
        }
        qreal firstRow = 1e9;
        for (const PdfProbe::Word &word : words) {
            // The topmost word that is not a header word marks the first row. The large start
            // value only ensures that the first candidate wins.
            if (word.box.top() > dateBottom && !legendHeader.contains(word.text))
                firstRow = qMin(firstRow, word.box.top());
        }
        qreal headerBottom = 0;
        for (const PdfProbe::Word &word : words) {
            // Header words also occur lower down, so only those above the first row count as the
            // header row.
            if (word.box.top() > dateBottom && word.box.top() < firstRow && legendHeader.contains(word.text))
                headerBottom = qMax(headerBottom, word.box.bottom());
        }
        QVERIFY2(headerBottom > dateBottom, qPrintable(where + ": no header row first"));
        QVERIFY2(firstRow > headerBottom, qPrintable(where + ": a row's text inside the header"));
        const QImage image = pdf.renderPage(page, 72); // a pixel is a point
        // Scans from the page header to the first row, two pixels clear of either text. Colour in
        // that band would be a row's swatch drawn into the header.
        for (int y = int(dateBottom) + 2; y < int(firstRow) - 2; ++y) {
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(!isColoured(image.pixelColor(x, y)), qPrintable(where + QStringLiteral(": colour at %1,%2").arg(x).arg(y)));
        }
        kessaSaveScreenshot(image, QStringLiteral("report-continued-%1.png").arg(page));
    }

    // Ten legend rows do not fit below a chart.
    QVERIFY(count < 10 || continuedPages > 0);

    // The bar tables, split or not, read alone page by page.
    int valuesPage = 0;
    int vtirPage = 0;
    for (int page = 1; page <= pages; ++page) {
        for (const QString &line : pageLines(pdf, page)) {
            // Keeps the last page on which the heading stands alone on a line.
            valuesPage = line == QLatin1String("Values") ? page : valuesPage;
            vtirPage = line == QLatin1String("VTIR") ? page : vtirPage;
        }
    }
    // VTIR must start on a later page than Values, because the Values pages are read below as
    // ending just before it.
    QVERIFY(valuesPage > 0 && vtirPage > valuesPage);
    int valueParts = 0;
    int vtirParts = 0;
    const QString values = readBarTable(pdf, valuesPage, vtirPage - 1, &valueParts);
    QVERIFY2(values.isEmpty(), qPrintable(QStringLiteral("Values, ") + values));
    const QString vtir = readBarTable(pdf, vtirPage, pages, &vtirParts);
    QVERIFY2(vtir.isEmpty(), qPrintable(QStringLiteral("VTIR, ") + vtir));
    // Ten measurements do not fit one values table in portrait.
    QVERIFY2(count < 10 || landscape || (valueParts >= 2 && vtirParts >= 2),
             qPrintable(QStringLiteral("%1 and %2 parts").arg(valueParts).arg(vtirParts)));

    // Every word of the tables whole.
    KessaMeasurementInfoModel summary;
    KessaPCAlarmPrinterModel alarms;
    QStringList expected;
    for (int row = 0; row < count; ++row) {
        // The plot list hands out its measurement under UserRole, so the models below are filled
        // from the very objects that were printed.
        const auto measurement = plotList->index(row, 0).data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
        summary.addMeasurement(measurement);
        alarms.addMeasurement(measurement);
    }
    alarms.setModeShowAll();
    // Only the summary has row titles to check. foundWhole() allows a file name to be broken after
    // "_", "-" or ".".
    for (const QString &word : tableWords(summary, true) + tableWords(alarms) + tableWords(*plotList))
        QVERIFY2(foundWhole(word, found), qPrintable(word));

    // Ten measurements do not fit one summary: its parts repeat the row titles and
    // keep the measurements' order.
    const int parts = summaryText.count(QStringLiteral("Remarks"));
    QVERIFY2(count < 5 ? parts == 1 : parts >= 2, qPrintable(summaryText));
    int at = -1;
    for (int i = 0; i < count; ++i) {
        const int next = summaryText.indexOf(QStringLiteral("gen0%1_").arg(i));
        // With at starting at -1, a name that is missing (index -1) fails as surely as one printed
        // out of order.
        QVERIFY2(next > at, qPrintable(summaryText));
        at = next;
    }

    // One date format: each measurement's date in the program's short form, in the
    // summary and both legends, nothing in another form.
    for (int row = 0; row < count; ++row) {
        // Must give the same dates as commutator() does.
        const QDateTime date = QDateTime(QDate(2026, 3, 1 + row), QTime(10, 15, row));
        // The short form holds a blank between day and time, and page words are split there too,
        // so the two are counted separately.
        const QStringList text = KessaPCDateTime::shortText(date).split(' ');
        if (german)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(text.first()).hasMatch(),
                     qPrintable(text.first()));
        QVERIFY2(allWords.count(text.first()) >= 3, qPrintable(text.first()));
        QVERIFY2(allWords.count(text.last()) >= 3, qPrintable(text.last()));
    }
    for (const QString &word : allWords) {
        // Looks for the ISO form, and the next line for weekday and month names, which are how a
        // date converted to text without the program's format would appear.
        QVERIFY2(!word.contains(QLatin1String("2026-03")) && !word.contains(QLatin1String("T10:")), qPrintable(word));
        QVERIFY2(!QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Mar"}).contains(word), qPrintable(word));
    }
    kessaSaveScreenshot(pdf.renderPage(1, 60), QStringLiteral("report-readable-%1-%2.png").arg(count).arg(landscape));
}

void tst_KessaPcReport::legendTables_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("oneTable");
    QTest::addColumn<bool>("hyphens"); // whether a header word may break at its marked point
    const QString machine = QStringLiteral("Machine");
    QTest::newRow("German, three, portrait") << 3 << false << true << false << machine << true << true;
    QTest::newRow("English, one, portrait") << 1 << false << false << false << machine << true << true;
    QTest::newRow("English, three, portrait, imperial") << 3 << false << false << true << machine << true << true;
    // In landscape the words have room enough, so hyphens is false and a broken header word counts
    // as a failure.
    QTest::newRow("German, three, landscape") << 3 << true << true << false << machine << true << false;
    QTest::newRow("English, three, landscape, imperial") << 3 << true << false << true << machine << true << false;
    // No break point makes room for this name: the legend splits, its words whole.
    QTest::newRow("German, three, portrait, long machine name")
        << 3 << false << true << false << QStringLiteral("Schleifringlaeuferpruefstandsmaschine") << false << false;
}

// The legend below the chart, read back from the PDF: one table where its words fit
// the page whole or broken at their marked points with a hyphen, else parts that
// each name the measurements; no word cut anywhere else.
void tst_KessaPcReport::legendTables()
{
    QFETCH(int, count);
    QFETCH(bool, landscape);
    QFETCH(bool, german);
    QFETCH(bool, imperial);
    QFETCH(QString, machine);
    QFETCH(bool, oneTable);
    QFETCH(bool, hyphens);
    if (german)
        QVERIFY(printInGerman());
    if (imperial)
        KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    plot(count, true, QStringLiteral("gen0%1_comm.tvr"), kFirstBars, machine);
    choose({QCoreApplication::translate("KessaPcPrinterDialog", "Chart")});
    m_dialog->findChild<QRadioButton *>(landscape ? "landscapeButton" : "portraitButton")->setChecked(true);
    const PdfProbe pdf(print());

    const QList<PdfProbe::Image> images = chartImages(pdf);
    QCOMPARE(images.size(), 1);
    QString legend;
    QSet<QString> found;
    // Only the chart is printed, so everything from its page to the end belongs to its legend,
    // apart from the page headers.
    for (int page = images.first().page; page <= pdf.pageCount(); ++page) {
        legend += pageLines(pdf, page).join('\n') + '\n';
        for (const PdfProbe::Word &word : pdf.pageWords(page))
            found << word.text;
    }
    kessaSaveScreenshot(pdf.renderPage(images.first().page, 60),
                        QStringLiteral("report-legend-%1.png").arg(QTest::currentDataTag()));
    // Each part lists every measurement by name; one table lists each once.
    for (int i = 0; i < count; ++i) {
        // Counts "gen00_" rather than the full name, because a name may be broken after the
        // underscore and its first piece still ends there.
        const int parts = legend.count(QStringLiteral("gen0%1_").arg(i));
        QVERIFY2(oneTable ? parts == 1 : parts >= 2, qPrintable(legend));
    }

    // Every header word whole, or broken only at its marked point, with a hyphen.
    const QHash<QString, QString> points = hyphenationPoints();
    const auto readable = [&](const QString &word) {
        const QString point = points.value(word);
        // For "Measure-ment" this is 7, and the halves looked for are "Measure-" and "ment". A
        // word without a mark gives -1 and must be found whole.
        const int at = point.indexOf('-');
        return found.contains(word)
            || (hyphens && at > 0 && found.contains(point.left(at + 1)) && found.contains(point.mid(at + 1)));
    };
    QAbstractItemModel *plotList = m_data->getPlotListModel();
    QStringList headerWords;
    for (int column = 0; column < plotList->columnCount(); ++column)
        headerWords += wordsOf(plotList->headerData(column, Qt::Horizontal));
    // Header words may break only at their marked point, so they are checked before the looser
    // rule for file names below.
    for (const QString &word : headerWords)
        QVERIFY2(readable(word), qPrintable(word + '\n' + legend));
    for (const QString &word : tableWords(*plotList))
        QVERIFY2(readable(word) || foundWhole(word, found), qPrintable(word + '\n' + legend));
    // A file name may break after "_", "-" or "."; a number ("0.00") nowhere.
    static const QRegularExpression cutNumber(QStringLiteral("^[-+]?\\d+[.,]$"));
    for (const QString &word : legend.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        QVERIFY2(!cutNumber.match(word).hasMatch(), qPrintable(word + '\n' + legend));
    // The remarks in the table or part that names the measurements.
    const QString remarks = QCoreApplication::translate("QObject", "Remarks");
    // Four letters are enough to recognise the name column and also match when its header word is
    // broken with a hyphen.
    const QString name = QCoreApplication::translate("QObject", "Measurement name").left(4);
    const QStringList lines = legend.split('\n');
    const auto remarksLine = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.contains(remarks) || line.contains(points.value(remarks).section('-', 0, 0) + '-');
    });
    // The header line with the remarks must begin with the name column, so a part holding the
    // remarks without the names fails.
    QVERIFY2(remarksLine != lines.cend() && remarksLine->startsWith(name), qPrintable(legend));
}

// A value and its unit ("0.00 mils") keep together only within the width their
// column needs anyway: the portrait legend keeps every column up to the alarms
// beside the measurement's name.
void tst_KessaPcReport::unitsDoNotWidenTheLegend()
{
    // Set before the measurement is loaded and printed, so that the legend's values come out in
    // mils.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    plot(1);
    choose({"Chart"});
    m_dialog->findChild<QRadioButton *>("portraitButton")->setChecked(true);
    const PdfProbe pdf(print());
    // With a single measurement the legend is read from the last page of the report.
    const QStringList lines = pageLines(pdf, pdf.pageCount());
    const auto header = std::find_if(lines.cbegin(), lines.cend(),
                                     [](const QString &l) { return l.split(' ').contains(QLatin1String("Color")); });
    QVERIFY2(header != lines.cend(), qPrintable(lines.join('\n')));
    // Both titles on one line mean that the columns up to the alarms were not moved to a further
    // part.
    QVERIFY2(header->split(QLatin1Char(' ')).contains(QLatin1String("Alarms")), qPrintable(*header));
}

void tst_KessaPcReport::unitsStayWhole_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("imperial");
    for (const int count : {1, 3, 10}) {
        for (const bool landscape : {false, true}) {
            for (const bool german : {false, true}) {
                // Imperial units go with English portrait and German landscape. That way both
                // languages and both orientations meet both unit systems without doubling the
                // twelve rows.
                QTest::addRow("%d, %s, %s", count, landscape ? "landscape" : "portrait", german ? "German" : "English")
                    << count << landscape << german << (german == landscape);
            }
        }
    }
}

// A unit is one word and stays with its value: no printed word ends in "/", and
// every value of the alarm table reads on one line with its unit.
void tst_KessaPcReport::unitsStayWhole()
{
    QFETCH(int, count);
    QFETCH(bool, landscape);
    QFETCH(bool, german);
    QFETCH(bool, imperial);
    if (german)
        QVERIFY(printInGerman());
    if (imperial)
        KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    plot(count, true, QStringLiteral("gen0%1_comm.tvr"), kFirstBars);
    const PdfProbe pdf(printEveryItem(landscape));

    KessaPCAlarmPrinterModel alarms;
    for (int row = 0; row < count; ++row)
        alarms.addMeasurement(m_data->getPlotListModel()->index(row, 0).data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>());
    alarms.setModeShowAll();
    QStringList pairs; // "700 mm/sec", as a reader finds it on one line
    // Column 0 and the other even columns are skipped: each measurement has two columns, and the
    // odd one holds the value with its unit.
    for (int column = 1; column < alarms.columnCount(); column += 2) {
        const QString value = alarms.index(0, column).data().toString();
        // Cuts off an addition in brackets. If there is none, indexOf() gives -1 and left()
        // returns the whole text.
        pairs << value.left(value.indexOf(QLatin1String(" (")));
    }
    // Makes sure the model gives values with the expected unit, so that the search below does not
    // look for something else.
    QVERIFY2(pairs.first().contains(imperial ? "inch/sec" : "mm/sec"), qPrintable(pairs.first()));
    QString text;
    for (int page = 1; page <= pdf.pageCount(); ++page) {
        for (const PdfProbe::Word &word : pdf.pageWords(page))
            QVERIFY2(word.text.size() == 1 || !word.text.endsWith('/'),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(word.text)));
        text += pageLines(pdf, page).join('\n') + '\n';
    }
    // Lines are joined with line breaks, so a value printed on another line than its unit does not
    // match the pair with its blank.
    for (const QString &pair : pairs)
        QVERIFY2(text.contains(pair), qPrintable(pair + '\n' + text));
}

void tst_KessaPcReport::valuesHeaderWordsWhole_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

// One measurement's Values table is a third of a portrait page wide: the words of
// its header print whole ("Commutator", not "Commuta" and "tor") in a desktop's
// larger font too, where they are wider than half the table.
void tst_KessaPcReport::valuesHeaderWordsWhole()
{
    QFETCH(bool, german);
    const QFont font = QApplication::font();
    // The font belongs to the whole application. The guard puts it back even when a failed QVERIFY
    // leaves the function early.
    const auto restoreFont = qScopeGuard([font] { QApplication::setFont(font); });
    QFont larger = font;
    larger.setPointSize(13);
    QApplication::setFont(larger);
    if (german)
        QVERIFY(printInGerman());
    plot(1);
    choose({QCoreApplication::translate("KessaPcPrinterDialog", "Values")});
    m_dialog->findChild<QRadioButton *>("portraitButton")->setChecked(true);
    const PdfProbe pdf(print());
    QSet<QString> found;
    for (const PdfProbe::Word &word : pdf.pageWords(1))
        found << word.text;
    kessaSaveScreenshot(pdf.renderPage(1, 60), QStringLiteral("report-values-%1.png").arg(QTest::currentDataTag()));
    KessaMeasurementValuesModel values;
    values.addMeasurement(m_data->getPlotListModel()->index(0, 0).data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>());
    const QStringList header = wordsOf(values.headerData(0, Qt::Horizontal));
    // With a single word there would be no break between words to test, so the header must have at
    // least two.
    QVERIFY(header.size() >= 2);
    for (const QString &word : header)
        QVERIFY2(found.contains(word), qPrintable(word + QStringLiteral(" in ") + QStringList(found.values()).join(' ')));
}

void tst_KessaPcReport::summaryInTheProgramsLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("mark");
    // The number is kBars; the mark is the decimal sign expected in the printed height.
    QTest::newRow("English") << false << "24 bars" << ".";
    QTest::newRow("German") << true << "24 Lamellen" << ",";
}

// The printed summary speaks the program's language throughout: its bar counts
// and its heights' decimal mark, as the Info tab shows them.
void tst_KessaPcReport::summaryInTheProgramsLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, bars);
    QFETCH(QString, mark);
    if (german)
        QVERIFY(printInGerman());
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    plot(1);
    choose({QCoreApplication::translate("KessaPcPrinterDialog", "Info")});
    const PdfProbe pdf(print());
    const QString text = pageLines(pdf, 1).join('\n');
    QVERIFY2(text.contains(bars), qPrintable(text));
    // Catches a count left in English beside a translated one.
    QVERIFY2(!german || !text.contains(QLatin1String("bars")), qPrintable(text));
    KessaMeasurementInfoModel summary;
    summary.addMeasurement(m_data->getPlotListModel()->index(0, 0).data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>());
    // The row is addressed by number, so a change to the order of the summary's rows moves the
    // value read here.
    const QString tir = summary.index(9, 0).data().toString();  // "0.63 mils"
    QVERIFY2(tir.contains(mark) && tir.endsWith(QLatin1String(" mils")), qPrintable(tir));
    QVERIFY2(text.contains(tir), qPrintable(tir + '\n' + text));
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below it.
KESSA_TEST_MAIN(tst_KessaPcReport)
#include "tst_kessapcreport.moc"
