/*
 * Saves plotted measurements to real files in a temporary folder while code answers the dialogs. A
 * typical test changes a first bar, marks the measurement dirty, selects rows and runs the saver,
 * then compares dialog titles and texts, dirty flags and the value read back from disk. init()
 * connects stores, model, selection and saver by hand, while the tests of the save action and of
 * replaced files use a wiring fixture with its own stores on the same folder. Rows 0, 1 and 2 are
 * m1.tvr, m2.tvr and m3.tvr, written with a first bar of 1, so reading 1 back means the file was
 * not overwritten.
 */
#include "kessadataset.h"
#include "kessadatasetstore.h"
#include "kessafoldermount.h"
#include "kessameasurementsaver.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"
#include "kessawiringfixture.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

using PlotPointer = QSharedPointer<KessaPlotMeasurement>;

namespace {

// A writer that fails for the paths the test names, as a write-protected file would.
class RefusingWriter : public KessaMeasurementProtoBufWriter
{
public:
    // The list is copied, so paths added to the factory afterwards affect only writers created
    // later.
    explicit RefusingWriter(const QStringList &refused) : m_refused(refused) {}
    bool writeMeasurement(QSharedPointer<KessaMeasurement> measurement) override
    {
        // The match is on the exact string, so a test has to name the full path the saver will
        // write to, not just the file name. Returning before the base class call leaves the disk
        // untouched.
        if (m_refused.contains(m_filepath)) {
            m_refusedError = QStringLiteral("Writing file failed");
            return false;
        }
        return KessaMeasurementProtoBufWriter::writeMeasurement(measurement);
    }
    QString getLastError() override
    {
        // A refusal takes precedence over the base class error and is not cleared again, so a
        // writer that refused once keeps reporting it.
        return m_refusedError.isEmpty() ? KessaMeasurementProtoBufWriter::getLastError() : m_refusedError;
    }

private:
    QStringList m_refused;
    QString m_refusedError;
};

// Hands the saver refusing writers in place of real ones. With an empty list they behave like the
// base writer, so tests without failures use the same factory.
class RefusingFactory : public KessaMeasurementWriterFactory
{
public:
    QStringList refused;
    // The factory keeps no pointer to the writer it creates.
    KessaMeasurementFileWriter *create() override { return new RefusingWriter(refused); }
};

// Reads the file afresh with its own reader, so the result shows what was written and not what the
// plotted object holds in memory. A file that cannot be read gives -1, which differs from the bar
// values used here. A readable file must hold at least one bar, because first() needs a non-empty
// list.
int firstBarOnDisk(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    const QSharedPointer<KessaFile> file = reader.readMeasurementFile();
    return file ? file->measurement.getBarData()->data.first().value : -1;
}

// Answers the save dialogs with the next chosen file (an empty one cancels) and
// the boxes with the next button (OK when none is left).
class Driver
{
public:
    QStringList files;
    // Used up from the front, one per message box. The replace question of a file dialog takes its
    // button from here too, so the order must match the order in which the boxes appear.
    QList<QMessageBox::StandardButton> buttons;
    // The file name each save dialog offered when it opened, in the order of the dialogs. It shows
    // which measurement a dialog was opened for.
    QStringList preselected;

    std::unique_ptr<ModalDialogAnswerer> start()
    {
        // The lambda holds a pointer to this driver and reads the lists only when a dialog
        // appears. The driver must therefore outlive the answerer, which the tests ensure by
        // declaring it first.
        return std::make_unique<ModalDialogAnswerer>([this](QWidget *widget) { answer(widget); });
    }

private:
    void answer(QWidget *widget)
    {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            // The box has to offer the button queued for it, since the pointer is used without a
            // test.
            box->button(buttons.isEmpty() ? QMessageBox::Ok : buttons.takeFirst())->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            // fileNameEdit is the object name of the input line in Qt's own widget dialog, so this
            // relies on the native dialog not being used. It is read before selectFile() below
            // replaces the text.
            preselected << dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            const QString file = files.isEmpty() ? QString() : files.takeFirst();
            if (file.isEmpty()) {
                // Deferred to the event loop like the accept below, so the dialog is closed only
                // after this handler has returned.
                QTimer::singleShot(0, dialog, &QDialog::reject);
                return;
            }
            dialog->selectFile(file);
            // Later: accepting may ask to replace a file, and that box is answered too.
            QTimer::singleShot(0, dialog, &QDialog::accept);
        }
    }
};

} // namespace

