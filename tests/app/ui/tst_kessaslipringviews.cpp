/*
 * Checks that a slip ring's places on the circumference agree wherever the program shows them. One
 * test edits a segment in the values model, saves, and compares the file, the plot list, the alarm
 * list and a printed report with the places the values model gives. The other draws the ring into
 * a plot without the main window, and checks by pixels and through the tracker that each value
 * covers its own segment. In the file, places are counted in quarter segments, so segment 5 is
 * position 20 with length 4. The rings come from a converted legacy file or from the generator, in
 * metric and imperial units.
 */
#include "kessamainwindow.h"

#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessameasurementvaluesmodel.h"
#include "kessapcactionprovider.h"
#include "kessapcalarmmodel.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "kessapcprinterdialog.h"
#include "kessapcwidgetprovider.h"
#include "kessaplotbar.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "kessaselectedmeasurementsstore.h"

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "pdfprobe.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <fnwplotstyler.h>
#include <fnwqwtplotcurvepointgetter.h>
#include <fnwqwtplothistogram.h>
#include <kessaplot.h>

#include <kessabardata.h>
#include <kessafile.h>
#include <kessameasurementprotobufreader.h>
#include <kessaovrfileimporter.h>
#include <kessaovrmeasurementset.h>
#include <kessaovrmeasurementwriter.h>
#include <kessasyntheticmeasurement.h>

#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// Keeps each curve's pen as the measurement sets it.
class PenKeepingStyler : public FNWPlotStyler
{
public:
    // The overrides do nothing on purpose: the blue that stepsCoverTheirSegments sets has to reach
    // the canvas, where the pixels are searched for it.
    void stylePlot(FNWPlot *) override {}
    void styleGrid(QwtPlotGrid *) override {}
    void styleCurve(QwtPlotCurve *, int) override {}
};

// The rings the cases use: Ring A of the legacy fixture, written by the legacy
// conversion, or the generator's ring with its errors.
QString writeRing(bool legacy, const QString &folder)
{
    // Returns the path of the written file, or an empty text when the folder, the import or the
    // writing failed; callers check for that before going on.
    if (!QDir().mkpath(folder))
        return QString();
    if (legacy) {
        KessaOVRFileImporter importer;
        // The imported set belongs to the caller and is held here so that it is freed on each way
        // out. The writer only borrows it.
        std::unique_ptr<KessaOVRMeasurementSet> set(
            importer.importOVRFile(kessaTestData(QStringLiteral("measurement/legacy/slipring_mil_peak.ovr"))));
        KessaOVRMeasurementWriter writer;
        QStringList written;
        if (!set || !writer.writeOVRMeasurements(set.get(), folder, nullptr, &written) || written.isEmpty())
            return QString();
        // The import may yield several files, and the first one written is used.
        return QDir(folder).filePath(written.first());
    }
    const QString path = QDir(folder).filePath(QStringLiteral("ring.tvr"));
    return fixture::write(KessaSyntheticMeasurement::slipRing(40, 0, 11), path) ? path : QString();
}

// An unreadable file gives a default measurement, which then fails the checks on the number of
// segments.
KessaMeasurement readBack(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    return file ? file->measurement : KessaMeasurement();
}

// "5 (4.85 - 5.81)": the start and end the Values tab gives a segment.
struct Place
{
    // NaN stands for a place that was not found. It cannot be mistaken for a real place at 0, and
    // PrintedPlaces::has never matches it.
    double start = qQNaN();
    double end = qQNaN();
};

// The place "(a - b)" or "(a)" at the end of a text, its numbers read as numbers:
// one view may write 0.8 where another writes 0.80.
Place trailingPlace(const QString &text)
{
    // The pattern is tied to the end of the text, so a number or bracket further in front is
    // passed over. The second number is optional: "5 (4.85 - 5.81)" gives 4.85 and 5.81, while
    // "(4.85)" gives 4.85 for both start and end.
    static const QRegularExpression place(QStringLiteral("\\((-?[0-9.]+)(?: - (-?[0-9.]+))?\\)$"));
    const QRegularExpressionMatch match = place.match(text);
    if (!match.hasMatch())
        return Place();
    const double start = match.captured(1).toDouble();
    return Place{start, match.captured(2).isEmpty() ? start : match.captured(2).toDouble()};
}

