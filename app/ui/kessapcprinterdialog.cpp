/*
 * Turns the measurements selected in the plot list into a report and shows it in a preview or
 * prints it. Both routes set orientation and margins with prepareReport(), take a page rectangle
 * from a printer with the same orientation and hand both to buildReport(). That fills temporary
 * plots and table models, writes the page header and adds the selected parts in a fixed order.
 * List entries are recognised by their translated text, so filling, searching and reading the list
 * all go through part(). Accepting the preview starts print(), which builds a second report for
 * the real printer.
 */
#include "kessapcprinterdialog.h"

#include "kessameasurementinfomodel.h"
#include "kessameasurementvaluesprintermodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcalarmprintermodel.h"
#include "kessapclinearplot.h"
#include "kessapcpolarplot.h"
#include "kessapcprinterpreviewdialog.h"
#include "kessapcwidgetprovider.h"
#include "kessareporttables.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "ui_kessapcprinterdialog.h"

#include <kessapcdatetime.h>
#include <kessapclog.h>
#include <kessapcmessagebox.h>
#include <kessawaitcursor.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementalarms.h>

#include <kdreportsautotableelement.h>
#include <kdreportsheader.h>
#include <kdreportshlineelement.h>
#include <kdreportsimageelement.h>
#include <kdreportsreport.h>
#include <kdreportstextelement.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>

namespace {

// Printed and previewed reports use half the layer's default page margins.
constexpr qreal kMarginFactor = 0.5;

// The macro only marks a text for translation; the constant keeps the English source, which part()
// translates at run time.
const char *const kInfoPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Info");
const char *const kAlarmsPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Alarms");
const char *const kChartPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Chart");
const char *const kRadialPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Radial");
const char *const kValuesPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Values");
const char *const kVtirPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "VTIR");
const char *const kPrintTitle = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Print");

// The context has to equal the one in the markers above, or the lookup finds nothing and returns
// the English text.
QString part(const char *name)
{
    return QCoreApplication::translate("KessaPcPrinterDialog", name);
}

// The report takes the printer's orientation enum and setPageOrientation() the page layout's, so
// the same choice is needed in both forms.
QPageLayout::Orientation pageOrientation(QPrinter::Orientation orientation)
{
    return orientation == QPrinter::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    // The macro cannot be used inside a namespace, hence a static function at file level.
    Q_INIT_RESOURCE(kessa14pc);
}

// At screen resolution the printer's page rectangle is in pixels of screen size, which
// buildReport() can use directly as a widget size for the plots.
KessaPcPrinterDialog::KessaPcPrinterDialog(KessaPCDataProvider *dataProvider,
                                           KessaPCWidgetProvider *widgetProvider,
                                           QItemSelectionModel *plotListSelection, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KessaPcPrinterDialog)
    , m_printer(QPrinter::ScreenResolution)
    , m_dataProvider(dataProvider)
    , m_widgetProvider(widgetProvider)
    , m_plotListSelection(plotListSelection)
{
    initResources();
    m_ui->setupUi(this);
    fillReportList();
}

// Defined here, where the Ui class is complete, because the unique_ptr has to delete it.
KessaPcPrinterDialog::~KessaPcPrinterDialog() = default;

bool KessaPcPrinterDialog::isLandscape() const
{
    return !m_ui->portraitButton->isChecked();
}

QPrinter *KessaPcPrinterDialog::printer()
{
    return &m_printer;
}

void KessaPcPrinterDialog::fillReportList()
{
    // VTIR is missing on purpose: refreshVtirItem() adds it when the dialog is opened for
    // measurements that have such values.
    for (const char *name : {kInfoPart, kAlarmsPart, kChartPart, kRadialPart, kValuesPart})
        m_ui->reportList->addItem(part(name));
    // Rows 0 to 3 are Info, Alarms, Chart and Radial; Values in row 4 starts unselected. setupUi()
    // has already connected the list's slot, so these selections also run it and leave portrait
    // checked.
    for (int row = 0; row < 4; ++row)
        m_ui->reportList->item(row)->setSelected(true);
}