class tst_KessaMeasurementSaver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void saveInPlace_data();
    void saveInPlace();
    void saveAs_data();
    void saveAs();
    void saveAsDialogsInSelectionOrder();
    void saveCopyKeepsMeasurementBound();
    void saveAsIntoAnotherFolder_data();
    void saveAsIntoAnotherFolder();
    void closeAsksInPlotListOrder();
    void saveActionFollowsFlags();
    void failedCloseSaveMayKeepWindow_data();
    void failedCloseSaveMayKeepWindow();
    void fileChangedOnDisk_data();
    void fileChangedOnDisk();
    void folderOfAGoneDrive_data();
    void folderOfAGoneDrive();

private:
    // The row counts in plot store order, which the tests also use as the model row when they
    // select. It must be a valid index, as at() does not accept others.
    PlotPointer plotted(int row) const { return m_store->getMeasurements().at(row); }
    void edit(int row, int firstBar);
    void select(const QList<int> &rows);
    QString path(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_other;
    // Lives as long as the test object, not per test, because the saver is given its address. Only
    // its list of refused paths is emptied between tests.
    RefusingFactory m_factory;
    std::unique_ptr<KessaDataSetStore> m_dataSets;
    std::unique_ptr<KessaSelectedMeasurementsStore> m_store;
    std::unique_ptr<KessaSelectedMeasurementsModel> m_model;
    std::unique_ptr<QItemSelectionModel> m_selection;
    std::unique_ptr<KessaMeasurementSaver> m_saver;
};

// Three measurements of one data set on the plot list, wired as the data provider does.
void tst_KessaMeasurementSaver::init()
{
    m_dir.reset(new QTemporaryDir);
    m_folder = m_dir->filePath(QStringLiteral("Machine"));
    m_other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(m_folder) && QDir().mkpath(m_other));
    const QDateTime base(QDate(2024, 3, 1), QTime(10, 0));
    int age = 0;
    // The files are dated one second apart in this order, so m3.tvr is the oldest with base + 1 s
    // and m1.tvr the newest with base + 3 s.
    for (const char *name : {"m3.tvr", "m2.tvr", "m1.tvr"}) {
        QVERIFY(fixture::write(fixture::commutator({1, 2, 3}, "Machine"), path(name)));
        QVERIFY(fixture::setModified(path(name), base.addSecs(++age)));
    }
    // The factory survives from the previous test, and a path left in its list would make later
    // saves fail.
    m_factory.refused.clear();
    m_dataSets.reset(new KessaDataSetStore);
    m_store.reset(new KessaSelectedMeasurementsStore);
    m_model.reset(new KessaSelectedMeasurementsModel);
    // These connections are what carries a change from one object to the next: a deleted
    // measurement leaves the plot store, and the plot store's additions and removals reach the
    // model. Without the latter two the model would stay empty and no row could be selected.
    connect(m_dataSets.get(), &KessaDataSetStore::sigMeasurementDeleted, m_store.get(),
            &KessaSelectedMeasurementsStore::removeMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeAdded, m_model.get(),
            &KessaSelectedMeasurementsModel::addMeasurement);
    connect(m_store.get(), &KessaSelectedMeasurementsStore::storeChangeRemoved, m_model.get(),
            &KessaSelectedMeasurementsModel::removeMeasurement);
    m_selection.reset(new QItemSelectionModel(m_model.get()));
    m_saver.reset(new KessaMeasurementSaver(&m_factory, m_store.get(), m_selection.get()));
    // After a save the saver only sends signals. These two connections let the data sets follow,
    // which the tests of saving into another folder depend on.
    connect(m_saver.get(), &KessaMeasurementSaver::measurementMoved, m_dataSets.get(),
            &KessaDataSetStore::moveMeasurement);
    connect(m_saver.get(), &KessaMeasurementSaver::filesWritten, m_dataSets.get(), &KessaDataSetStore::reloadFiles);

    const QSharedPointer<KessaDataSet> dataSet(new KessaDataSet(m_folder + QLatin1Char('/')));
    m_dataSets->addDataSet(dataSet);
    // Added in the reverse of the order in which the files were written, which fixes row 0 as
    // m1.tvr and row 2 as m3.tvr.
    for (const char *name : {"m1.tvr", "m2.tvr", "m3.tvr"})
        m_store->addMeasurement(dataSet->findMeasurement(QLatin1String(name)));
    // Checks that the additions arrived in the model through the signal, since select() builds its
    // indexes from it.
    QCOMPARE(m_model->rowCount(), 3);
}

