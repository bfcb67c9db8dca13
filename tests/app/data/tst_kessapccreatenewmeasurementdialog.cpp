/*
 * Drives the dialog for creating a measurement through its child widgets and checks the outcome on
 * disk, in the message boxes and in the openNewMeasurement signal. Each test gets a temporary
 * import folder, written to the settings before the dialog is built, and fills it with machine
 * folders as needed. pressOk() then clicks OK while the boxes that come up are answered, and the
 * test reads the result back from the files. The last test joins the signal to a data set store
 * and a plot store, to follow a new measurement until it is plotted.
 */
#include "kessadatasetadder.h"
#include "kessadatasetstore.h"
#include "kessameasurementadder.h"
#include "kessameasurementwriterfactory.h"
#include "kessapccreatenewmeasurementdialog.h"
#include "kessapcmeasurement.h"
#include <kessapcsettingkeys.h>
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "measurementfixture.h"
#include "kessawiringfixture.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <kessafile.h>
#include <kessameasurementprotobufreader.h>

namespace {

// Looks a widget up by type and object name together. The names in these tests are therefore tied
// to those in the dialog: findChild() gives null for a name that is gone or belongs to another
// widget type, and the callers use the result directly.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Reads the file afresh from disk, so the checks see what was stored and not what the dialog held
// in memory.
QSharedPointer<KessaFile> readBack(const QString &path)
{
    KessaMeasurementProtoBufReader reader(path);
    return reader.readMeasurementFile();
}

// Hidden entries are listed too, so that a stray dot file also counts as something left behind. An
// empty list means that nothing at all was created in the folder.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class tst_KessaPCCreateNewMeasurementDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so no row
    // finds the files of the row before it.
    void init();
    void cleanup();
    void emptyImportFolderDefaults();
    void machineTypeFromNewestFile();
    void modeSwitchLocksTypeBox_data();
    void modeSwitchLocksTypeBox();
    void refusedInputKeepsDialog_data();
    void refusedInputKeepsDialog();
    void writesNewMeasurement_data();
    void writesNewMeasurement();
    void existingFileAsksFirst_data();
    void existingFileAsksFirst();
    void failedWriteShowsWriterError();
    void openedMeasurementPlottedAlone();

private:
    // ageSeconds moves the file's modification time into the past: 100 makes it older than a file
    // written just now, 0 leaves it at the present.
    void addMachine(const QString &machine, const KessaMeasurement &measurement, const QString &file,
                    int ageSeconds = 0);
    // Presses OK with every box answered by the next button (OK when none is left).
    QStringList pressOk(KessaPCCreateNewMeasurementDialog &dialog, QList<QMessageBox::StandardButton> buttons = {});

    // Both are held by pointer so that init() can build them anew and cleanup() can end them in a
    // chosen order.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_importDir;
    // The dialogs get a pointer to this factory. They are locals of the tests, so the factory
    // outlives them.
    KessaMeasurementWriterFactory m_factory;
    // Texts of the boxes answered during the latest pressOk(); their titles are its return value.
    QStringList m_texts;
};

void tst_KessaPCCreateNewMeasurementDialog::init()
{
    // Made before anything is written, because kessaWriteSetting() below is meant for the
    // temporary settings.
    m_settings.reset(new TemporarySettings);
    m_dir.reset(new QTemporaryDir);
    m_importDir = m_dir->filePath(QStringLiteral("import"));
    // A check that fails in init() makes Qt Test skip the test function, so no test starts without
    // its import folder.
    QVERIFY(QDir().mkpath(m_importDir));
    kessaWriteSetting(kImportDirKey, m_importDir);
}

void tst_KessaPCCreateNewMeasurementDialog::cleanup()
{
    // The reverse of the order in init(): the folder that the settings point to goes first.
    m_dir.reset();
    m_settings.reset();
}

void tst_KessaPCCreateNewMeasurementDialog::addMachine(const QString &machine, const KessaMeasurement &measurement,
                                                       const QString &file, int ageSeconds)
{
    const QString folder = m_importDir + QLatin1Char('/') + machine;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(fixture::write(measurement, folder + QLatin1Char('/') + file));
    // Set after the write, since writing the file gives it the present time.
    QVERIFY(fixture::setModified(folder + QLatin1Char('/') + file,
                                 QDateTime::currentDateTime().addSecs(-ageSeconds)));
}