int KessaPcPrinterDialog::exec()
{
    // Refreshed at each opening, since the plot list's selection may have changed while this
    // long-lived dialog was closed.
    refreshVtirItem();
    // The test is for a current row, not for selected ones. With a current row but an empty
    // selection the dialog still opens, and buildReport() then adds nothing.
    if (m_plotListSelection && m_plotListSelection->currentIndex().isValid())
        return QDialog::exec();
    QMessageBox message;
    message.setText(tr("Please select a measurement to print."));
    message.exec();
    return 0;
}

bool KessaPcPrinterDialog::selectionHasVtir() const
{
    if (!m_plotListSelection)
        return false;
    // One measurement with VTIR values is enough. A row that carries no measurement counts as
    // having none.
    for (const QModelIndex &row : m_plotListSelection->selectedRows()) {
        const auto measurement = row.data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
        if (measurement && measurement->getAlarmRanges()->hasVtir())
            return true;
    }
    return false;
}

// Offered only while a selected measurement has VTIR values; a present item keeps
// its selection.
void KessaPcPrinterDialog::refreshVtirItem()
{
    const QList<QListWidgetItem *> found = m_ui->reportList->findItems(part(kVtirPart), Qt::MatchExactly);
    const bool hasVtir = selectionHasVtir();
    // When the list already agrees with the selection, neither branch runs. A new entry comes last
    // and unselected; deleting an item also takes it out of its list widget.
    if (found.isEmpty() && hasVtir)
        m_ui->reportList->addItem(part(kVtirPart));
    else if (!found.isEmpty() && !hasVtir)
        delete found.last();
}

QPrinter::Orientation KessaPcPrinterDialog::chosenOrientation() const
{
    return isLandscape() ? QPrinter::Landscape : QPrinter::Portrait;
}

// Needs a fresh report: each margin is read back and halved, so a second call on the same report
// would leave a quarter of the default. The orientation set here is also what buildReport() reads
// to size the images.
void KessaPcPrinterDialog::prepareReport(KDReports::Report &report) const
{
    report.setOrientation(chosenOrientation());
    report.setLeftPageMargin(report.leftPageMargin() * kMarginFactor);
    report.setTopPageMargin(report.topPageMargin() * kMarginFactor);
    report.setRightPageMargin(report.rightPageMargin() * kMarginFactor);
    report.setBottomPageMargin(report.bottomPageMargin() * kMarginFactor);
}

void KessaPcPrinterDialog::on_previewButton_clicked()
{
    // Declared before the preview that shows it, so it is destroyed after it.
    KDReports::Report report;
    // Prints nothing and only supplies the page rectangle. The preview is laid out for A4,
    // whatever paper the real printer is set to.
    QPrinter measuring(QPrinter::ScreenResolution);
    KessaPcPrinterPreviewDialog preview;
    prepareReport(report);
    measuring.setPageSize(QPageSize(QPageSize::A4));
    measuring.setPageOrientation(pageOrientation(chosenOrientation()));
    {
        // Building and laying out a long report (shape samples in the values) holds
        // the window for seconds.
        KessaWaitCursor cursor;
        // The block around this ends before the preview opens, so the wait cursor object is gone
        // by the time the user works there.
        buildReport(report, measuring.pageRect(QPrinter::DevicePixel).toRect());
        preview.setReport(&report);
    }
    // Printing does not reuse the previewed report: print() builds its own, sized for the printer
    // and paper chosen in the print dialog.
    if (preview.exec() == QDialog::Accepted)
        print();
}

void KessaPcPrinterDialog::on_printButton_clicked()
{
    print();
}

void KessaPcPrinterDialog::print()
{
    KDReports::Report report;
    prepareReport(report);
    // Set before the dialog is made, so that it opens with the orientation chosen here. Cancelling
    // it returns with this window still open and no report built.
    m_printer.setPageOrientation(pageOrientation(chosenOrientation()));
    QPrintDialog printDialog(&m_printer, this);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    // The report's orientation wins over the print dialog's.
    m_printer.setPageOrientation(pageOrientation(chosenOrientation()));
    bool printed = false;
    {
        KessaWaitCursor cursor;
        // The page rectangle is read only now, because the print dialog can change printer and
        // paper, and the orientation decides which side is the width.
        buildReport(report, m_printer.pageRect(QPrinter::DevicePixel).toRect());
        printed = report.print(&m_printer, this);
    }
    // The choices stay for another try once the user has seen why.
    if (!printed) {
        kessaMessageBox(QMessageBox::Warning, part(kPrintTitle), notPrintedText(), QMessageBox::Ok, this);
        return;
    }
    // Closing ends a running exec() with Rejected, so its result does not tell a finished print
    // from a cancelled dialog.
    close();
}