void tst_KessaMeasurementSaver::cleanup()
{
    // Taken down in reverse order of creation: the saver was given pointers to the plot store and
    // the selection, and the selection one to the model. The folder goes last, when the objects
    // using its files have been released.
    m_saver.reset();
    m_selection.reset();
    m_model.reset();
    m_store.reset();
    m_dataSets.reset();
    m_dir.reset();
}

void tst_KessaMeasurementSaver::edit(int row, int firstBar)
{
    // Changes the plotted object only. The file keeps its old value until something saves it, and
    // that difference is what the tests look for.
    plotted(row)->getMeasurement()->getBarData()->data[0].value = firstBar;
    plotted(row)->setDirty(true, false);
}

void tst_KessaMeasurementSaver::select(const QList<int> &rows)
{
    // Rows are added one by one to the existing selection, so the order of the list is the order
    // of selecting. Earlier calls are not undone.
    for (int row : rows)
        m_selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void tst_KessaMeasurementSaver::saveInPlace_data()
{
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Indexed by row. Row 1 is edited but not selected, so it stays dirty in both cases.
    QTest::addColumn<QList<bool>>("dirtyAfter");

    QTest::newRow("both written") << QStringList() << "Save successful"
                                  << "Measurements successfully saved: \n\n - %1/m1.tvr\n - %1/m3.tvr\n"
                                  << QList<bool>{false, true, false};
    // m1.tvr is written and loses its flag here, yet the message names only m3.tvr.
    QTest::newRow("one fails: only it is listed")
        << QStringList{"m3.tvr"} << "Errors while saving"
        << "There were erros saving the following measurements: \n\n - %1/m3.tvr: Writing file failed\n"
        << QList<bool>{false, true, true};
}

void tst_KessaMeasurementSaver::saveInPlace()
{
    QFETCH(QStringList, refused);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QList<bool>, dirtyAfter);
    for (const QString &name : refused)
        m_factory.refused << path(name);
    // Gives the rows the distinct values 40, 41 and 42, so a value written to the wrong file would
    // be noticed.
    for (int row : {0, 1, 2})
        edit(row, 40 + row);
    select({0, 2});

    Driver driver;
    const auto answerer = driver.start();
    // The result is true in the failing case as well, so it does not tell whether the files were
    // written. The message and the dirty flags do.
    QVERIFY(m_saver->saveSelection());
    QCOMPARE(answerer->titles(), QStringList{title});
    QCOMPARE(answerer->texts(), QStringList{text.arg(m_folder)});
    for (int row : {0, 1, 2}) {
        QCOMPARE(plotted(row)->isDirty(), dirtyAfter.at(row));
        // Row 2 with m3.tvr refused gives false and expects the original 1 on disk; without a
        // refusal it expects 42. Row 1 expects 1 either way, because it was not selected.
        const bool written = row != 1 && !refused.contains(plotted(row)->getMeasurement()->fileName);
        QCOMPARE(firstBarOnDisk(path(plotted(row)->getMeasurement()->fileName)), written ? 40 + row : 1);
    }
}

void tst_KessaMeasurementSaver::saveAs_data()
{
    QTest::addColumn<QString>("chosen");    // below the temporary folder; empty cancels
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("replaces");  // the dialog's own question before replacing a file

    QTest::newRow("new name") << "other/new.tvr" << false << true << false;
    // The name is expected to be used as typed: the test compares path and name with other/plain,
    // so no extension may be added.
    QTest::newRow("typed without extension") << "other/plain" << false << true << false;
    QTest::newRow("existing file: the dialog asks first") << "Machine/m2.tvr" << false << true << true;
    QTest::newRow("failing write keeps name and path") << "other/new.tvr" << true << false << false;
    QTest::newRow("cancelled") << QString() << false << false << false;
}

