/*
 * Drives the real main window through opening a folder, plotting, editing and saving, and then
 * reads the saved file back to see what changed. One test types an operator name and expects the
 * rest of the measurement to stay equal, shape samples included; the other removes a bar and
 * expects its samples to go with it. Both start from boxLike, written into a temporary folder that
 * holds this one measurement. The window is closed before the file is read, and the expected
 * result is worked out from a copy read before the window opened it.
 */
#include "kessainfoframe.h"
#include "kessalocaleunits.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessamainframe.h"
#include "kessamainwindow.h"
#include "kessameasurementvaluesmodel.h"
#include "kessapcactionprovider.h"
#include "kessapcdataprovider.h"
#include "kessapcmeasurement.h"
#include "kessapcvaluesview.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"

#include "../data/measurementfixture.h"
#include "exposedwidget.h"
#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <volumeinfo.h>

#include <kessabardata.h>
#include <kessafile.h>
#include <kessameasurementprotobufreader.h>
#include <kessapbfile.h>
#include "kessa14fileformat.pb.h"

#include <google/protobuf/util/message_differencer.h>
#include <kessashapedata.h>
#include <kessasyntheticmeasurement.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using Plotted = QSharedPointer<KessaPlotMeasurement>;

namespace {

// The generator's commutator, every field set, over a profile the view
// conditions: each bar top falls off at its end and each gap lies deep below it.
KessaMeasurement boxLike()
{
    // Lays the bars out one after another, each over 38 samples. With a width of 30 the first loop
    // adds 29 samples: 26 at the top value, then 100, 200 and 300 below it. The second loop adds 9
    // gap samples rising from 2022 to 2030.
    KessaMeasurement m = KessaSyntheticMeasurement::commutator(24, 960, 5);
    auto &bars = m.getBarData()->data;
    auto &samples = m.getShapeData()->data;
    samples.clear();
    for (KessaBarSample &bar : bars) {
        // Taken before the bar's own samples are appended, so it is the index of its first sample:
        // 0, 38, 76 and so on. The removal test relies on these spans touching without overlap.
        bar.position = unsigned(samples.size());
        bar.width = 30;
        bar.gapWidth = 8;
        const unsigned int top = unsigned(3200 + bar.value);
        for (unsigned int s = 0; s + 1 < bar.width; ++s)
            samples.append(s + 4 < bar.width ? top : top - 100 * (s + 5 - bar.width));
        for (unsigned int s = 0; s <= bar.gapWidth; ++s)
            samples.append(2022 + s);
    }
    // The samples were replaced, so the count stored beside them has to be set to the new 24 * 38
    // = 912.
    m.getShapeData()->nrSamplesPerTrigger = unsigned(samples.size());
    return m;
}

// A file that cannot be read gives a default measurement, which then fails the size and content
// checks of the tests.
KessaMeasurement readBack(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    return file ? file->measurement : KessaMeasurement();
}

int differingSamples(const KessaMeasurement &a, const KessaMeasurement &b)
{
    const auto &x = a.getShapeData()->data;
    const auto &y = b.getShapeData()->data;
    // Samples that one side has beyond the other count as differing: 912 against 874 samples start
    // at 38, and unequal values at the same index are added to that. Zero therefore means equal
    // length and equal content.
    int differing = qAbs(x.size() - y.size());
    for (int i = 0; i < qMin(x.size(), y.size()); ++i)
        differing += x.at(i) != y.at(i) ? 1 : 0;
    return differing;
}

// What the file holds beside what the writer makes of expected, field by field.
QString differences(const KessaMeasurement &expected, const QString &path)
{
    // Returns an empty text when the file equals the message built from expected. A file that
    // cannot be opened or parsed gives a text too, so a caller only has to test for emptiness.
    QFile disk(path);
    Kessa14FileFormat::File saved;
    if (!disk.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read").arg(path);
    const QByteArray bytes = disk.readAll();
    if (!saved.ParseFromArray(bytes.constData(), bytes.size()))
        return QStringLiteral("%1 does not parse").arg(path);
    KessaFile record;
    // The version is carried over from the measurement that was read, so that it does not turn up
    // as a difference of its own.
    record.version = expected.fileVersion;
    record.measurement = expected;
    std::string report;
    google::protobuf::util::MessageDifferencer differencer;
    // The differencer keeps the pointer and fills the string during Compare, so the string has to
    // be set before and outlive that call.
    differencer.ReportDifferencesToString(&report);
    differencer.Compare(KessaPBFile(record), saved);
    return QString::fromStdString(report);
}

} // namespace

// What a save writes after the measurement was plotted and one detail edited:
// what was read and what the user typed, nothing else.
class tst_KessaSavedSamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void plotEditSaveKeepsTheRest();
    void removalTakesItsSamples_data();
    void removalTakesItsSamples();

private:
    // A fresh window plotting the folder's one measurement.
    Plotted plotFolder(const QString &folder);
    void plotEditAndSave(const QString &folder, const QString &operatorName);
    void save();

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<KessaMainWindow> m_window;
};