// Works out the reason afterwards from the printer's state, from the most specific case to the
// most general. No output file means a real printer, which is named. For a file "/tmp/none/a.pdf"
// whose folder is missing, the text names "/tmp/none"; only when the folder exists is the file
// itself named.
QString KessaPcPrinterDialog::notPrintedText() const
{
    const QString file = m_printer.outputFileName();
    if (file.isEmpty())
        return tr("The report was not printed: the printer \"%1\" did not take it.").arg(m_printer.printerName());
    const QFileInfo info(file);
    if (!info.absoluteDir().exists())
        return tr("The report was not printed: the folder \"%1\" does not exist.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    return tr("The report was not printed: the file \"%1\" could not be written.")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
}

void KessaPcPrinterDialog::on_cancelButton_clicked()
{
    close();
}

// Only "Chart" alone asks for landscape; every other choice, none included, portrait.
void KessaPcPrinterDialog::on_reportList_itemSelectionChanged()
{
    // Chart and Values together set both flags and give portrait; Chart alone sets only the first.
    bool chart = false;
    bool other = false;
    for (const QListWidgetItem *item : m_ui->reportList->selectedItems()) {
        if (item->text() == part(kChartPart))
            chart = true;
        else
            other = true;
    }
    // This runs on every change in the list, so an orientation picked by hand lasts only until the
    // next change there.
    if (chart && !other)
        m_ui->landscapeButton->setChecked(true);
    else
        m_ui->portraitButton->setChecked(true);
}


namespace {

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// The first two are a table's width per measurement, in percent of the full width; tableWidth()
// turns them into the width of the whole table.
constexpr double kWideTablePercent = 50.0;
constexpr double kNarrowTablePercent = 33.3;
constexpr double kFullPercent = 100.0;
constexpr qreal kTableBorder = 0.4;
constexpr qreal kAlarmSpacingMm = 5.0;

// What one build makes and must release on every path: the report's own plots and
// models, and the measurements added to them.
struct ReportTemporaries
{
    // The new plots belong to this object. Without a provider both stay null, and buildReport()
    // leaves out the chart and radial parts while the tables still work.
    explicit ReportTemporaries(KessaPCWidgetProvider *provider)
        : chartPlot(provider ? provider->createLinearPlot() : nullptr)
        , radialPlot(provider ? provider->createPolarPlot() : nullptr)
    {
    }

    // The plotted measurements drop the curves they made for the report plots.
    ~ReportTemporaries()
    {
        // This body runs before the members are destroyed, so the plots and models are still there
        // to be told.
        for (const Plotted &measurement : added) {
            if (chartPlot)
                chartPlot->removeMeasurement(measurement);
            if (radialPlot)
                radialPlot->removeMeasurement(measurement);
            values.removeMeasurement(measurement);
            legend.removeMeasurement(measurement);
        }
    }

    void add(const Plotted &measurement)
    {
        // Recorded first, so that the destructor also releases a measurement if one of the later
        // steps throws.
        added.append(measurement);
        if (chartPlot)
            chartPlot->addMeasurement(measurement);
        if (radialPlot)
            radialPlot->addMeasurement(measurement);
        values.addMeasurement(measurement);
        legend.addMeasurement(measurement);
        summary.addMeasurement(measurement);
        alarms.addMeasurement(measurement);
        vtir.addMeasurement(measurement);
    }