// The answerer has to exist before the click, because the click returns only once the boxes it
// raises are closed. Titles and texts are kept in the order of the boxes, which lets a test tell
// the first question from a later one.
QStringList tst_KessaPCCreateNewMeasurementDialog::pressOk(KessaPCCreateNewMeasurementDialog &dialog,
                                                         QList<QMessageBox::StandardButton> buttons)
{
    // The list is a copy owned by this call and is used up from the front: with {Yes, No} the
    // first box gets Yes, the second No and a third would get OK. A listed button must be one that
    // the box offers, as box->button() gives null for others. Widgets that are no QMessageBox are
    // left alone here.
    ModalDialogAnswerer answerer([&buttons](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->button(buttons.isEmpty() ? QMessageBox::Ok : buttons.takeFirst())->click();
    });
    child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    m_texts = answerer.texts();
    return answerer.titles();
}

// With no machine folders the dialog starts in existing-machine mode with an empty list, and the
// type can be chosen freely because no file fixes it. Cancelling must leave the import folder as
// it was.
void tst_KessaPCCreateNewMeasurementDialog::emptyImportFolderDefaults()
{
    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create new measurement"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.size(), QSize(640, 380));
    QVERIFY(child<QLabel>(&dialog, "label")->text().contains("after it  is created in the 'Info' tab."));
    QCOMPARE(child<QComboBox>(&dialog, "cmbMachines")->count(), 0);
    auto *type = child<QComboBox>(&dialog, "cmbMachineType");
    QVERIFY(type->isEnabled());
    QCOMPARE(type->currentText(), QStringLiteral("Commutator"));
    QCOMPARE(type->itemText(1), QStringLiteral("Slip Ring"));
    // Only the shape of the proposed name is checked, eight digits, a dash and six digits, because
    // its value differs from run to run.
    QVERIFY(QRegularExpression("^\\d{8}-\\d{6}$").match(child<QLineEdit>(&dialog, "edtMeasurementName")->text()).hasMatch());
    QVERIFY(!child<QLineEdit>(&dialog, "edtNewMachine")->isEnabled());

    dialog.show();
    child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(entries(m_importDir), QStringList());
}

// The machine's type comes from its most recently modified file. A type found that way locks the
// box; if that file cannot be read, the choice is left to the user.
void tst_KessaPCCreateNewMeasurementDialog::machineTypeFromNewestFile()
{
    // The folders are made out of name order, so the expected Alpha, beta, gamma cannot simply be
    // the order of creation.
    addMachine("beta", fixture::commutator({1, 2}), "c.tvr");
    // A .kes file must count as a measurement just like a .tvr file, or Alpha would not show Slip
    // Ring below.
    addMachine("Alpha", fixture::slipRing({1, 2}), "s.kes");
    // The newest file does not read: the older commutator file is not consulted.
    addMachine("gamma", fixture::commutator({1, 2}), "old.tvr", 100);
    // Written now, so it is about 100 seconds newer than old.tvr and is the one that decides.
    QFile broken(m_importDir + "/gamma/new.tvr");
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a measurement") > 0);
    broken.close();
    // A hidden folder is no machine and must not appear in the list.
    QVERIFY(QDir().mkpath(m_importDir + "/.hidden"));

    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    auto *machines = child<QComboBox>(&dialog, "cmbMachines");
    auto *type = child<QComboBox>(&dialog, "cmbMachineType");
    QCOMPARE(QStringList({machines->itemText(0), machines->itemText(1), machines->itemText(2)}),
             QStringList({"Alpha", "beta", "gamma"}));
    // The comparison above looks at three entries only; the count shows that no fourth one, such
    // as .hidden, follows them.
    QCOMPARE(machines->count(), 3);
    // Alpha is at index 0 and is current from the start, so its type must be in place without a
    // selection by the user.
    QCOMPARE(type->currentText(), QStringLiteral("Slip Ring"));
    QVERIFY(!type->isEnabled());
    // The indexes follow the sorted list: 1 is beta, 2 is gamma.
    machines->setCurrentIndex(1);
    QCOMPARE(type->currentText(), QStringLiteral("Commutator"));
    QVERIFY(!type->isEnabled());
    machines->setCurrentIndex(2);
    QVERIFY(type->isEnabled());
}

