/*
 * Runs the add, remove and delete actions of KessaMeasurementAdder on measurement files written to
 * a temporary folder. A test describes its measurements in short strings, writes them as a data
 * set, selects the set's rows in the tree and calls the action. The outcome is read from the store
 * as a list of file names, and from the message boxes or debug lines caught on the way. The object
 * that answers dialogs is created before the action, since the boxes open while the action is
 * still running. Store, switcher, tree, selection and adder are built anew by init(), so nothing
 * stays plotted from one test to the next.
 */
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <kessatest.h>
#include <messagecapture.h>
#include <modaldialoganswerer.h>
#include <unprivilegedrun.h>

#include <kessalocaleunits.h>

#include "kessadataset.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessameasurementadder.h"
#include "kessameasurementplotmodeswitcher.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"

using DataSetPtr = QSharedPointer<KessaDataSet>;
using MeasurementPtr = QSharedPointer<KessaPCMeasurement>;

// A measurement described as kind, bar count and an optional "s" for shape
// samples: "c100s" is a commutator of 100 bars with shape samples.
static KessaMeasurement described(const QString &description)
{
    // The kind letter and the optional "s" are cut off to leave the number. "c100s" has 5
    // characters, so mid(1, 3) gives "100", and "c100" has 4 and gives the same.
    const bool shape = description.endsWith('s');
    const int bars = description.mid(1, description.size() - (shape ? 2 : 1)).toInt();
    // All bars have the same height, so descriptions differ only in kind, bar count and shape
    // samples. A first letter other than "c" makes a slip ring.
    const QVector<int> values(bars, 10);
    KessaMeasurement m = description.startsWith('c') ? fixture::commutator(values) : fixture::slipRing(values);
    if (shape)
        fixture::setShape(m, 2, 1, 3000);
    return m;
}

class tst_KessaMeasurementAdder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row of
    // checks() as well.
    void init();
    void cleanup();
    void emptyShapeModeSwitchesToPeak();
    void checks_data();
    void checks();
    void alreadyPlottedNotTwice();
    void dataSetRowsOnlyWriteDebugLines();
    void deleteAsksEach();
    void refusedDeleteKeepsMeasurement();
    void removeSelectionAndDataSet();

private:
    DataSetPtr dataSet(const QStringList &descriptions);
    void selectAll(const DataSetPtr &set);
    QStringList plottedNames() const;

    // The members stand in the order in which they depend on each other: the later ones are given
    // raw pointers to the earlier ones and must not outlive them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaMeasurementPlotModeSwitcher> m_switcher;
    std::unique_ptr<KessaMachineTreeModel> m_tree;
    std::unique_ptr<KessaMachineTreeSelectionModel> m_selection;
    std::unique_ptr<KessaMeasurementAdder> m_adder;
};

void tst_KessaMeasurementAdder::init()
{
    // The unit system belongs to a shared instance and not to this fixture, so it is set again for
    // each test.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    // Replacing the pointer deletes the previous test's folder together with its files, which is
    // why numbering the sets from 0 again cannot collide with old ones.
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new KessaSelectedMeasurementsStore);
    m_switcher.reset(new KessaMeasurementPlotModeSwitcher(m_store.get(), nullptr));
    m_tree.reset(new KessaMachineTreeModel);
    m_selection.reset(new KessaMachineTreeSelectionModel(m_tree.get()));
    m_adder.reset(new KessaMeasurementAdder(m_store.get(), m_selection.get(), m_switcher.get()));
}

void tst_KessaMeasurementAdder::cleanup()
{
    // Taken down in the reverse order of init(), so that no object is left with a pointer to one
    // already deleted. The folder stays until the next init() or the end of the test object.
    m_adder.reset();
    m_selection.reset();
    m_tree.reset();
    m_switcher.reset();
    m_store.reset();
}

// Files named m0_<description>.tvr, m1_..., in the tree in the given order.
DataSetPtr tst_KessaMeasurementAdder::dataSet(const QStringList &descriptions)
{
    // The row count before the set is added serves as its number: the first set of a test goes to
    // "set0", and a later one gets a folder of its own.
    const QString path = m_dir->filePath(QStringLiteral("set%1").arg(m_tree->rowCount()));
    QDir().mkpath(path);
    QDateTime time(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < descriptions.size(); ++i) {
        const QString file = path + QStringLiteral("/m%1_%2.tvr").arg(i).arg(descriptions.at(i));
        fixture::write(described(descriptions.at(i)), file);
        // The time is moved back before it is used, so m0 is dated 07:59, m1 07:58 and so on. The
        // expected lists rely on the newest file coming first; equal times would leave the order
        // open.
        time = time.addSecs(-60);
        fixture::setModified(file, time);
    }
    // The data set is given nothing but the path, so the files must be written and dated by now.
    const auto set = DataSetPtr::create(path);
    m_tree->addDataSet(set);
    return set;
}