// Where a printed table cell's text may break, its words stay whole: the
// numbers of words that open a place, and of words that close one.
struct PrintedPlaces
{
    QList<double> opening;
    QList<double> closing;
    // Looks for the start among the opening numbers and for the end among the closing ones, each
    // by itself, since a line break in the cell may have parted the two words.
    bool has(const Place &place) const
    {
        const auto near = [](const QList<double> &numbers, double x) {
            // The small tolerance lets numbers match that were parsed from different spellings,
            // such as 0.8 and 0.80, but keeps apart places that differ in a printed digit.
            return std::any_of(numbers.cbegin(), numbers.cend(), [x](double n) { return qAbs(n - x) < 1e-9; });
        };
        return near(opening, place.start) && near(closing, place.end);
    }
};

} // namespace

// A slip ring's places on the circumference as every view shows them, against
// the Values tab's rows; and the chart's steps over those places.
class tst_KessaSlipRingViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void positionsAgreeAfterEdit_data();
    void positionsAgreeAfterEdit();
    void stepsCoverTheirSegments_data();
    void stepsCoverTheirSegments();

private:
    Plotted plotRing(const QString &path);
    Place valuesPlace(int segment) const;
    QString plotListCell(const QString &title) const;
    QString alarmText(const QString &type) const;
    PrintedPlaces reportPlaces();

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

