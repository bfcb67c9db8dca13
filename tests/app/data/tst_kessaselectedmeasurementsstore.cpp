/*
 * Tests the store that holds the plotted measurements: adding, removing, clearing, deleting files
 * and looking up by machine. Measurements are real files in a temporary folder, so a test can read
 * back what a save left on disk. Removing a changed measurement opens a question in a modal loop,
 * which a scripted answerer closes, while a saver built on the same store does the writing. Signal
 * spies and box titles then show whether the measurement left the list and what was asked on the
 * way.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <kessatest.h>
#include <messagecapture.h>
#include <modaldialoganswerer.h>

#include <kessafile.h>
#include <kessalocaleunits.h>
#include <kessameasurementprotobufreader.h>

#include "kessameasurementsaver.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"

using PlotList = QList<QSharedPointer<KessaPlotMeasurement>>;

class tst_KessaSelectedMeasurementsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addOnceWithIndex();
    void receiversSeeListAfterChange();
    void duplicateAddLeavesEditedSamples();
    void removeUnchangedAsksNothing();
    void saveQuestion_data();
    void saveQuestion();
    void secondRemovalDuringQuestion();
    void clearKeepsFailedSave();
    void clearAsksInPlotListOrder();
    void removeUnknown();
    void deleteFile();
    void machinesAndThickness();

private:
    QSharedPointer<KessaPCMeasurement> onDisk(const QString &name, const QString &machine = {});
    // Static, so that answerer lambdas without a capture can call it.
    static void press(QWidget *dialog, QMessageBox::StandardButton button);

    std::unique_ptr<QTemporaryDir> m_dir;
    KessaMeasurementWriterFactory m_factory;
};

// Runs before each test function and data row. Only the folder and the units are renewed here,
// because each test builds a store of its own.
void tst_KessaSelectedMeasurementsStore::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_dir.reset(new QTemporaryDir);
}

QSharedPointer<KessaPCMeasurement> tst_KessaSelectedMeasurementsStore::onDisk(const QString &name,
                                                                              const QString &machine)
{
    auto measurement = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({1, 2, 3}, machine));
    // The shape samples are set before the file is written, so the file and the object hold the
    // same ones. duplicateAddLeavesEditedSamples needs them, as it edits the last sample.
    fixture::setShape(*measurement, 6, 2, 3000);
    measurement->fileName = name;
    measurement->filePath = m_dir->filePath(name);
    fixture::write(*measurement, measurement->filePath);
    return measurement;
}

void tst_KessaSelectedMeasurementsStore::press(QWidget *dialog, QMessageBox::StandardButton button)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    // A dialog that is no message box, or that lacks the button, is left alone, so a wrong script
    // causes no null access.
    if (box && box->button(button))
        box->button(button)->click();
}

void tst_KessaSelectedMeasurementsStore::addOnceWithIndex()
{
    KessaSelectedMeasurementsStore store;
    QSignalSpy added(&store, &KessaSelectedMeasurementsStore::storeChangeAdded);
    const auto a = onDisk("a.tvr");
    const auto b = onDisk("b.tvr");
    store.addMeasurement(a);
    store.addMeasurement(a);
    store.addMeasurement(b);
    // The second add of the same measurement is silent, so three calls give two signals.
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(1).at(1).toInt(), 1);
    store.removeMeasurement(a);
    store.addMeasurement(a);
    // Removing a moved b from index 1 to index 0, so a comes back at index 1 and not at its old
    // place 0.
    QCOMPARE(added.last().at(1).toInt(), 1);
    QVERIFY(store.containsMeasurement(a));
    // Spies and queued connections find a signal's argument type by its registered name, so that
    // name must match the type as it is spelled in the signal.
    QCOMPARE(QMetaType::typeName(qMetaTypeId<QSharedPointer<KessaPlotMeasurement>>()),
             "QSharedPointer<KessaPlotMeasurement>");
}

void tst_KessaSelectedMeasurementsStore::receiversSeeListAfterChange()
{
    KessaSelectedMeasurementsStore store;
    // Both start values are the opposite of what is expected, so the test also fails if a slot is
    // never called.
    int sizeOnAdd = -1;
    bool containedOnRemove = true;
    connect(&store, &KessaSelectedMeasurementsStore::storeChangeAdded, this,
            [&](QSharedPointer<KessaPlotMeasurement> added, int index) {
                sizeOnAdd = store.getMeasurements().size();
                QCOMPARE(store.getMeasurements().at(index), added);
            });
    connect(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved, this,
            [&](QSharedPointer<KessaPlotMeasurement> removed) {
                containedOnRemove = store.getMeasurements().contains(removed);
            });
    const auto a = onDisk("a.tvr");
    store.addMeasurement(a);
    QCOMPARE(sizeOnAdd, 1);
    store.removeMeasurement(a);
    QVERIFY(!containedOnRemove);
}

// Adding a plotted measurement again must not condition its samples a second time.
void tst_KessaSelectedMeasurementsStore::duplicateAddLeavesEditedSamples()
{
    KessaSelectedMeasurementsStore store;
    const auto a = onDisk("a.tvr");
    store.addMeasurement(a);
    const int last = a->getShapeData()->data.size() - 1;
    // Edited after the first add, because that is the pass that may adjust samples. A second pass
    // would be free to change the 0, so finding it intact shows that the repeated add stopped
    // early.
    a->getShapeData()->data[last] = 0; // an edited gap sample far below its bar
    store.addMeasurement(a);
    QCOMPARE(a->getShapeData()->data.at(last), 0u);
    QCOMPARE(store.getMeasurements().size(), 1);
}

void tst_KessaSelectedMeasurementsStore::removeUnchangedAsksNothing()
{
    KessaSelectedMeasurementsStore store;
    // No question is expected, but one that did appear would be closed by this answer and counted,
    // so the test would fail instead of hanging.
    ModalDialogAnswerer answerer{[](QWidget *d) { press(d, QMessageBox::No); }};
    const auto a = onDisk("a.tvr");
    store.addMeasurement(a);
    store.removeMeasurement(a);
    QCOMPARE(answerer.answered(), 0);
    QVERIFY(store.getMeasurements().isEmpty());
}

void tst_KessaSelectedMeasurementsStore::saveQuestion_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("failingTarget");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("titles");
    // The value of the first bar read from a.tvr at the end tells who wrote last: 1 is the
    // original file, 55 the edit made in the test, and 9 the other program's rewrite.
    QTest::addColumn<int>("stored");
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("No") << QList<int>{no} << false << false << true << QStringList{"Save changes?"} << 1;
    QTest::newRow("Yes") << QList<int>{yes} << false << false << true << QStringList{"Save changes?"} << 55;
    QTest::newRow("Cancel keeps it plotted") << QList<int>{QMessageBox::Cancel} << false << false << false
                                             << QStringList{"Save changes?"} << 1;
    QTest::newRow("Yes failing") << QList<int>{yes} << true << false << false
                                 << QStringList{"Save changes?", "Save failed"} << 1;
    // Another program rewrote the file in place, its folder untouched: the save asks first.
    QTest::newRow("rewritten: No keeps the other write and the edit")
        << QList<int>{yes, no} << false << true << false << QStringList{"Save changes?", "File changed on disk"}
        << 9;
    QTest::newRow("rewritten: Yes overwrites it")
        << QList<int>{yes, yes} << false << true << true << QStringList{"Save changes?", "File changed on disk"}
        << 55;
}

// The removal question's Yes goes through the saver's one write.
void tst_KessaSelectedMeasurementsStore::saveQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, failingTarget);
    QFETCH(bool, rewritten);
    QFETCH(bool, removed);
    QFETCH(QStringList, titles);
    QFETCH(int, stored);
    KessaSelectedMeasurementsStore store;
    // Has to be alive while removeMeasurement runs, as it does the write that follows a Yes.
    KessaMeasurementSaver saver(&m_factory, &store, nullptr);
    QSignalSpy removals(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved);
    const auto a = onDisk("a.tvr");
    // Read an hour ago, as a data set reads it.
    QVERIFY(fixture::setModified(a->filePath, QDateTime::currentDateTime().addSecs(-3600)));
    a->recordFileStamp();
    if (failingTarget) {
        // Below a regular file no folder can be made, not even by root.
        a->filePath = m_dir->filePath(QStringLiteral("b.tvr/sub/a.tvr"));
        onDisk("b.tvr");
    }
    store.addMeasurement(a);
    a->getBarData()->data[0].value = 55;
    // Set after the edit; without it the store would take the measurement for unchanged and ask
    // nothing.
    store.getMeasurements().first()->setDirty(true, true);
    if (rewritten)
        QVERIFY(fixture::rewriteInPlace(a->filePath, fixture::commutator({9, 9, 9})));
    ModalDialogAnswerer answerer{[&](QWidget *d) {
        // Answers are used up in order. Once the list is empty the reply is Ok, which closes the
        // "Save failed" box, so the failing row needs only its Yes.
        press(d, answers.isEmpty() ? QMessageBox::Ok : QMessageBox::StandardButton(answers.takeFirst()));
    }};
    store.removeMeasurement(a);
    QCOMPARE(answerer.titles(), titles);
    QCOMPARE(removals.count(), removed ? 1 : 0);
    QCOMPARE(store.getMeasurements().size(), removed ? 0 : 1);
    // A measurement that stays must keep its changed mark and the edited 55; otherwise a later
    // removal would drop the edit without asking.
    if (!removed) {
        QVERIFY(store.getMeasurements().first()->isDirty());
        QCOMPARE(a->getBarData()->data.at(0).value, 55);
    }
    // Reads a.tvr by name and not through the measurement's path, which points below b.tvr in the
    // failing case. There the original value 1 must still be found.
    KessaMeasurementProtoBufReader reader(m_dir->filePath(QStringLiteral("a.tvr")));
    QCOMPARE(int(reader.readMeasurementFile()->measurement.getBarData()->data.at(0).value), stored);
}

void tst_KessaSelectedMeasurementsStore::secondRemovalDuringQuestion()
{
    KessaSelectedMeasurementsStore store;
    QSignalSpy removals(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved);
    const auto a = onDisk("a.tvr");
    store.addMeasurement(a);
    store.getMeasurements().first()->setDirty(true, false);
    ModalDialogAnswerer answerer{[&](QWidget *d) {
        // Calls the store again while the first removal is still waiting for its answer. The inner
        // call must neither open a second box nor remove the measurement, or the counts below
        // would be 2.
        store.removeMeasurement(a); // the folder refresh arriving in the modal loop
        press(d, QMessageBox::No);
    }};
    store.removeMeasurement(a);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(removals.count(), 1);
    QVERIFY(store.getMeasurements().isEmpty());
}

void tst_KessaSelectedMeasurementsStore::clearKeepsFailedSave()
{
    KessaSelectedMeasurementsStore store;
    KessaMeasurementSaver saver(&m_factory, &store, nullptr);
    onDisk("file");
    const auto failing = onDisk("x.tvr");
    // The part before the slash is the regular file written above, so saving to this path has to
    // fail.
    failing->filePath = m_dir->filePath(QStringLiteral("file/x.tvr"));
    store.addMeasurements({onDisk("a.tvr"), failing, onDisk("b.tvr")});
    // Only the middle measurement is changed. The first and last must leave without a question,
    // and the failure in between must not stop the last one from going.
    store.getMeasurements().at(1)->setDirty(true, false);
    int boxes = 0;
    ModalDialogAnswerer answerer{[&](QWidget *d) {
        press(d, boxes++ == 0 ? QMessageBox::Yes : QMessageBox::Ok);
    }};
    store.clearAllMeasurements();
    QCOMPARE(store.getMeasurements().size(), 1);
    QCOMPARE(store.getMeasurements().first()->getMeasurement(), failing);
}

// File's close of all: one question per changed measurement, each naming its
// file, in the plot list's order; the store's lookup has an order of its own.
void tst_KessaSelectedMeasurementsStore::clearAsksInPlotListOrder()
{
    KessaSelectedMeasurementsStore store;
    // Neither sorted nor reversed, so a store that asked in alphabetical or lookup order would
    // give a different list.
    const QStringList names{"f.tvr", "b.tvr", "e.tvr", "a.tvr", "d.tvr", "c.tvr", "h.tvr", "g.tvr"};
    QList<QSharedPointer<KessaPCMeasurement>> measurements;
    for (const QString &name : names)
        measurements.append(onDisk(name));
    store.addMeasurements(measurements);
    QStringList plotted;
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : store.getMeasurements()) {
        // Each measurement is marked as changed, so clearing has to ask eight times.
        measurement->setDirty(true, false);
        plotted.append(measurement->getMeasurement()->fileName);
    }
    QCOMPARE(plotted, names);
    ModalDialogAnswerer answerer{[](QWidget *d) { press(d, QMessageBox::No); }};
    store.clearAllMeasurements();
    QVERIFY(store.getMeasurements().isEmpty());
    QStringList asked;
    for (const QString &text : answerer.texts()) {
        // Collects the known names found in one question. A text naming two files would give two
        // names joined by a space, and one naming none an empty entry; either would fail the
        // comparison with the list.
        QStringList named;
        for (const QString &name : names) {
            if (text.contains(name))
                named.append(name);
        }
        asked.append(named.join(QLatin1Char(' ')));
    }
    QCOMPARE(asked, names);
}

void tst_KessaSelectedMeasurementsStore::removeUnknown()
{
    KessaSelectedMeasurementsStore store;
    MessageCapture capture;
    // Clearing an empty store must not log anything, so the single warning expected below can come
    // only from the unknown measurement.
    store.clearAllMeasurements();
    QVERIFY(capture.texts().isEmpty());
    store.addMeasurement(onDisk("a.tvr"));
    QSignalSpy removals(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved);
    // This plotted object was never added to the store, so the call must leave the list alone,
    // send no signal and log one warning.
    store.removePlotMeasurement(QSharedPointer<KessaPlotMeasurement>::create(onDisk("b.tvr")));
    QCOMPARE(removals.count(), 0);
    QCOMPARE(capture.texts().size(), 1);
    // The text is matched letter for letter, including the spelling "measurment".
    QVERIFY(capture.texts().first().startsWith("WARNING: did not find measurment to remove."));
    store.removePlotMeasurement(store.getMeasurements().first());
    QCOMPARE(removals.count(), 1);
}

void tst_KessaSelectedMeasurementsStore::deleteFile()
{
    KessaSelectedMeasurementsStore store;
    QSignalSpy removals(&store, &KessaSelectedMeasurementsStore::storeChangeRemoved);
    ModalDialogAnswerer answerer{[](QWidget *d) { press(d, QMessageBox::No); }};
    const auto unplotted = onDisk("a.tvr");
    // Deleting works for a measurement that is not plotted: the file goes, and no removal is
    // announced.
    store.deleteFileMeasurement(unplotted);
    QVERIFY(!QFile::exists(unplotted->filePath));
    QCOMPARE(removals.count(), 0);
    const auto changed = onDisk("b.tvr");
    store.addMeasurement(changed);
    store.getMeasurements().first()->setDirty(true, false);
    // The measurement is plotted and changed, yet no save question may appear, since the file is
    // about to go. It leaves the list with exactly one signal.
    store.deleteFileMeasurement(changed);
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(removals.count(), 1);
    QVERIFY(!QFile::exists(changed->filePath));
    QVERIFY(!store.containsMeasurement(changed));
}

void tst_KessaSelectedMeasurementsStore::machinesAndThickness()
{
    KessaSelectedMeasurementsStore store;
    // Set while the store is empty, so the value has to be kept and applied to measurements added
    // later.
    store.setLineThickness(3);
    store.addMeasurements({onDisk("a.tvr", "M"), onDisk("b.tvr", "M"), onDisk("c.tvr", "N")});
    // Two of the three files belong to machine M, but its name is listed once.
    QCOMPARE(store.getMachineNames(), (QList<QString>{"M", "N"}));
    QCOMPARE(store.findMeasurement("M", "b.tvr"), store.getMeasurements().at(1));
    // The file exists, but under machine M; machine and file name must both match, otherwise the
    // result is null.
    QVERIFY(!store.findMeasurement("N", "b.tvr"));
    QCOMPARE(store.getMeasurements().first()->getLineThickness(), 3.0);
    store.setLineThickness(5);
    store.addMeasurement(onDisk("d.tvr"));
    // The new value 5 must reach the three measurements already plotted with 3 as well as the one
    // added after the change.
    for (const auto &plotted : store.getMeasurements())
        QCOMPARE(plotted->getLineThickness(), 5.0);
}

KESSA_TEST_MAIN(tst_KessaSelectedMeasurementsStore)
#include "tst_kessaselectedmeasurementsstore.moc"