// The second row has a machine folder without files: nothing fixes the type there, so the box
// stays enabled and shows Commutator.
void tst_KessaPCCreateNewMeasurementDialog::modeSwitchLocksTypeBox_data()
{
    QTest::addColumn<bool>("slipRingFile");
    QTest::addColumn<QString>("expectedType");
    QTest::addColumn<bool>("typeEnabled");
    QTest::newRow("slip-ring machine") << true << "Slip Ring" << false;
    QTest::newRow("machine without files") << false << "Commutator" << true;
}

// Back on an existing machine the type box shows that machine's type again, not
// the one chosen for a new machine, and a new measurement is written of that kind.
void tst_KessaPCCreateNewMeasurementDialog::modeSwitchLocksTypeBox()
{
    QFETCH(bool, slipRingFile);
    QFETCH(QString, expectedType);
    QFETCH(bool, typeEnabled);
    if (slipRingFile)
        addMachine("Alpha", fixture::slipRing({1, 2}), "s.tvr");
    else
        QVERIFY(QDir().mkpath(m_importDir + "/Alpha"));
    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    auto *type = child<QComboBox>(&dialog, "cmbMachineType");
    // setChecked() emits toggled() but not clicked(), so the switch has to work without a click.
    child<QRadioButton>(&dialog, "rdoNewMachine")->setChecked(true);
    QVERIFY(type->isEnabled());
    QVERIFY(child<QLineEdit>(&dialog, "edtNewMachine")->isEnabled());
    QVERIFY(!child<QComboBox>(&dialog, "cmbMachines")->isEnabled());
    // Index 0 is Commutator. For the slip-ring machine this is the wrong type on purpose: going
    // back has to replace it.
    type->setCurrentIndex(0);
    child<QRadioButton>(&dialog, "rdoExistingMachine")->setChecked(true);
    QCOMPARE(type->isEnabled(), typeEnabled);
    QCOMPARE(type->currentText(), expectedType);

    child<QLineEdit>(&dialog, "edtMeasurementName")->setText("n");
    // The one box expected here asks whether to open the new measurement; No ends the dialog
    // without the signal.
    pressOk(dialog, {QMessageBox::No});
    const QSharedPointer<KessaFile> file = readBack(m_importDir + "/Alpha/n.tvr");
    QVERIFY(file);
    // The two flags are checked as opposites, so a file with both kinds of details, or with
    // neither, fails.
    QCOMPARE(file->measurement.hasSlipRingDetails, slipRingFile);
    QCOMPARE(file->measurement.hasCommutatorDetails, !slipRingFile);
}

// The rows give the full list of complaints expected after the fixed opening of the message. When
// several inputs are refused their lines are joined, machine first and then name, as in the row
// with both names empty.
void tst_KessaPCCreateNewMeasurementDialog::refusedInputKeepsDialog_data()
{
    QTest::addColumn<bool>("importDirSet");
    QTest::addColumn<QString>("newMachine");  // empty: the existing-machine mode, with no machines
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lines");

    const QString machineLine = "Please enter or select a machine name.\n";
    const QString folderLine = "The machine name cannot be used as a folder name.\n";
    const QString fileLine = "The measurement name cannot be used as a file name.\n";
    QTest::newRow("no machine folders") << true << QString() << "m" << machineLine;
    QTest::newRow("both names empty") << true << QString() << QString()
                                      << machineLine + "Please enter a measurement name.\n";
    // Joined to the import folder, this name would point to a folder beside it, which is why the
    // test also lists the parent folder.
    QTest::newRow("machine leaving the import folder") << true << "../x" << "m" << folderLine;
    QTest::newRow("machine of dots") << true << ".." << "m" << folderLine;
    QTest::newRow("blank machine") << true << "  " << "m" << folderLine;
    QTest::newRow("name with a separator") << true << "M" << "a/b" << fileLine;
    QTest::newRow("name with a backslash") << true << "M" << "a\\b" << fileLine;
    QTest::newRow("hidden name") << true << "M" << ".m" << fileLine;
    QTest::newRow("control character") << true << "M" << QString("a") + QChar(7) << fileLine;
    QTest::newRow("no import folder set") << false << "M" << "m"
                                          << "No import folder is set; choose one in the settings first.\n";
}