void tst_KessaMeasurementSaver::saveAs()
{
    QFETCH(QString, chosen);
    QFETCH(bool, refuse);
    QFETCH(bool, saved);
    QFETCH(bool, replaces);
    // Kept empty for the cancelled case, because filePath() of an empty name would give the folder
    // itself and the driver would not cancel.
    const QString target = chosen.isEmpty() ? QString() : m_dir->filePath(chosen);
    if (refuse)
        m_factory.refused << target;
    edit(0, 77);
    select({0});

    Driver driver;
    driver.files << target;
    // Answers the replace question. The list is empty again afterwards, so the result box gets OK.
    if (replaces)
        driver.buttons << QMessageBox::Yes;
    const auto answerer = driver.start();
    QVERIFY(m_saver->saveAs());

    const QSharedPointer<KessaPCMeasurement> measurement = plotted(0)->getMeasurement();
    QCOMPARE(driver.preselected, QStringList{"m1.tvr"});
    if (target.isEmpty()) {
        // Nothing was written, so nothing is reported.
        QCOMPARE(answerer->titles(), QStringList{"Save Measurement File"});
    } else {
        // Two windows are the save dialog and the result box. Replacing a file puts the dialog's
        // question between them and makes three.
        QCOMPARE(answerer->answered(), replaces ? 3 : 2);
        QCOMPARE(answerer->titles().last(), saved ? QString("Save successful") : QString("Errors while saving"));
        // The path is taken from the measurement after the save. A success therefore reports the
        // new target, while a failure reports the old m1.tvr path with the error, not the target
        // that was refused.
        QVERIFY(answerer->texts().last().endsWith(" - " + measurement->filePath
                                                  + (saved ? QString() : QStringLiteral(": Writing file failed"))
                                                  + "\n"));
    }
    QCOMPARE(measurement->filePath, saved ? target : path("m1.tvr"));
    QCOMPARE(measurement->fileName, saved ? QFileInfo(target).fileName() : QString("m1.tvr"));
    // The flag set by edit() stays in every case, even after a successful save under a new name.
    QVERIFY(plotted(0)->isDirty());
    // Saving under another name must not touch the file the measurement came from, so it still
    // holds 1 while the target holds 77.
    QCOMPARE(firstBarOnDisk(path("m1.tvr")), 1);
    if (saved)
        QCOMPARE(firstBarOnDisk(target), 77);
    else if (!target.isEmpty())
        QVERIFY(!QFileInfo::exists(target));
}

void tst_KessaMeasurementSaver::saveAsDialogsInSelectionOrder()
{
    // The third row is selected before the first, so plot list order and selection order differ
    // and the test can tell them apart. m3.tvr is asked for first and becomes a.tvr, m1.tvr then
    // becomes b.tvr, and a single box reports both.
    select({2, 0});
    Driver driver;
    driver.files << m_other + "/a.tvr" << m_other + "/b.tvr";
    const auto answerer = driver.start();
    m_saver->saveAs();
    QCOMPARE(driver.preselected, QStringList({"m3.tvr", "m1.tvr"}));
    QCOMPARE(answerer->titles(), QStringList({"Save Measurement File", "Save Measurement File", "Save successful"}));
    QCOMPARE(plotted(2)->getMeasurement()->fileName, QStringLiteral("a.tvr"));
    QCOMPARE(plotted(0)->getMeasurement()->fileName, QStringLiteral("b.tvr"));
}