    std::unique_ptr<KessaPCLinearPlot> chartPlot;
    std::unique_ptr<KessaPCPolarPlot> radialPlot;
    KessaMeasurementValuesPrinterModel values;
    KessaSelectedMeasurementsModelVisibility legend;
    KessaMeasurementInfoModel summary;
    KessaPCAlarmPrinterModel alarms;
    KessaMeasurementVtirValuesModel vtir;
    // Shared pointers, so each measurement lives at least until the destructor has gone through
    // this list.
    QList<Plotted> added;
};

// A row without a measurement gives a null pointer, which the caller has to test for.
Plotted measurementOf(const QModelIndex &row)
{
    return row.data(Qt::UserRole).value<Plotted>();
}

// The image takes the full page width but only part of the height, which leaves room for the
// legend below it. A portrait page of 700 by 1000 pixels gives 700 by 700, a landscape page of
// 1000 by 700 gives 1000 by 420. The square is for a value that is neither orientation.
QSize imageSize(QPrinter::Orientation orientation, const QRect &pageRect)
{
    if (orientation == QPrinter::Landscape)
        return QSize(pageRect.width(), int(pageRect.height() * 0.6));
    if (orientation == QPrinter::Portrait)
        return QSize(pageRect.width(), int(pageRect.height() * 0.7));
    return QSize(500, 500);
}

// Widens the table with the number of measurements until the page is full. At 50 percent each, one
// measurement takes half the width and three, at 150, are cut to 100; at 33.3 percent each, three
// take 99.9 and four are cut to 100.
double tableWidth(double perMeasurement, int count)
{
    return qMin(perMeasurement * count, kFullPercent);
}

void addHeading(KDReports::Report &report, const QString &text)
{
    // The font is taken from the element, changed and set back, so whatever is not changed here
    // keeps the element's default. The invalid colour passed below means no background.
    KDReports::TextElement heading(text);
    QFont font = heading.font();
    font.setWeight(75);
    font.setPixelSize(16);
    heading.setFont(font);
    report.addElement(heading, Qt::AlignLeft, QColor());
}

// Called last for each table, after the caller's own settings, because it also adds the table to
// the report. An unframed table keeps the element's default border.
void addTable(KDReports::Report &report, KDReports::AutoTableElement &table, double width, bool framed)
{
    table.setWidth(width, KDReports::Percent);
    if (framed) {
        QBrush brush = table.borderBrush();
        brush.setStyle(Qt::SolidPattern);
        brush.setColor(Qt::black);
        table.setBorderBrush(brush);
        table.setBorder(kTableBorder);
    }
    report.addElement(table, Qt::AlignLeft, QColor());
}

// The bar number is the table's first column: every part of a split table shows
// it, and holds only the bars its measurements have.
void nameRowsByBar(KDReports::AutoTableElement &table)
{
    table.setRowNameColumns(1);
    table.setPartsSkipEmptyRows(true);
}

void addLegend(KDReports::Report &report, QAbstractItemModel *legend)
{
    // Wraps the model for printing and is declared before the table that reads it, so it outlives
    // the table. The chart and the radial part each call this with the same legend model.
    KessaReportLegend printed(legend);
    KDReports::AutoTableElement table(&printed);
    table.setVerticalHeaderVisible(false);
    table.setIconSize(QSize(16, 16));
    table.setRowNameColumns(1); // the measurement's name, on every part of a split legend
    addTable(report, table, kFullPercent, true);
}

void addImage(KDReports::Report &report, QWidget *plot, const QSize &size, bool relayout)
{
    // The plot is resized to the pixmap before drawing, so that it fills the image exactly,
    // without scaling or cropping.
    QPixmap pixmap(size);
    plot->resize(pixmap.size());
    // Pass true only for a plot that really is a QwtPlot: the cast is not checked at run time. The
    // chart passes true, the radial plot false.
    if (relayout)
        static_cast<QwtPlot *>(plot)->updateLayout();
    // A new pixmap has undefined content, so the window background is drawn as well. Drawing the
    // children brings in the parts of the plot that are widgets of their own.
    plot->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    KDReports::ImageElement image(pixmap);
    // In percent, so the printed width follows the page and not the pixmap's pixel count.
    image.setWidth(100, KDReports::Percent);
    report.addElement(image, Qt::AlignLeft, QColor());
}

// Gives the report's plots the radius scale and axis settings of the plots on screen, but a white
// background. The provider must not be null, which buildReport() checks first; where it has no
// shown plot, the report's plot keeps its own settings.
void copyPlotSettings(ReportTemporaries &temporaries, KessaPCWidgetProvider *provider)
{
    const QString white = QStringLiteral("background-color:white;");
    if (temporaries.radialPlot) {
        if (KessaPCPolarPlot *shown = provider->getPolarPlot())
            temporaries.radialPlot->setRadiusScale(shown->getRadiusScale());
    }
    if (temporaries.chartPlot) {
        temporaries.chartPlot->setBackgroundColor(Qt::white);
        temporaries.chartPlot->setStyleSheet(white);
    }
    if (temporaries.radialPlot) {
        temporaries.radialPlot->setBackgroundColor(Qt::white);
        temporaries.radialPlot->setStyleSheet(white);
    }
    if (temporaries.chartPlot) {
        if (KessaPCLinearPlot *shown = provider->getLinearPlot()) {
            temporaries.chartPlot->setAxisSettings(shown->getXAxisSettings(), shown->getYAxisSettings());
            temporaries.chartPlot->applyAxisSettings();
        }
    }
    // buildReport() makes the same call when it has no provider, so the alarm table is in this
    // mode either way.
    temporaries.alarms.setModeShowAll();
}

} // namespace