void tst_KessaMeasurementAdder::selectAll(const DataSetPtr &set)
{
    // The search starts at the first top-level row and stops after one hit, so the check below
    // catches a missing set but not a second one of the same name. If it fails, only this helper
    // returns and the calling test goes on.
    const QModelIndexList found = m_tree->match(m_tree->index(0, 0), Qt::DisplayRole, set->getName(), 1,
                                                Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const QModelIndex parent = found.first();
    // The rows are added one by one with Select, so without this the rows of an earlier call would
    // stay selected too.
    m_selection->clearSelection();
    for (int row = 0; row < m_tree->rowCount(parent); ++row)
        m_selection->select(m_tree->index(row, 0, parent), QItemSelectionModel::Select);
}

QStringList tst_KessaMeasurementAdder::plottedNames() const
{
    // The names come in the order of the store, so comparing the list checks the plot order as
    // well as the content.
    QStringList names;
    for (const auto &plotted : m_store->getMeasurements())
        names << plotted->getMeasurement()->fileName;
    return names;
}

void tst_KessaMeasurementAdder::emptyShapeModeSwitchesToPeak()
{
    // The mode is set while the list is still empty. The commutator selected next has no shape
    // samples, and with nothing else plotted the adder is expected to change to peak mode without
    // asking.
    m_switcher->switchAllMeasurementsToMode(KessaPlotMeasurement::ShapeMode);
    QCOMPARE(m_switcher->getPlotMode(), int(KessaPlotMeasurement::ShapeMode));
    selectAll(dataSet({"c10"}));
    // A dialog is not expected here. Closing one all the same makes the test fail at the count of
    // 0 instead of waiting for a user.
    ModalDialogAnswerer answerer = ModalDialogAnswerer([](QWidget *dialog) { dialog->close(); });
    m_adder->onActionAddSelection();
    QCOMPARE(answerer.answered(), 0);
    QCOMPARE(plottedNames(), QStringList{"m0_c10.tvr"});
    QCOMPARE(m_switcher->getPlotMode(), int(KessaPlotMeasurement::PeakMode));
}

void tst_KessaMeasurementAdder::checks_data()
{
    // An empty "first" means that nothing is plotted beforehand. "mode" is 0 for shape and 1 for
    // peak, "anyway" picks the button in the two-button box, and "boxes" holds each box as its
    // title, text and informative text joined by "|".
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("anyway");
    QTest::addColumn<QStringList>("plotted");
    QTest::addColumn<QStringList>("boxes");

    // The texts are compared character by character, so blanks before a line break and the number
    // of line breaks count. The two messages about differing kinds are not spaced alike.
    const QString noShape = "Adding measurement not possible|The following measurements do not contain high "
                            "resolution data:\n\n -m1_c10.tvr\n\n\n\nThese measurements were not added to the "
                            "plot list\nSwitch to PEAK mode to be able to view these measurements\n";
    const QString ringFirst = "Adding measurement not possible|The selected measurements are of a different type "
                              "than the current measurements.\n\nThe current measurements are Slip Ring "
                              "measurements, while the following are Commutator measurements:\n\n -m0_c10.tvr\n"
                              "\n\nThese measurements were not added to the plot list";
    const QString commutatorFirst = "Adding measurement not possible|The selected measurements are of a different "
                                    "type than the current measurements.\n\nThe current measurements are "
                                    "Commutator measurements, while the following are Slip Ring measurements: "
                                    "\n\n -m1_s10.tvr\n\n\nThese measurements were not added to the plot list";
    // With 100 bars plotted, 105 and 95 pass without a question, while 106 and 94 are listed in
    // it. The limit thus lies between a difference of 5 and one of 6, upwards and downwards.
    const QString length = "Are you sure you want to add these measurements?|The measurements are not of the same "
                           "length.|The selected measurements have a big difference in the number of samples "
                           "compared to the already plotted measurements: \n\nSamples of plotted mesurement: 100"
                           "\n\n -m2_c106.tvr (samples: 106) \n -m3_c94.tvr (samples: 94) \n\n\nThese "
                           "measurements were not added to the plot list.";
    // Only the middle candidate lacks shape samples. It is refused alone, and the one after it is
    // still added.
    QTest::newRow("shape mode, one without samples")
        << "c10s" << 0 << QStringList{"c10s", "c10", "c10s"} << false
        << QStringList{"first", "m0_c10s.tvr", "m2_c10s.tvr"} << QStringList{noShape};
    QTest::newRow("slip ring plotted, commutator selected")
        << "s10" << 1 << QStringList{"c10"} << false << QStringList{"first"} << QStringList{ringFirst};
    // With an empty list the first candidate decides the kind: the commutator is added, and the
    // slip ring is then judged against it.
    QTest::newRow("empty list, commutator then slip ring")
        << "" << 1 << QStringList{"c10", "s10"} << false << QStringList{"m0_c10.tvr"}
        << QStringList{commutatorFirst};
    QTest::newRow("bar counts, Ok")
        << "c100" << 1 << QStringList{"c105", "c95", "c106", "c94"} << false
        << QStringList{"first", "m0_c105.tvr", "m1_c95.tvr"} << QStringList{length};
    // Same candidates and same box as in the row before; only the button pressed differs, and with
    // it the fate of m2 and m3.
    QTest::newRow("bar counts, anyway")
        << "c100" << 1 << QStringList{"c105", "c95", "c106", "c94"} << true
        << QStringList{"first", "m0_c105.tvr", "m1_c95.tvr", "m2_c106.tvr", "m3_c94.tvr"} << QStringList{length};
}

void tst_KessaMeasurementAdder::checks()
{
    QFETCH(QString, first);
    QFETCH(int, mode);
    QFETCH(QStringList, candidates);
    QFETCH(bool, anyway);
    QFETCH(QStringList, plotted);
    QFETCH(QStringList, boxes);
    // This measurement is handed over directly and does not come from the tree. If it is missing,
    // the mode is not set either and the switcher keeps the one it started with.
    if (!first.isEmpty()) {
        auto measurement = MeasurementPtr::create(described(first));
        measurement->fileName = QStringLiteral("first");
        m_adder->onActionAddMeasurement(measurement);
        m_switcher->switchAllMeasurementsToMode(mode);
    }
    selectAll(dataSet(candidates));
    QStringList shown;
    // Called while onActionAddSelection() is waiting for the box. A failed check in here leaves
    // just this function, not the test.
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QStringList parts{box->windowTitle(), box->text()};
        if (!box->informativeText().isEmpty())
            parts << box->informativeText();
        shown << parts.join('|');
        QAbstractButton *ok = nullptr, *add = nullptr;
        // A button labelled "Ok" goes to ok, any other to add. In a box with a single Ok button
        // add stays null, so the two pointers are used only when there are two buttons.
        for (QAbstractButton *button : box->buttons())
            (button->text() == QLatin1String("Ok") ? ok : add) = button;
        if (box->buttons().size() == 2) {
            // Clicked before any check, so that a failed check cannot leave the box open.
            (anyway ? add : ok)->click();
            QCOMPARE(box->buttonRole(ok), QMessageBox::NoRole);
            QCOMPARE(box->buttonRole(add), QMessageBox::YesRole);
            QCOMPARE(add->text(), QStringLiteral("Add these measurements anyway"));
        } else {
            box->button(QMessageBox::Ok)->click();
        }
        // Every box is the program's own and a window of its own; the
        // other-length question keeps its frame, so that its title shows.
        QCOMPARE(bool(box->windowFlags() & Qt::FramelessWindowHint), box->buttons().size() != 2);
        QVERIFY(box->isWindow());
    });
    m_adder->onActionAddSelection();
    // Compared after the action has returned, so that a box too few, one too many or a changed
    // order fails as well.
    QCOMPARE(shown, boxes);
    QCOMPARE(plottedNames(), plotted);
}