void tst_KessaMeasurementSaver::saveCopyKeepsMeasurementBound()
{
    edit(1, 55);
    select({1});
    Driver driver;
    driver.files << m_other + "/copy.tvr";
    const auto answerer = driver.start();
    m_saver->saveCopy();
    // The message names the measurement by its own file name, without folder and without the name
    // of the copy.
    QCOMPARE(answerer->texts().last(), QStringLiteral("Measurements successfully saved: \n\n - m2.tvr\n"));
    QCOMPARE(firstBarOnDisk(m_other + "/copy.tvr"), 55);
    QCOMPARE(firstBarOnDisk(path("m2.tvr")), 1);
    // Unlike saveAs(), a copy leaves path and dirty flag alone: the value 55 is only in copy.tvr,
    // so m2.tvr still has unsaved changes.
    QCOMPARE(plotted(1)->getMeasurement()->filePath, path("m2.tvr"));
    QVERIFY(plotted(1)->isDirty());
}

void tst_KessaMeasurementSaver::saveAsIntoAnotherFolder_data()
{
    QTest::addColumn<bool>("otherOpen");
    QTest::addColumn<bool>("changed");
    QTest::newRow("other folder not open") << false << false;
    QTest::newRow("other folder open") << true << false;
    QTest::newRow("other folder open, changed") << true << true;
}

// Each data set lists what its folder holds: the old one the old file, read
// again, the other one the new file as the measurement saved there, which
// stays plotted, bound to it.
void tst_KessaMeasurementSaver::saveAsIntoAnotherFolder()
{
    QFETCH(bool, otherOpen);
    QFETCH(bool, changed);
    // Gives the other folder a file of its own, so that an open data set there must end up with
    // two measurements: this one and the one saved into it.
    QVERIFY(fixture::write(fixture::commutator({4, 5, 6}, "other"), m_other + "/kept.tvr"));
    QSharedPointer<KessaDataSet> other;
    if (otherOpen) {
        other.reset(new KessaDataSet(m_other));
        m_dataSets->addDataSet(other);
    }
    // Held here so that the object itself can be looked for after the save, as its file name will
    // have changed.
    const PlotPointer moved = plotted(0);
    if (changed)
        moved->setDirty(true, false);
    select({0});
    Driver driver;
    driver.files << m_other + "/copy-new.tvr";
    const auto answerer = driver.start();
    m_saver->saveAs();
    // Compares the folders once more after the save. The moved measurement must survive this and
    // not be replaced by a second object read from the new file.
    m_dataSets->refresh();

    QCOMPARE(answerer->titles(), QStringList({"Save Measurement File", "Save successful"}));
    const QSharedPointer<KessaDataSet> old = m_dataSets->findDataSet(QStringLiteral("Machine"));
    QStringList names;
    for (const auto &measurement : old->getMeasurements())
        names << measurement->fileName;
    // Makes the comparison independent of the order in which the data set lists its measurements.
    names.sort();
    QCOMPARE(names, QStringList({"m1.tvr", "m2.tvr", "m3.tvr"}));
    const auto reread = old->findMeasurement(QStringLiteral("m1.tvr"));
    // The name m1.tvr must be listed again, but by a new object read from the old file, since the
    // earlier object now belongs to the new one.
    QVERIFY(reread && reread != moved->getMeasurement());
    QCOMPARE(reread->filePath, path("m1.tvr"));
    QVERIFY(!old->getMeasurements().contains(moved->getMeasurement()));
    if (otherOpen) {
        QCOMPARE(other->getMeasurementCount(), 2);
        QCOMPARE(other->findMeasurement(QStringLiteral("copy-new.tvr")), moved->getMeasurement());
    }
    QVERIFY(m_store->getMeasurements().contains(moved));
    // Saving under a new name neither sets nor clears the flag.
    QCOMPARE(moved->isDirty(), changed);
    QCOMPARE(m_model->rowCount(), 3);
}

void tst_KessaMeasurementSaver::closeAsksInPlotListOrder()
{
    // Edited in the reverse of the list order, so questions in order of editing would name m3.tvr
    // first. Row 1 is clean and must not be asked about.
    edit(2, 30);
    edit(0, 10);
    Driver driver;
    driver.buttons << QMessageBox::Yes << QMessageBox::No;
    const auto answerer = driver.start();
    QVERIFY(m_saver->saveChangesOnClose());
    // Two titles also mean that the successful save of m1.tvr shows no result box of its own.
    QCOMPARE(answerer->titles(), QStringList({"Save changes?", "Save changes?"}));
    QCOMPARE(answerer->texts(), QStringList({"Do you want to save changes you made to m1.tvr ?",
                                             "Do you want to save changes you made to m3.tvr ?"}));
    QCOMPARE(firstBarOnDisk(path("m1.tvr")), 10);
    QCOMPARE(firstBarOnDisk(path("m3.tvr")), 1);
}