// All flags start false, so with no entry selected in the report list the report gets its page
// header and no parts.
struct KessaPcPrinterDialog::ReportParts
{
    bool info = false;
    bool alarms = false;
    bool chart = false;
    bool radial = false;
    bool values = false;
    bool vtir = false;
};

namespace {

// A page break only after something: a report must not start with a page that
// holds only the header.
void breakPage(KDReports::Report &report, bool &bodyEmpty)
{
    if (!bodyEmpty)
        report.addPageBreak();
    // The caller adds its part right after this call. The first part therefore gets no break, and
    // the next one does.
    bodyEmpty = false;
}

} // namespace

// Expects a report that has been through prepareReport(). The parts come in the order of the
// blocks below, not in the order in which the user selected them.
void KessaPcPrinterDialog::buildReport(KDReports::Report &report, QRect pageRect)
{
    const ReportParts parts = requestedParts();
    const QSize size = imageSize(report.orientation(), pageRect);
    // Lives until the function returns, by whichever path, so the measurements are taken out of
    // the plots only after the last part has been added.
    ReportTemporaries temporaries(m_widgetProvider);
    const QModelIndexList rows =
        m_plotListSelection ? m_plotListSelection->selectedRows() : QModelIndexList();
    // Left before the header is written, so an empty selection leaves the report without any
    // content.
    if (rows.isEmpty())
        return;
    const Plotted first = measurementOf(rows.first());
    temporaries.values.setActiveMeasurement(first);
    temporaries.vtir.setActiveMeasurement(first);
    for (const QModelIndex &row : rows) {
        const Plotted measurement = measurementOf(row);
        // A single row without a measurement gives up the whole report, again before the header.
        // The measurements added so far are released by the destructor of the temporaries.
        if (measurement.isNull()) {
            qCDebug(lcPc) << "buildReport(): measurement.isNull()";
            return;
        }
        temporaries.add(measurement);
    }
    if (m_widgetProvider)
        copyPlotSettings(temporaries, m_widgetProvider);
    else
        temporaries.alarms.setModeShowAll();
    addReportHeader(report);

    const int count = rows.size();
    bool bodyEmpty = true;
    if (parts.info) {
        breakPage(report, bodyEmpty);
        addHeading(report, tr("Summary"));
        // Declared before the table that reads it, so it outlives the table.
        KessaReportDates dates(&temporaries.summary);
        KDReports::AutoTableElement table(&dates);
        addTable(report, table, tableWidth(kWideTablePercent, count), true);
    }
    if (parts.alarms) {
        // Alarms follow the summary on the same page, after a gap instead of a page break. Since
        // breakPage() is not called here, the flag is cleared by hand; otherwise a chart after
        // alarms without a summary would get no page of its own.
        report.addVerticalSpacing(kAlarmSpacingMm);
        bodyEmpty = false;
        addHeading(report, tr("Alarms"));
        KDReports::AutoTableElement table(&temporaries.alarms);
        table.setVerticalHeaderVisible(false);
        table.setHorizontalHeaderVisible(true);
        table.setColumnGroupSize(2); // a measurement's alarm type and value stay together
        addTable(report, table, tableWidth(kWideTablePercent, count), true);
    }
    // The plot is tested before breakPage() is called, so a missing plot does not leave an empty
    // page behind.
    if (parts.chart && temporaries.chartPlot) {
        breakPage(report, bodyEmpty);
        addImage(report, temporaries.chartPlot.get(), size, true);
        addLegend(report, &temporaries.legend);
    }
    // The legend is printed again here, so that the radial page can be read without the chart
    // page.
    if (parts.radial && temporaries.radialPlot) {
        breakPage(report, bodyEmpty);
        addImage(report, temporaries.radialPlot.get(), size, false);
        addLegend(report, &temporaries.legend);
    }
    if (parts.values) {
        breakPage(report, bodyEmpty);
        addHeading(report, tr("Values"));
        KDReports::AutoTableElement table(&temporaries.values);
        table.setVerticalHeaderVisible(false);
        nameRowsByBar(table);
        addTable(report, table, tableWidth(kNarrowTablePercent, count), false);
    }
    // The entry can be selected only while refreshVtirItem() keeps it in the list, that is, when a
    // selected measurement had VTIR values as the dialog opened.
    if (parts.vtir) {
        breakPage(report, bodyEmpty);
        addHeading(report, tr("VTIR"));
        KDReports::AutoTableElement table(&temporaries.vtir);
        table.setVerticalHeaderVisible(false);
        nameRowsByBar(table);
        addTable(report, table, tableWidth(kNarrowTablePercent, count), false);
    }
}