void tst_KessaSavedSamples::init()
{
    // The settings, the folder and the empty list of test volumes are in place before any window
    // is made, since plotFolder builds the window on top of them.
    m_settings = std::make_unique<TemporarySettings>();
    m_data = std::make_unique<QTemporaryDir>();
    VolumeInfo::setTestVolumes({});
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

void tst_KessaSavedSamples::cleanup()
{
    // Undoes init in reverse: the window goes first, while the folder and settings it was working
    // with still exist.
    m_window.reset();
    VolumeInfo::clearTestVolumes();
    m_data.reset();
    m_settings.reset();
}

// Replaces the current window with a new one, so nothing held in memory by an earlier window can
// stand in for what is on disk. Returns a null pointer when the folder does not show exactly one
// measurement, when nothing was plotted or when the window could not be shown; callers check for
// that.
Plotted tst_KessaSavedSamples::plotFolder(const QString &folder)
{
    m_window = std::make_unique<KessaMainWindow>();
    m_window->openMeasurementsDataset({folder});
    KessaPCDataProvider *data = m_window->dataProvider();
    KessaMachineTreeModel *tree = data->getMachineTreeModel();
    const QModelIndex set = tree->index(0, 0);
    if (tree->rowCount(set) != 1)
        return Plotted();
    // The tree row is selected before the plot action is triggered; afterwards the plotted
    // measurement is taken from the store.
    data->getMachineTreeSelectionModel()->select(tree->index(0, 0, set), QItemSelectionModel::ClearAndSelect);
    m_window->actionProvider()->getPlotMeasurementAction()->trigger();
    const Plotted plotted = data->getSelectedMeasurementsStore()->getMeasurements().value(0);
    if (!plotted || !kessaShowExposed(m_window.get(), QSize(1400, 900)))
        return Plotted();
    QItemSelectionModel *selection = data->getPlotListSelectionModel();
    // Makes the plotted measurement the current row of the plot list, so that the edit, removal
    // and save that follow have a measurement to work on.
    selection->setCurrentIndex(selection->model()->index(0, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return plotted;
}

void tst_KessaSavedSamples::save()
{
    // The answerer has to exist before the action is triggered: the message box is modal and would
    // otherwise hold up the test. Comparing the whole list of titles also shows that no other
    // dialog came up.
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->button(QMessageBox::Ok)->click();
    });
    m_window->actionProvider()->getSaveAction()->trigger();
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
}

// A fresh window plots the folder's one measurement in shape mode, looks at
// every tab, takes the operator typed on the Info tab and saves.
void tst_KessaSavedSamples::plotEditAndSave(const QString &folder, const QString &operatorName)
{
    const Plotted plotted = plotFolder(folder);
    QVERIFY(plotted);
    plotted->setPlotMode(KessaPlotMeasurement::ShapeMode);
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    // Runs from the last tab down to the first so that the walk ends on the Info tab, where the
    // operator is typed. Processing events after each switch lets the page become visible and do
    // its work before the next one.
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Info"));

    auto *info = m_window->findChild<KessaInfoFrame *>();
    auto *edit = info->findChild<QPushButton *>(QStringLiteral("btnEdit"));
    auto *field = info->findChild<QLineEdit *>(QStringLiteral("edtOperator"));
    QVERIFY(edit && field);
    edit->click();
    // Selecting the old text first makes the typed name replace it instead of being added to it;
    // the second pass already finds a name there.
    field->selectAll();
    QTest::keyClicks(field, operatorName);
    edit->click(); // Done
    // Makes sure the name has reached the measurement, so that a failure after the save points at
    // the writing and not at the typing.
    QCOMPARE(plotted->getMeasurement()->userDetails.operatorName, operatorName);
    save();
    m_window.reset();
}

// Plotted, viewed, one detail edited and saved, twice over: every other field
// reads back as it was, the shape samples included.
void tst_KessaSavedSamples::plotEditSaveKeepsTheRest()
{
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/a.tvr");
    QVERIFY(fixture::write(boxLike(), path));
    const KessaMeasurement original = readBack(path);
    // 24 bars of 38 samples: confirms that the fixture itself came through writing and reading
    // whole before anything is edited.
    QCOMPARE(original.getShapeData()->data.size(), 24 * 38);

    // The second pass opens the file the first one saved, yet is compared with the same original.
    // A small change made by each save would thus still be seen after the second one.
    for (const QString &name : {QStringLiteral("Bob"), QStringLiteral("Carl")}) {
        plotEditAndSave(folder, name);
        // A failed check inside plotEditAndSave only leaves that helper, so the loop has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        const KessaMeasurement saved = readBack(path);
        QCOMPARE(saved.userDetails.operatorName, name);
        // Compared ahead of the whole measurement because the message gives the number of changed
        // samples, which a plain inequality would not.
        QVERIFY2(differingSamples(saved, original) == 0,
                 qPrintable(QStringLiteral("%1 of %2 shape samples changed")
                                .arg(differingSamples(saved, original))
                                .arg(original.getShapeData()->data.size())));
        // The original with just the operator exchanged, so the equality below covers the other
        // compared fields as well.
        KessaMeasurement expected = original;
        expected.userDetails.operatorName = name;
        QVERIFY(saved == expected);
    }
}

void tst_KessaSavedSamples::removalTakesItsSamples_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("removed"); // the bar of the file shown in that row
    QTest::newRow("first bar") << 0 << 0 << false << 0;
    QTest::newRow("a middle bar") << 11 << 0 << false << 11;
    QTest::newRow("last bar") << 23 << 0 << false << 23;
    // With a rotation of 5, row 2 shows bar 2 + 5 = 7 of the file.
    QTest::newRow("rotated by 5") << 2 << 5 << false << 7;
    // Flipping reverses the 24 bars, so row 3 shows bar 23 - 3 = 20.
    QTest::newRow("flipped") << 3 << 0 << true << 20;
}