void tst_KessaMeasurementSaver::failedCloseSaveMayKeepWindow_data()
{
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("keep the window") << false;
    QTest::newRow("close anyway") << true;
}

void tst_KessaMeasurementSaver::failedCloseSaveMayKeepWindow()
{
    QFETCH(bool, closeAnyway);
    m_factory.refused << path("m1.tvr");
    edit(0, 10);
    edit(1, 20);
    Driver driver;
    // The answers are for saving m1.tvr, for closing anyway after that failed, and for saving
    // m2.tvr. The third is reached only if the second is Yes.
    driver.buttons << QMessageBox::Yes << (closeAnyway ? QMessageBox::Yes : QMessageBox::No)
                   << QMessageBox::Yes;
    const auto answerer = driver.start();
    QCOMPARE(m_saver->saveChangesOnClose(), closeAnyway);
    // Limited to the first two titles, because closing anyway adds the question for m2.tvr as a
    // third.
    QCOMPARE(answerer->titles().mid(0, 2), QStringList({"Save changes?", "Save failed"}));
    QCOMPARE(answerer->texts().at(1),
             "The changes to m1.tvr could not be saved to " + path("m1.tvr")
                 + ": Writing file failed\n\nClose anyway and lose these changes?");
    // Keeping the window stops the questions; closing anyway goes on with the next one.
    QCOMPARE(answerer->answered(), closeAnyway ? 3 : 2);
    QCOMPARE(firstBarOnDisk(path("m2.tvr")), closeAnyway ? 20 : 1);
    // A failed save leaves the flag set, also when the user agrees to lose the changes.
    QVERIFY(plotted(0)->isDirty());
}

// Through the program's wiring: the save action runs the saver, and the written
// measurements' cleared flags disable it again.
void tst_KessaMeasurementSaver::saveActionFollowsFlags()
{
    // Has its own stores, selection and actions, so the objects from init() take no part in this
    // test. Only the files are shared.
    KessaWiringFixture wiring(m_dir->path());
    const QSharedPointer<KessaDataSet> dataSet(new KessaDataSet(m_folder + QLatin1Char('/')));
    wiring.dataSetStore.addDataSet(dataSet);
    for (const char *name : {"m1.tvr", "m2.tvr"})
        wiring.plotStore.addMeasurement(dataSet->findMeasurement(QLatin1String(name)));
    const auto measurements = wiring.plotStore.getMeasurements();
    for (const PlotPointer &measurement : measurements)
        measurement->setDirty(true, true);
    for (int row : {0, 1})
        wiring.plotSelection.select(wiring.plotModel.index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QAction *save = wiring.actions.getSaveAction();
    QVERIFY(save->isEnabled());

    Driver driver;
    const auto answerer = driver.start();
    save->trigger();
    // No button was queued, so the driver answers the result box with OK.
    QCOMPARE(answerer->texts(), QStringList{QString("Measurements successfully saved: \n\n - %1/m1.tvr\n - %1/m2.tvr\n")
                                                .arg(m_folder)});
    QVERIFY(!measurements.at(0)->isDirty() && !measurements.at(1)->isDirty());
    QVERIFY(!save->isEnabled());
}

void tst_KessaMeasurementSaver::fileChangedOnDisk_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("no unsaved changes: read again") << false << false;
    QTest::newRow("unsaved changes kept, not overwritten") << true << false;
    QTest::newRow("unsaved changes kept, overwritten") << true << true;
}