// Each round compares one entry with all part names, and the "or" keeps what earlier rounds found:
// after Info, the round for Chart leaves info true. The translated names must differ from each
// other, or one entry would switch on two parts.
KessaPcPrinterDialog::ReportParts KessaPcPrinterDialog::requestedParts() const
{
    ReportParts parts;
    for (const QListWidgetItem *item : m_ui->reportList->selectedItems()) {
        const QString text = item->text();
        parts.chart = parts.chart || text == part(kChartPart);
        parts.radial = parts.radial || text == part(kRadialPart);
        parts.values = parts.values || text == part(kValuesPart);
        parts.alarms = parts.alarms || text == part(kAlarmsPart);
        parts.info = parts.info || text == part(kInfoPart);
        parts.vtir = parts.vtir || text == part(kVtirPart);
    }
    return parts;
}

void KessaPcPrinterDialog::addReportHeader(KDReports::Report &report) const
{
    // One header serves odd and even pages alike.
    KDReports::Header &header = report.header(KDReports::OddPages | KDReports::EvenPages);
    // The only tab stop is at the right margin. The tab in front of "Page " uses it to push the
    // page number to the right end of the first heading's line.
    header.setTabPositions({report.rightAlignedTab()});
    if (m_ui->titleCheck->isChecked()) {
        KDReports::TextElement title(m_ui->titleText->text());
        title.setPointSize(18);
        header.addElement(title, Qt::AlignLeft);
    }
    // Added even when unchecked, then with empty text: the inline page number continues the latest
    // paragraph and would otherwise end up on the title's line.
    KDReports::TextElement heading1(m_ui->heading1Check->isChecked() ? m_ui->heading1Text->text() : QString());
    if (m_ui->heading1Check->isChecked())
        heading1.setPointSize(12);
    header.addElement(heading1, Qt::AlignLeft);
    header.addInlineElement(KDReports::TextElement(QLatin1Char('\t') + tr("Page ")));
    // Number and total are variables because they are filled in for each page; the total is not
    // known before the parts have been added.
    header.addVariable(KDReports::PageNumber);
    header.addInlineElement(KDReports::TextElement(QStringLiteral(" / ")));
    header.addVariable(KDReports::PageCount);
    // An unchecked second heading leaves an empty line, whereas an unchecked title takes no line
    // at all.
    header.addElement(
        KDReports::TextElement(m_ui->heading2Check->isChecked() ? m_ui->heading2Text->text() : QString()),
        Qt::AlignLeft);
    // The time of this build, so a preview and the print started from it can carry different
    // times.
    header.addElement(KDReports::TextElement(QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))),
                      Qt::AlignRight);
    header.addElement(KDReports::HLineElement(), Qt::AlignLeft);
}