void tst_KessaMeasurementAdder::alreadyPlottedNotTwice()
{
    auto first = MeasurementPtr::create(described("c10s"));
    first->fileName = "first";
    m_adder->onActionAddMeasurement(first);
    m_switcher->switchAllMeasurementsToMode(KessaPlotMeasurement::ShapeMode);
    // This puts the measurement out of step with the switcher, which stays in shape mode. Adding
    // it again must not create a second entry, but must bring its mode back to that of the
    // switcher.
    m_store->getMeasurements().first()->setPlotMode(KessaPlotMeasurement::PeakMode);
    m_adder->onActionAddMeasurement(first);
    QCOMPARE(plottedNames(), QStringList{"first"});
    QCOMPARE(m_store->getMeasurements().first()->getPlotMode(), int(KessaPlotMeasurement::ShapeMode));
}

void tst_KessaMeasurementAdder::dataSetRowsOnlyWriteDebugLines()
{
    dataSet({"c10"});
    // The top-level row is the data set itself and not a measurement, so the three actions find
    // nothing they can work on.
    m_selection->select(m_tree->index(0, 0), QItemSelectionModel::Select);
    // Created after the set-up, so that just the lines written by the three actions are compared.
    MessageCapture capture;
    m_adder->onActionAddSelection();
    m_adder->onActionRemoveSelection();
    m_adder->onActionDeleteFileSelection();
    // The inner quotes come from QDebug, which puts a QString in quotes. Deleting writes the same
    // "Remove:" line as removing.
    QCOMPARE(capture.texts(), (QStringList{"\"Adding: No valid measurement selected: \" false",
                                           "\"Remove: No valid measurement selected: \" false",
                                           "\"Remove: No valid measurement selected: \" false"}));
    QVERIFY(m_store->getMeasurements().isEmpty());
}