// A refused input gives one error box and changes nothing else: the dialog stays open with the
// typed name, no signal is sent and no file or folder is made.
void tst_KessaPCCreateNewMeasurementDialog::refusedInputKeepsDialog()
{
    QFETCH(bool, importDirSet);
    QFETCH(QString, newMachine);
    QFETCH(QString, name);
    QFETCH(QString, lines);
    // Replaces the folder written by init(), and must come before the dialog is built.
    if (!importDirSet)
        kessaWriteSetting(kImportDirKey, QString());

    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    QSignalSpy opened(&dialog, &KessaPCCreateNewMeasurementDialog::openNewMeasurement);
    // An empty value leaves the dialog in existing-machine mode, where the empty list means that
    // no machine is selected.
    if (!newMachine.isEmpty()) {
        child<QRadioButton>(&dialog, "rdoNewMachine")->setChecked(true);
        child<QLineEdit>(&dialog, "edtNewMachine")->setText(newMachine);
    }
    child<QLineEdit>(&dialog, "edtMeasurementName")->setText(name);
    dialog.show();
    QCOMPARE(pressOk(dialog), QStringList{"Error creating new measurement"});
    // The whole text is compared, so an extra complaint fails the row as much as a missing one.
    QCOMPARE(m_texts.first(), "Cannot create a new measurement: " + lines);
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLineEdit>(&dialog, "edtMeasurementName")->text(), name);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(entries(m_importDir), QStringList());
    // The parent must still hold the import folder alone; a folder made for "../x" would show up
    // here.
    QCOMPARE(entries(m_dir->path()), QStringList{"import"});
}

void tst_KessaPCCreateNewMeasurementDialog::writesNewMeasurement_data()
{
    // 0 is Commutator and 1 is Slip Ring, the order of the entries in the type box.
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<bool>("open");
    QTest::newRow("commutator, opened") << 0 << true;
    QTest::newRow("slip ring, not opened") << 1 << false;
}

void tst_KessaPCCreateNewMeasurementDialog::writesNewMeasurement()
{
    QFETCH(int, typeIndex);
    QFETCH(bool, open);
    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    QSignalSpy opened(&dialog, &KessaPCCreateNewMeasurementDialog::openNewMeasurement);
    child<QRadioButton>(&dialog, "rdoNewMachine")->setChecked(true);
    child<QLineEdit>(&dialog, "edtNewMachine")->setText("M 2");
    child<QComboBox>(&dialog, "cmbMachineType")->setCurrentIndex(typeIndex);
    // The extension is added even if it was typed: first.tvr becomes first.tvr.tvr, as the path
    // below expects.
    child<QLineEdit>(&dialog, "edtMeasurementName")->setText("first.tvr");
    dialog.show();
    QCOMPARE(pressOk(dialog, {open ? QMessageBox::Yes : QMessageBox::No}), QStringList{"New measurement created"});
    QCOMPARE(m_texts.first(), QStringLiteral("New measurement created, do you want to open the new measurement?."));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const QString file = m_importDir + "/M 2/first.tvr.tvr";
    const QSharedPointer<KessaFile> written = readBack(file);
    QVERIFY(written);
    // The machine name goes into the file as well as into the folder name.
    QCOMPARE(written->measurement.machineDetails.name, QStringLiteral("M 2"));
    QCOMPARE(written->measurement.hasCommutatorDetails, typeIndex == 0);
    QCOMPARE(written->measurement.hasSlipRingDetails, typeIndex == 1);
    // The new file has the details of its kind but no bars yet.
    QVERIFY(written->measurement.getBarData()->data.isEmpty());
    QCOMPARE(opened.count(), open ? 1 : 0);
    // The signal carries the machine's folder, the machine name, the file name with its extension,
    // and true for plotting it alone.
    if (open)
        QCOMPARE(opened.first(), QVariantList({m_importDir + "/M 2", "M 2", "first.tvr.tvr", true}));
}

void tst_KessaPCCreateNewMeasurementDialog::existingFileAsksFirst_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no keeps file and dialog") << false;
}

// The existing file holds two bars and a new one none, so the bar count tells which of them is on
// disk afterwards.
void tst_KessaPCCreateNewMeasurementDialog::existingFileAsksFirst()
{
    QFETCH(bool, replace);
    addMachine("Alpha", fixture::slipRing({7, 8}), "m.tvr");
    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    child<QLineEdit>(&dialog, "edtMeasurementName")->setText("m");
    dialog.show();
    // After Yes the file is replaced and a second box asks about opening it, answered with No.
    // After No the dialog stays open and the second button is not used.
    const QStringList titles =
        pressOk(dialog, {replace ? QMessageBox::Yes : QMessageBox::No, QMessageBox::No});
    QCOMPARE(titles.first(), QStringLiteral("Replace measurement?"));
    QCOMPARE(dialog.isVisible(), !replace);
    QCOMPARE(readBack(m_importDir + "/Alpha/m.tvr")->measurement.getBarData()->data.size(), replace ? 0 : 2);
}

