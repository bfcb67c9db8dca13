#include "kessabenchprinting.h"

#include "kessabenchreport.h"
#include "kessabenchtimer.h"
#include "kessasyntheticmeasurement.h"

#include "data/kessapcactionprovider.h"
#include "data/kessapcmeasurement.h"
#include "data/kessaplotmeasurement.h"
#include "data/kessaselectedmeasurementsstore.h"
#include "kessapcdataprovider.h"
#include "kessameasurementinfomodel.h"
#include "kessameasurementvaluesprintermodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcalarmprintermodel.h"
#include "kessapclinearplot.h"
#include "kessapcpolarplot.h"
#include "kessapcprinterdialog.h"
#include "kessapcwidgetprovider.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "modaldialoganswerer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>

#include <cstdio>
#include <memory>

namespace {

using Plotted = QSharedPointer<KessaPlotMeasurement>;

// The images the report draws: a plot rendered at the page's width and 0.7 of its height.
QImage plotImage(QWidget *plot, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    plot->resize(size);
    plot->render(&image, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// Each page of a document laid out in pages of the printer's size, drawn as
// QTextDocument::print draws them, without the copy of the document that print
// makes and lays out again when the page size differs.
void printPages(QTextDocument &document, QPrinter &printer)
{
    const QSizeF page = document.pageSize();
    QPainter painter(&printer);
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            printer.newPage();
        const QRectF view(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

} // namespace

void KessaBenchPrinting::insertTable(QTextCursor &cursor, const QAbstractItemModel &model)
{
    const int columns = qMax(model.columnCount(), 1);
    // The report's table format: single collapsed borders of one pixel, no
    // spacing, a little padding, the header row repeated on every page the
    // table spans.
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setHeaderRowCount(1);
    // A share of the page's width, as the report's tables have.
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *table = cursor.insertTable(model.rowCount() + 1, columns, format);
    for (int c = 0; c < model.columnCount(); ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(model.headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c)
            table->cellAt(r + 1, c).firstCursorPosition().insertText(model.index(r, c).data().toString());
    }
    cursor.movePosition(QTextCursor::End);
}

bool KessaBenchPrinting::run(const QString &workFolder, int measurements, int bars, int rounds)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kessa.*.debug=false"));
    const QDir folder(workFolder);
    KessaPCActionProvider actions;
    KessaPCDataProvider data(&actions);
    KessaPCWidgetProvider provider(&data, &actions);
    KessaSelectedMeasurementsStore &store = *data.getSelectedMeasurementsStore();
    QAbstractItemModel &plotList = *data.getPlotListModel();
    QItemSelectionModel &selection = *data.getPlotListSelectionModel();
    std::unique_ptr<KessaPCLinearPlot> chart(provider.createLinearPlot());
    std::unique_ptr<KessaPCPolarPlot> radial(provider.createPolarPlot());
    provider.setLinearPlot(chart.get());
    provider.setPolarPlot(radial.get());
    for (int i = 0; i < measurements; ++i) {
        auto pc = QSharedPointer<KessaPCMeasurement>::create(KessaSyntheticMeasurement::commutator(bars, 0, 17u + i));
        pc->fileName = QStringLiteral("bench%1.tvr").arg(i);
        store.addMeasurement(pc);
        selection.select(plotList.index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    selection.setCurrentIndex(plotList.index(0, 0), QItemSelectionModel::NoUpdate);

    KessaPcPrinterDialog dialog(&data, &provider, &selection);
    {
        ModalDialogAnswerer closer([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        dialog.exec(); // offers "VTIR" when a measurement has it
    }
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("reportList"));
    list->selectAll();
    const QString oursPdf = folder.filePath(QStringLiteral("report-ours.pdf"));
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(oursPdf);
    QPushButton *printButton = dialog.findChild<QPushButton *>(QStringLiteral("printButton"));
    const KessaBenchTimer::Job ours = [&]() {
        ModalDialogAnswerer accept([](QWidget *d) {
            if (auto *printDialog = qobject_cast<QPrintDialog *>(d))
                printDialog->accept();
        });
        printButton->click();
    };

    // The reference: the same table texts and two images of the report's size.
    KessaMeasurementInfoModel summary;
    KessaPCAlarmPrinterModel alarms;
    KessaSelectedMeasurementsModelVisibility legend;
    KessaMeasurementValuesPrinterModel values;
    KessaMeasurementVtirValuesModel vtir;
    const QList<Plotted> plotted = store.getMeasurements();
    values.setActiveMeasurement(plotted.first());
    vtir.setActiveMeasurement(plotted.first());
    for (const Plotted &m : plotted) {
        summary.addMeasurement(m);
        alarms.addMeasurement(m);
        legend.addMeasurement(m);
        values.addMeasurement(m);
        vtir.addMeasurement(m);
    }
    alarms.setModeShowAll();
    const QRect page = QPrinter(QPrinter::ScreenResolution).pageRect(QPrinter::DevicePixel).toRect();
    const QSize imageSize(page.width(), int(page.height() * 0.7));
    const QImage chartImage = plotImage(chart.get(), imageSize);
    const QImage radialImage = plotImage(radial.get(), imageSize);
    const QString referencePdf = folder.filePath(QStringLiteral("report-reference.pdf"));
    const KessaBenchTimer::Job reference = [&]() {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(referencePdf);
        // The report's margins, so that a page holds as much.
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        // Laid out once, in pages, at the end of one edit block, as the report is.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&printer);
        document.setDocumentMargin(0);
        document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chartImage);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("radial")), radialImage);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        // The report's parts, each after a page break but the first two.
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        insertTable(cursor, summary);
        insertTable(cursor, alarms);
        cursor.insertBlock(newPage);
        cursor.insertImage(QStringLiteral("chart"));
        insertTable(cursor, legend);
        cursor.insertBlock(newPage);
        cursor.insertImage(QStringLiteral("radial"));
        insertTable(cursor, legend);
        cursor.insertBlock(newPage);
        insertTable(cursor, values);
        cursor.insertBlock(newPage);
        insertTable(cursor, vtir);
        cursor.endEditBlock();
        printPages(document, printer);
    };
    const QList<KessaBenchTimer::Figure> t = KessaBenchTimer(rounds).run({ours, reference});
    for (const Plotted &m : plotted) {
        values.removeMeasurement(m);
        legend.removeMeasurement(m);
    }
    store.clearAllMeasurements();

    KessaBenchReport::heading(QStringLiteral("Report: %1 commutators of %2 bars, every part, printed to PDF")
                                  .arg(measurements).arg(bars));
    KessaBenchReport::figure(QStringLiteral("ours: the printer dialog's print"), t.at(0));
    KessaBenchReport::figure(QStringLiteral("reference: the same tables and images in a QTextDocument"), t.at(1));
    KessaBenchReport::note(QStringLiteral("ours includes the print dialog, answered within 10 ms"));
    const bool met = KessaBenchReport::ratio(QStringLiteral("report ours / bare document"), t.at(0).median,
                                             t.at(1).median, 1.5);
    if (!QFileInfo(oursPdf).size() || !QFileInfo(referencePdf).size()) {
        std::fprintf(stderr, "a report was not printed\n");
        return false;
    }
    return met;
}