// Another program replaces a plotted file. Without unsaved changes the plot
// list shows what the file holds now; with them the edits stay, and saving
// asks before it writes over the other program's file.
void tst_KessaMeasurementSaver::fileChangedOnDisk()
{
    QFETCH(bool, edited);
    QFETCH(bool, overwrite);
    KessaWiringFixture wiring(m_dir->path());
    const QSharedPointer<KessaDataSet> dataSet(new KessaDataSet(m_folder));
    wiring.dataSetStore.addDataSet(dataSet);
    wiring.plotStore.addMeasurement(dataSet->findMeasurement(QStringLiteral("m1.tvr")));
    const PlotPointer before = wiring.plotStore.getMeasurements().first();
    if (edited) {
        before->getMeasurement()->getBarData()->data[0].value = 40;
        before->setDirty(true, true);
    }
    // Written elsewhere and moved over the file, as programs save.
    const QString elsewhere = m_dir->filePath(QStringLiteral("new.tvr"));
    // Written inside the same temporary directory, so the rename below stays on one file system
    // and can replace the target in one step.
    QVERIFY(fixture::write(fixture::commutator({7, 8, 9}, "Machine"), elsewhere));
    // std::rename is used because QFile::rename refuses to replace an existing file. It takes
    // encoded bytes, hence encodeName(), and returns 0 on success.
    QCOMPARE(std::rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path("m1.tvr")).constData()), 0);
    // The refresh that lists a new file has compared the others too.
    QVERIFY(fixture::write(fixture::commutator({5}, "Machine"), path("m0.tvr")));
    QTRY_VERIFY_WITH_TIMEOUT(dataSet->findMeasurement(QStringLiteral("m0.tvr")), 5000);

    QCOMPARE(wiring.plotStore.getMeasurements().size(), 1);
    const PlotPointer after = wiring.plotStore.getMeasurements().first();
    // Data set and plot list must go on sharing one measurement object, whether it was read again
    // or kept.
    QCOMPARE(dataSet->findMeasurement(QStringLiteral("m1.tvr")), after->getMeasurement());
    if (!edited) {
        // The plot list must now show a different measurement, whose first bar is the 7 from the
        // new file.
        QVERIFY(after->getMeasurement() != before->getMeasurement());
        QCOMPARE(after->getMeasurement()->getBarData()->data[0].value, 7);
        return;
    }
    // With unsaved edits the same plot entry stays, holding the edited 40 although the file now
    // holds 7.
    QCOMPARE(after, before);
    QCOMPARE(after->getMeasurement()->getBarData()->data[0].value, 40);
    QVERIFY(after->isDirty());

    wiring.plotSelection.select(wiring.plotModel.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Serves both kinds of box: the overwrite question has Yes and No, and a box that lacks the
    // wanted button, such as the result box, gets OK.
    const auto answer = [overwrite](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            QAbstractButton *button = box->button(overwrite ? QMessageBox::Yes : QMessageBox::No);
            (button ? button : box->button(QMessageBox::Ok))->click();
        }
    };
    {
        // The block ends this answerer before the second save creates its own, so that one starts
        // with empty records.
        ModalDialogAnswerer answerer(answer);
        wiring.actions.getSaveAction()->trigger();
        QCOMPARE(answerer.texts().value(0),
                 QStringLiteral("m1.tvr was changed on disk since it was opened. Overwrite?"));
        // Declining the overwrite is reported as a failed save, not passed over in silence.
        QCOMPARE(answerer.titles().value(1),
                 overwrite ? QStringLiteral("Save successful") : QStringLiteral("Errors while saving"));
    }
    // Declining leaves the other program's 7 on disk and the edits dirty; agreeing writes 40 and
    // clears the flag.
    QCOMPARE(firstBarOnDisk(path("m1.tvr")), overwrite ? 40 : 7);
    QCOMPARE(after->isDirty(), !overwrite);
    if (!overwrite)
        return;

    // The program's own write is no other program's change: a later refresh
    // keeps the measurement, and the next save asks nothing.
    QVERIFY(fixture::write(fixture::commutator({5}, "Machine"), path("m00.tvr")));
    QTRY_VERIFY_WITH_TIMEOUT(dataSet->findMeasurement(QStringLiteral("m00.tvr")), 5000);
    QCOMPARE(wiring.plotStore.getMeasurements().first(), after);
    QCOMPARE(dataSet->findMeasurement(QStringLiteral("m1.tvr")), after->getMeasurement());
    after->getMeasurement()->getBarData()->data[0].value = 41;
    after->setDirty(true, true);
    ModalDialogAnswerer answerer(answer);
    wiring.actions.getSaveAction()->trigger();
    // A single title shows that no overwrite question came before the result box.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Save successful")});
    QCOMPARE(firstBarOnDisk(path("m1.tvr")), 41);
}

