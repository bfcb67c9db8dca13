#include "kessapcprinterdialog.h"

#include "data/kessaplotmeasurement.h"
#include "data/kessaplotmeasurementalarms.h"
#include "kessapcprinterpreviewdialog.h"
#include "ui_kessapcprinterdialog.h"

#include <kdreportsreport.h>

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>

namespace {

// Printed and previewed reports use half the layer's default page margins.
constexpr qreal kMarginFactor = 0.5;

const char *const kInfoPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Info");
const char *const kAlarmsPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Alarms");
const char *const kChartPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Chart");
const char *const kRadialPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Radial");
const char *const kValuesPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "Values");
const char *const kVtirPart = QT_TRANSLATE_NOOP("KessaPcPrinterDialog", "VTIR");

QString part(const char *name)
{
    return QCoreApplication::translate("KessaPcPrinterDialog", name);
}

QPageLayout::Orientation pageOrientation(QPrinter::Orientation orientation)
{
    return orientation == QPrinter::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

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
    for (const char *name : {kInfoPart, kAlarmsPart, kChartPart, kRadialPart, kValuesPart})
        m_ui->reportList->addItem(part(name));
    for (int row = 0; row < 4; ++row)
        m_ui->reportList->item(row)->setSelected(true);
}

int KessaPcPrinterDialog::exec()
{
    refreshVtirItem();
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
    if (found.isEmpty() && hasVtir)
        m_ui->reportList->addItem(part(kVtirPart));
    else if (!found.isEmpty() && !hasVtir)
        delete found.last();
}

QPrinter::Orientation KessaPcPrinterDialog::chosenOrientation() const
{
    return isLandscape() ? QPrinter::Landscape : QPrinter::Portrait;
}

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
    KDReports::Report report;
    QPrinter measuring(QPrinter::ScreenResolution);
    KessaPcPrinterPreviewDialog preview;
    prepareReport(report);
    measuring.setPageSize(QPageSize(QPageSize::A4));
    measuring.setPageOrientation(pageOrientation(chosenOrientation()));
    buildReport(report, measuring.pageRect(QPrinter::DevicePixel).toRect());
    preview.setReport(&report);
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
    m_printer.setPageOrientation(pageOrientation(chosenOrientation()));
    QPrintDialog printDialog(&m_printer, this);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    // The report's orientation wins over the print dialog's.
    m_printer.setPageOrientation(pageOrientation(chosenOrientation()));
    buildReport(report, m_printer.pageRect(QPrinter::DevicePixel).toRect());
    report.print(&m_printer, this);
    close();
}

void KessaPcPrinterDialog::on_cancelButton_clicked()
{
    close();
}

// Only "Chart" alone asks for landscape; every other choice, none included, portrait.
void KessaPcPrinterDialog::on_reportList_itemSelectionChanged()
{
    bool chart = false;
    bool other = false;
    for (const QListWidgetItem *item : m_ui->reportList->selectedItems()) {
        if (item->text() == part(kChartPart))
            chart = true;
        else
            other = true;
    }
    if (chart && !other)
        m_ui->landscapeButton->setChecked(true);
    else
        m_ui->portraitButton->setChecked(true);
}

void KessaPcPrinterDialog::buildReport(KDReports::Report &report, QRect pageRect)
{
    Q_UNUSED(report)
    Q_UNUSED(pageRect)
}