void tst_KessaSlipRingViews::init()
{
    // Settings, folder and test volumes are set up before plotRing creates the window. The units
    // start as metric, and the imperial cases switch them later.
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaSlipRingViews::cleanup()
{
    // The window goes first, while its folder and settings still exist.
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
    // The units live in one shared instance, and an imperial case leaves them switched, so they
    // are put back for whatever runs next.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// Opens the folder the file lies in and plots the first measurement listed there. Unlike a single
// fixture file, a converted legacy file may give several, so at least one is enough. Returns a
// null pointer when there is none or nothing was plotted.
Plotted tst_KessaSlipRingViews::plotRing(const QString &path)
{
    m_window = std::make_unique<KessaMainWindow>();
    m_window->openMeasurementsDataset({QFileInfo(path).path()});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    if (tree->rowCount(set) < 1)
        return Plotted();
    data->getMachineTreeSelectionModel()->select(tree->index(0, 0, set), QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    const Plotted plotted = data->getSelectedMeasurementsStore()->getMeasurements().value(0);
    QItemSelectionModel *selection = data->getPlotListSelectionModel();
    // Makes the plotted ring the current row of the plot list. reportPlaces hands this same
    // selection to the printer dialog, so the report needs it too.
    selection->setCurrentIndex(selection->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return plotted;
}

// The row has to begin with the segment's own number, as in "5 (" for segment 5. Any other text
// gives a place of NaN, so a row in the wrong order is not read as the right segment.
Place tst_KessaSlipRingViews::valuesPlace(int segment) const
{
    const QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    const QString row = values->index(segment, 0).data().toString();
    return row.startsWith(QStringLiteral("%1 (").arg(segment)) ? trailingPlace(row) : Place();
}

// Finds the column by its title because the shown columns can shift with what is hidden, and reads
// row 0, the one plotted ring. An unknown title gives an empty text.
QString tst_KessaSlipRingViews::plotListCell(const QString &title) const
{
    const QAbstractItemModel *list = m_window->dataProvider()->getPlotListModel();
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->headerData(column, Qt::Horizontal).toString() == title)
            return list->index(0, column).data().toString();
    }
    return QString();
}

// The value and range the alarm list gives beside an alarm of that type.
QString tst_KessaSlipRingViews::alarmText(const QString &type) const
{
    KessaPCAlarmModel *alarms = m_window->dataProvider()->getAlarmModel();
    // The alarm list has to be told to show all entries before it is searched; its initial mode
    // shows only what is selected.
    alarms->setModeShowAll();
    for (int row = 0; row < alarms->rowCount(); ++row) {
        // Stops one column early, since the text wanted stands in the column to the right of the
        // type.
        for (int column = 0; column + 1 < alarms->columnCount(); ++column) {
            if (alarms->index(row, column).data().toString() == type)
                return alarms->index(row, column + 1).data().toString();
        }
    }
    return QString();
}

// The places printed in the report of the chart with its legend and the alarms.
PrintedPlaces tst_KessaSlipRingViews::reportPlaces()
{
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaPcPrinterDialog dialog(data, m_window->widgetProvider(), data->getPlotListSelectionModel());
    QListWidget *list = dialog.findChild<QListWidget *>(QStringLiteral("reportList"));
    // Clears what the dialog has selected by default, so the report holds just the chart and the
    // alarms.
    list->clearSelection();
    for (const char *part : {"Chart", "Alarms"}) {
        // The list shows translated names, so each one is translated in the dialog's own context
        // before the search.
        const auto items = list->findItems(QCoreApplication::translate("KessaPcPrinterDialog", part), Qt::MatchExactly);
        if (!items.isEmpty())
            items.first()->setSelected(true);
    }
    const QString pdf = m_data->filePath(QStringLiteral("report.pdf"));
    // Removes a report of an earlier call, so that the words read below cannot come from an old
    // file.
    QFile::remove(pdf);
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(pdf);
    // Has to be in place before the button is clicked, as the print dialog is modal and the click
    // returns only after it was answered.
    ModalDialogAnswerer answerer([](QWidget *d) {
        if (auto *printDialog = qobject_cast<QPrintDialog *>(d))
            printDialog->accept();
    });
    dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    const PdfProbe probe(pdf);
    // A word such as "(4.85" opens a place and "5.81)" closes one, while "(4.85)" does both and
    // enters both lists. The closing pattern accepts several brackets, for a place that itself
    // stands in brackets.
    static const QRegularExpression opening(QStringLiteral("^\\((-?[0-9.]+)"));
    static const QRegularExpression closing(QStringLiteral("(-?[0-9.]+)\\)+$"));
    PrintedPlaces places;
    // Pages are counted from 1. A report that could not be read adds nothing, and the caller then
    // finds its places missing.
    for (int page = 1; page <= probe.pageCount(); ++page) {
        for (const PdfProbe::Word &word : probe.pageWords(page)) {
            const QRegularExpressionMatch open = opening.match(word.text);
            if (open.hasMatch())
                places.opening.append(open.captured(1).toDouble());
            const QRegularExpressionMatch close = closing.match(word.text);
            if (close.hasMatch())
                places.closing.append(close.captured(1).toDouble());
        }
    }
    return places;
}

void tst_KessaSlipRingViews::positionsAgreeAfterEdit_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("lowest");
    // lowest is typed as text in the units of the case and has to be below the other values of the
    // ring, so that the chosen segment becomes the low point. The check of getMinBarIndex after
    // saving confirms it.
    QTest::newRow("legacy ring, metric") << true << false << 5 << QStringLiteral("-150");
    QTest::newRow("legacy ring, imperial") << true << true << 5 << QStringLiteral("-6");
    QTest::newRow("generated ring, metric") << false << false << 23 << QStringLiteral("-150");
    QTest::newRow("generated ring, imperial") << false << true << 23 << QStringLiteral("-6");
}

// A segment set lowest on the Values tab and saved: the file holds its place in
// quarter segments, and the plot list, the alarm list and the report place the
// low point, the TIR range and the errors where the Values tab lists them.
void tst_KessaSlipRingViews::positionsAgreeAfterEdit()
{
    QFETCH(bool, legacy);
    QFETCH(bool, imperial);
    QFETCH(int, segment);
    QFETCH(QString, lowest);
    const QString path = writeRing(legacy, m_data->filePath(QStringLiteral("ring")));
    QVERIFY(!path.isEmpty());
    const KessaMeasurement written = readBack(path);
    const int segments = written.getBarData()->data.size();
    // The segment must exist in the ring, or the edit below would go to an invalid index.
    QVERIFY(segments > segment);
    if (legacy) {
        // Straight after the import, the low point lies on its segment.
        const KessaPCMeasurement converted(written);
        const int low = converted.getMinBarIndex();
        // For a low point on segment 5 the file holds position 4 * 5 = 20 and length 4, which is
        // one whole segment.
        QCOMPARE(written.slipRingDetails.lowPointItem.position, 4u * unsigned(low));
        QCOMPARE(written.slipRingDetails.lowPointItem.length, 4u);
    }

    const Plotted plotted = plotRing(path);
    QVERIFY(plotted);
    // Switched before the value is entered, so that the text is read in the same units the places
    // are shown in afterwards.
    if (imperial)
        m_window->actionProvider()->getImperialAction()->trigger();
    QAbstractItemModel *values = m_window->dataProvider()->getValuesModel();
    // Column 1 holds the value; column 0, which valuesPlace reads, holds the segment with its
    // place.
    QVERIFY(values->setData(values->index(segment, 1), lowest));
    QVERIFY(plotted->isDirty());
    {
        // The answerer lives for this save only, so it does not touch the dialogs reportPlaces
        // opens later. It has to be made before the action is triggered, because the message box
        // is modal.
        ModalDialogAnswerer answerer([](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                box->button(QMessageBox::Ok)->click();
        });
        m_window->actionProvider()->getSaveAction()->trigger();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
    }

    const KessaMeasurement saved = readBack(path);
    const KessaPCMeasurement bars(saved);
    // Worked out afresh from the saved bars, so the low point stored in the file is checked
    // against its values and not against itself.
    QCOMPARE(bars.getMinBarIndex(), segment);
    const KessaInfoItem &low = saved.slipRingDetails.lowPointItem;
    QCOMPARE(low.position, 4u * unsigned(segment));
    QCOMPARE(low.length, 4u);
    // The TIR range runs between the lowest and the highest segment, whichever comes first on the
    // ring, and includes both. With the two at 5 and 9 it starts at 20 and has a length of 4 * (9
    // - 5 + 1) = 20.
    const int first = qMin(bars.getMinBarIndex(), bars.getMaxBarIndex());
    const int last = qMax(bars.getMinBarIndex(), bars.getMaxBarIndex());
    const KessaInfoItem &tir = saved.slipRingDetails.tirItem;
    QCOMPARE(tir.position, 4u * unsigned(first));
    QCOMPARE(tir.length, 4u * unsigned(last - first + 1));

    // From here on the values model is the yardstick: the low point has the place of its segment,
    // and the TIR range runs from the start of its first segment to the end of its last.
    const Place lowPlace = valuesPlace(segment);
    const Place tirPlace{valuesPlace(first).start, valuesPlace(last).end};
    // Missing places are ruled out first, since the comparisons that follow would mean nothing
    // with NaN on both sides.
    QVERIFY(!qIsNaN(lowPlace.start) && !qIsNaN(tirPlace.start) && !qIsNaN(tirPlace.end));
    const QString lowText = plotListCell(QStringLiteral("Lowpoint"));
    // For the low point only the start is compared.
    QCOMPARE(trailingPlace(lowText).start, lowPlace.start);
    const QString tirText = plotListCell(QStringLiteral("TIR"));
    QCOMPARE(trailingPlace(tirText).start, tirPlace.start);
    QCOMPARE(trailingPlace(tirText).end, tirPlace.end);

    // The low point is printed as a single number, so the same start is expected as an opening and
    // as a closing word.
    QList<Place> expected{Place{lowPlace.start, lowPlace.start}, tirPlace};
    if (!legacy) {
        // The generator's high mica lies on one segment.
        const auto errors = saved.getErrorData()->data;
        const auto mica = std::find_if(errors.cbegin(), errors.cend(), [](const KessaInfoItem &item) {
            return item.type == KessaInfoItem::TYPE_HIGH_MICA;
        });
        QVERIFY(mica != errors.cend());
        QCOMPARE(mica->position % 4, 0u);
        QCOMPARE(mica->length, 4u);
        // Dividing by 4 turns the quarter position back into the segment's row. The check above
        // made sure nothing is lost in the division.
        const Place micaPlace = valuesPlace(int(mica->position / 4));
        const Place shown = trailingPlace(alarmText(QStringLiteral("High Mica")));
        QCOMPARE(shown.start, micaPlace.start);
        QCOMPARE(shown.end, micaPlace.end);
        expected << micaPlace;
    }
    // Printed once all expected places are known; each of them has to appear somewhere in the
    // report, in any order.
    const PrintedPlaces report = reportPlaces();
    for (const Place &place : qAsConst(expected))
        QVERIFY2(report.has(place), qPrintable(QStringLiteral("(%1 - %2) not printed").arg(place.start).arg(place.end)));
}

void tst_KessaSlipRingViews::stepsCoverTheirSegments_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("imperial");
    QTest::newRow("legacy ring, metric") << true << false;
    QTest::newRow("legacy ring, imperial") << true << true;
    QTest::newRow("generated ring, metric") << false << false;
}