void tst_KessaMeasurementSaver::folderOfAGoneDrive_data()
{
    QTest::addColumn<bool>("driveGone");
    QTest::addColumn<bool>("folderDeleted");
    QTest::newRow("folder deleted on its drive: made again") << false << true;
    QTest::newRow("folder deleted, its drive gone") << true << true;
    QTest::newRow("mount point left behind, its drive gone") << true << false;
}

// The save paths' own seam: the mount recorded when the folder was opened, here
// one that is no longer there (tst_KessaMainWindow unmounts real ones).
void tst_KessaMeasurementSaver::folderOfAGoneDrive()
{
    QFETCH(bool, driveGone);
    QFETCH(bool, folderDeleted);
    // Confirms first that opening the folder recorded its mount on the measurement, and that it
    // equals the mount found now. Otherwise the replacement below would prove nothing.
    QVERIFY(plotted(0)->getMeasurement()->folderMount.isKnown());
    QVERIFY(plotted(0)->getMeasurement()->folderMount.isSame(KessaFolderMount::of(m_folder)));
    // Closed, so that no notice of the folder asks meanwhile; the plot list keeps its measurements.
    m_dataSets->removeDataSet(m_dataSets->findDataSet(QStringLiteral("Machine")));
    if (driveGone) {
        KessaFolderMount gone;
        gone.id = 999999;
        gone.point = QStringLiteral("/kessa-drive-that-went-away");
        // The mount is kept per measurement, so replacing it here affects row 0 only and leaves
        // the real folder as it is.
        plotted(0)->getMeasurement()->folderMount = gone;
    }
    edit(0, 40);
    if (folderDeleted)
        QVERIFY(QDir(m_folder).removeRecursively());
    select({0});
    Driver driver;
    auto answerer = driver.start();
    // True even when the drive is gone; the failure shows in the box and the dirty flag.
    QVERIFY(m_saver->saveSelection());
    if (!driveGone) {
        // With the recorded mount still there, a missing folder is created again and the file
        // written into it.
        QCOMPARE(answerer->titles(), QStringList{"Save successful"});
        QCOMPARE(firstBarOnDisk(path("m1.tvr")), 40);
        QVERIFY(!plotted(0)->isDirty());
        return;
    }
    const QString unavailable =
        QStringLiteral("the folder %1 is no longer available (the drive may have been removed)").arg(m_folder);
    QCOMPARE(answerer->titles(), QStringList{"Errors while saving"});
    QCOMPARE(answerer->texts(), QStringList{"There were erros saving the following measurements: \n\n - "
                                            + path("m1.tvr") + ": " + unavailable + "\n"});
    // With the drive gone the saver must not create the folder, as that would put the file on
    // whatever disk now lies under the path. A folder left behind must stay, with its old file
    // still holding 1.
    QCOMPARE(QFileInfo::exists(m_folder), !folderDeleted);
    if (!folderDeleted)
        QCOMPARE(firstBarOnDisk(path("m1.tvr")), 1);
    QVERIFY(plotted(0)->isDirty());

    // The close question's Yes fails the same way, and the window may stay.
    answerer.reset();
    driver.buttons << QMessageBox::Yes << QMessageBox::No;
    // A new answerer starts without the earlier titles, so the comparison below sees only the
    // boxes of the close.
    answerer = driver.start();
    // False tells the caller to keep the window open, because the question about losing the
    // changes was answered with No.
    QVERIFY(!m_saver->saveChangesOnClose());
    QCOMPARE(answerer->titles(), QStringList({"Save changes?", "Save failed"}));
    QVERIFY2(answerer->texts().last().contains(": " + unavailable + "\n\n"), qPrintable(answerer->texts().last()));
    QCOMPARE(QFileInfo::exists(m_folder), !folderDeleted);
    QVERIFY(plotted(0)->isDirty());
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below for its meta object to be compiled.
KESSA_TEST_MAIN(tst_KessaMeasurementSaver)
#include "tst_kessameasurementsaver.moc"