void tst_KessaPCCreateNewMeasurementDialog::failedWriteShowsWriterError()
{
    // A file where the machine folder belongs: neither the dialog nor the writer can make it.
    QFile blocker(m_importDir + "/blocked");
    // An empty file is enough: as long as the name is taken by a file, no folder of that name can
    // be made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    QSignalSpy opened(&dialog, &KessaPCCreateNewMeasurementDialog::openNewMeasurement);
    child<QRadioButton>(&dialog, "rdoNewMachine")->setChecked(true);
    child<QLineEdit>(&dialog, "edtNewMachine")->setText("blocked");
    child<QLineEdit>(&dialog, "edtMeasurementName")->setText("m");
    dialog.show();
    QCOMPARE(pressOk(dialog), QStringList{"Error creating new measurement"});
    // Only the fixed start is compared, because the reason after it depends on the system.
    QVERIFY2(m_texts.first().startsWith("The measurement file " + m_importDir + "/blocked/m.tvr could not be written: "),
             qPrintable(m_texts.first()));
    // The text must be longer than its fixed start, so that a reason really follows the colon.
    QVERIFY(m_texts.first().size() > QString("The measurement file %1/blocked/m.tvr could not be written: ").arg(m_importDir).size());
    QVERIFY(dialog.isVisible());
    QCOMPARE(opened.count(), 0);
}

// The main window's three steps on the signal, with the program's wiring: add the
// machine folder silently, find the new file in it, and plot it alone.
void tst_KessaPCCreateNewMeasurementDialog::openedMeasurementPlottedAlone()
{
    addMachine("Alpha", fixture::commutator({1, 2, 3}, "Alpha"), "old.tvr");
    KessaWiringFixture wiring(m_importDir);
    KessaMeasurementAdder measurementAdder(&wiring.plotStore, wiring.treeSelection, wiring.modeSwitcher.get());
    {
        // This first load finds only old.tvr, as the new file does not exist yet.
        KessaDataSetAdder adder(&wiring.dataSetStore, m_importDir + "/Alpha", nullptr);
        adder.doAddSilent();
    }
    // Something has to be plotted beforehand, or the clearing done for an exclusive open would
    // have nothing to show.
    measurementAdder.onActionAddMeasurement(wiring.dataSetStore.findMeasurement("Alpha", "old.tvr"));
    QCOMPARE(wiring.plotStore.getMeasurements().size(), 1);

    KessaPCCreateNewMeasurementDialog dialog(&m_factory, nullptr);
    // The lambda captures locals by reference. That holds because it runs inside pressOk(), while
    // the dialog and the stores are still in scope.
    connect(&dialog, &KessaPCCreateNewMeasurementDialog::openNewMeasurement, this,
            [&](const QString &machinePath, const QString &machine, const QString &file, bool exclusive) {
                // The folder is added a second time because the store does not know the new file
                // until the folder is read again.
                KessaDataSetAdder adder(&wiring.dataSetStore, machinePath, nullptr);
                adder.doAddSilent();
                const QSharedPointer<KessaPCMeasurement> found = wiring.dataSetStore.findMeasurement(machine, file);
                // Without a match the old plot stays, and the path check at the end fails.
                if (!found)
                    return;
                // Clearing has to come before adding, or the new measurement would be removed
                // along with the old one.
                if (exclusive)
                    wiring.plotStore.clearAllMeasurements();
                measurementAdder.onActionAddMeasurement(found);
            });
    child<QLineEdit>(&dialog, "edtMeasurementName")->setText("new");
    dialog.show();
    pressOk(dialog, {QMessageBox::Yes});

    const auto plotted = wiring.plotStore.getMeasurements();
    QCOMPARE(plotted.size(), 1);
    QCOMPARE(plotted.first()->getMeasurement()->filePath, m_importDir + "/Alpha/new.tvr");
    QCOMPARE(wiring.plotModel.rowCount(), 1);
    // Clearing the plot must not take the old measurement out of the data set.
    QVERIFY(wiring.dataSetStore.findMeasurement("Alpha", "old.tvr"));
}

KESSA_TEST_MAIN(tst_KessaPCCreateNewMeasurementDialog)
#include "tst_kessapccreatenewmeasurementdialog.moc"