// Each segment's value is drawn over its own place, from its start to the next
// one's, the last one up to the end of the circumference; the tracker reads the
// segment's start and value there, as the Values tab does.
void tst_KessaSlipRingViews::stepsCoverTheirSegments()
{
    QFETCH(bool, legacy);
    QFETCH(bool, imperial);
    // Set before the measurement is created and plotted, so that positions and values are in these
    // units from the start.
    if (imperial)
        KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    const QString path = writeRing(legacy, m_data->filePath(QStringLiteral("ring")));
    QVERIFY(!path.isEmpty());
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(readBack(path));
    auto plotted = QSharedPointer<KessaPlotMeasurement>::create(measurement);
    plotted->setPlotMode(KessaPlotMeasurement::PeakMode);
    // The colour isCurve looks for; changing it means changing that test as well.
    plotted->setColor(Qt::blue);

    // Declared before the plot because the plot keeps a pointer to it, and locals are destroyed in
    // reverse order.
    PenKeepingStyler styler;
    KessaPlot plot(&styler, nullptr);
    plot.init();
    QVERIFY(kessaShowExposed(&plot, QSize(1600, 500)));
    plotted->addToPlot(&plot, true);
    // Takes the curve off the plot on each way out, early returns of the checks included. It is
    // declared after the plot and so runs while the plot still exists.
    const auto detach = qScopeGuard([&] { plotted->removeFromPlot(&plot); });
    // Brings scales and canvas up to date, so that the picture and the two maps taken below
    // describe the same state.
    plot.replot();
    const QImage canvas = plot.canvas()->grab().toImage();
    kessaSaveScreenshot(canvas, QStringLiteral("steps-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    const KessaPlotMeasurementData *data = plotted->getPlotData();
    const int n = data->getBarCount();
    // Makes sure there are enough segments for the loop to mean something, and that segment 4 and
    // the last one, used for the tracker, are different.
    QVERIFY(n >= 12);
    // Accepts the row above and below the expected one, as rounding can move a line by a pixel.
    // Blue has to exceed both red and green by more than 60: pure blue gives 255, while white and
    // grey give 0. Points outside the canvas count as not drawn.
    const auto isCurve = [&canvas](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int row = y + dy;
            if (row >= 0 && row < canvas.height() && x >= 0 && x < canvas.width()) {
                const QColor c = canvas.pixelColor(x, row);
                if (c.blue() - qMax(c.red(), c.green()) > 60)
                    return true;
            }
        }
        return false;
    };
    // The curve is drawn relative to the first segment, so its value is taken off each expected
    // height; segment 0 lies at 0.
    const double first = KessaPlotBar(data, 0).getDisplayValue();
    for (int i = 0; i < n; ++i) {
        const int start = qRound(xMap.transform(data->toDisplayPosition(i)));
        // For the last segment i + 1 equals the number of segments, which is the end of the
        // circumference.
        const int end = qRound(xMap.transform(data->toDisplayPosition(i + 1)));
        // More than 8 pixels keep the three sampled columns apart: from 100 to 109 they are 103,
        // 104 and 106.
        QVERIFY(end - start > 8);
        const int y = qRound(yMap.transform(KessaPlotBar(data, i).getDisplayValue() - first));
        // Staying 3 pixels inside both ends keeps clear of the vertical steps, where the line of a
        // neighbour could be hit instead.
        for (int x : {start + 3, (start + end) / 2, end - 3})
            QVERIFY2(isCurve(x, y), qPrintable(QStringLiteral("segment %1 not drawn at column %2 (%3 - %4), row %5: %6")
                                                   .arg(i).arg(x).arg(start).arg(end).arg(y)
                                                   .arg(canvas.pixelColor(x, y).name())));
    }

    // Inside segment 4 near its start, and inside the last one.
    for (int i : {4, n - 1}) {
        // A fifth of the way into the segment, at its own height. The tracker must answer with the
        // segment's start and not with the point asked for, so 4.2 comes back as the position of
        // 4.
        const double x = data->toDisplayPosition(i + 0.2);
        const double y = KessaPlotBar(data, i).getDisplayValue() - first;
        const FNWQwtPlotCurvePointGetter::PlotCurvePoint point = plot.curvePointGetter->getCurvePoint(QPointF(x, y));
        QVERIFY2(point.valid, qPrintable(QString::number(i)));
        QCOMPARE(point.point.x(), data->toDisplayPosition(i));
        QCOMPARE(point.point.y(), y);
    }
}

KESSA_TEST_MAIN(tst_KessaSlipRingViews)
#include "tst_kessaslipringviews.moc"