void tst_KessaMeasurementAdder::deleteAsksEach()
{
    const DataSetPtr set = dataSet({"c10", "c10", "c10"});
    selectAll(set);
    m_adder->onActionAddSelection();
    QStringList asked;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Delete measurement file?"));
        asked << box->text();
        // The text has been appended by now, so a size of 2 means the second question: m0 gets
        // Yes, m1 No and m2 Yes.
        box->button(asked.size() == 2 ? QMessageBox::No : QMessageBox::Yes)->click();
    });
    m_adder->onActionDeleteFileSelection();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(1), QStringLiteral("Are you sure you want to delete the measurement file \"m1_c10.tvr\" "
                                         "from disk? This action can't be undone."));
    QVERIFY(!QFile::exists(set->getPath() + "/m0_c10.tvr"));
    QVERIFY(QFile::exists(set->getPath() + "/m1_c10.tvr"));
    QVERIFY(!QFile::exists(set->getPath() + "/m2_c10.tvr"));
    // A confirmed delete takes the measurement off the plot list too; the No for m1 keeps both its
    // file and its plot, and does not stop the question for m2.
    QCOMPARE(plottedNames(), QStringList{"m1_c10.tvr"});
}

// A folder the user may not write to keeps the file: the measurement stays
// plotted with its changes, and the user learns why.
void tst_KessaMeasurementAdder::refusedDeleteKeepsMeasurement()
{
    // Permission bits do not hold back a superuser, so the refusal can only be provoked as an
    // ordinary user.
    KESSA_RUN_UNPRIVILEGED();
    const DataSetPtr set = dataSet({"c10"});
    selectAll(set);
    m_adder->onActionAddSelection();
    // The dirty mark stands for unsaved changes. It is checked at the end to show that the failed
    // delete did not drop them.
    m_store->getMeasurements().first()->setDirty(true, false);
    const QString file = set->getPath() + "/m0_c10.tvr";
    const QFileDevice::Permissions writable = QFile::permissions(set->getPath());
    // Removing a file needs write permission on its folder, not on the file, so the folder is the
    // one that gets locked.
    QVERIFY(QFile::setPermissions(set->getPath(), writable & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser)));
    ModalDialogAnswerer answerer([](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        // The question offers Yes and the failure message does not, so one answerer can serve both
        // boxes.
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    m_adder->onActionDeleteFileSelection();
    // Restored before the checks: a failed check returns at once and would leave a folder whose
    // files cannot be removed.
    QVERIFY(QFile::setPermissions(set->getPath(), writable));
    QCOMPARE(answerer.titles(), (QStringList{"Delete measurement file?", "Deleting measurement file failed"}));
    // Only the start is compared, as the reason after the colon comes from outside this test.
    QVERIFY2(answerer.texts().last().startsWith(
                 QStringLiteral("The measurement file \"%1\" could not be deleted: ").arg(file)),
             qPrintable(answerer.texts().last()));
    QVERIFY(QFile::exists(file));
    QCOMPARE(plottedNames(), QStringList{"m0_c10.tvr"});
    QVERIFY(m_store->getMeasurements().first()->isDirty());
}

void tst_KessaMeasurementAdder::removeSelectionAndDataSet()
{
    const DataSetPtr one = dataSet({"c10", "c10"});
    const DataSetPtr two = dataSet({"c10"});
    selectAll(one);
    m_adder->onActionAddSelection();
    selectAll(two);
    m_adder->onActionAddSelection();
    QCOMPARE(plottedNames().size(), 3);
    // The first plotted measurement belongs to set one. Of the two that are about to go, it is the
    // only one with changes, so one question is expected.
    m_store->getMeasurements().first()->setDirty(true, false);
    ModalDialogAnswerer *answerer = ModalDialogAnswerer::pressing(QMessageBox::No, this);
    m_adder->onActionRemoveDataset(one);
    QCOMPARE(answerer->answered(), 1);
    QCOMPARE(answerer->titles(), QStringList{"Save changes?"});
    QCOMPARE(plottedNames(), QStringList{"m0_c10.tvr"});
    // Both sets contain a file called m0_c10.tvr, so the name alone does not tell which one is
    // left; the pointer does.
    QCOMPARE(m_store->getMeasurements().first()->getMeasurement(), two->getMeasurements().first());
    // The row of set two is still selected from selectAll(two), so this removes the last plotted
    // measurement.
    m_adder->onActionRemoveSelection();
    QVERIFY(m_store->getMeasurements().isEmpty());
    delete answerer;
}

KESSA_TEST_MAIN(tst_KessaMeasurementAdder)
#include "tst_kessameasurementadder.moc"