// A bar removed on the Values tab takes its own shape samples with it: the file
// then holds every other bar's samples as read, each later bar starting as many
// samples earlier, and the statistics of the bars left; nothing else changes.
void tst_KessaSavedSamples::removalTakesItsSamples()
{
    QFETCH(int, row);
    QFETCH(int, rotation);
    QFETCH(bool, flipped);
    QFETCH(int, removed);
    const QString folder = m_data->filePath(QStringLiteral("machine"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/a.tvr");
    QVERIFY(fixture::write(boxLike(), path));
    // Read back from the file and not taken from boxLike, so that the expectation starts from the
    // same data the window will load.
    KessaMeasurement expected = readBack(path);
    const int samplesBefore = expected.getShapeData()->data.size();

    const Plotted plotted = plotFolder(folder);
    QVERIFY(plotted);
    plotted->setPlotMode(KessaPlotMeasurement::PeakMode);
    // Rotation and flip change which bar a row shows while the file keeps its order; the removal
    // has to find its way back from the row to the right bar.
    plotted->rotate(rotation);
    if (flipped)
        plotted->flip();
    QTabWidget *tabs = m_window->mainFrame()->getTabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QStringLiteral("Values"))
            tabs->setCurrentIndex(i);
    }
    KessaPCValuesView *values = nullptr;
    // The window may hold more than one view of this type, so the one wanted is found by the model
    // its selection works on.
    for (KessaPCValuesView *view : m_window->findChildren<KessaPCValuesView *>()) {
        if (view->selectionModel()->model() == m_window->dataProvider()->getValuesModel())
            values = view;
    }
    QVERIFY(values && values->isVisible());
    const QAbstractItemModel *table = values->selectionModel()->model();
    // The whole row is selected, as the action removes the selected rows of the values table.
    values->selectionModel()->select(table->index(row, 1),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QAction *remove = m_window->actionProvider()->getRemoveValuesRowAction();
    QVERIFY(remove->isVisible() && remove->isEnabled());
    remove->trigger();
    // One of the 24 bars has gone from the table before anything is saved.
    QCOMPARE(table->rowCount(), 23);
    save();
    m_window.reset();

    // The fixture's bars lie side by side, each over its width and gap.
    auto &bars = expected.getBarData()->data;
    auto &samples = expected.getShapeData()->data;
    const KessaBarSample gone = bars.takeAt(removed);
    // Width and gap together are 30 + 8 = 38 samples. Removing bar 11, for example, takes the
    // samples from 418 up to and including 455.
    const unsigned int span = gone.width + gone.gapWidth;
    samples.remove(int(gone.position), int(span));
    // After takeAt, index removed is already the bar that followed, so the shift starts there. Its
    // position is at least one span, so the unsigned subtraction cannot go below zero; for the
    // last bar the loop does nothing.
    for (int i = removed; i < bars.size(); ++i)
        bars[i].position -= span;
    KessaPCMeasurement measured(expected);
    // The statistics are worked out again from the bars that are left, so the comparison with the
    // file expects new figures and not those of 24 bars.
    measured.updateStatistics();
    const KessaMeasurement saved = readBack(path);
    QCOMPARE(saved.getShapeData()->data.size(), samplesBefore - int(span));
    QCOMPARE(saved.commutatorDetails.measuredNrBars, 23u);
    QVERIFY2(differingSamples(saved, expected) == 0,
             qPrintable(QStringLiteral("%1 shape samples differ").arg(differingSamples(saved, expected))));
    QVERIFY(*saved.getBarData() == *expected.getBarData());
    // Compares the messages as a whole, which also covers fields outside the bars and samples, and
    // names the fields that differ when the test fails.
    const QString report = differences(measured, path);
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

KESSA_TEST_MAIN(tst_KessaSavedSamples)
#include "tst_kessasavedsamples.moc"
