/*
 * Tests the OVR import dialog by running its real modal loop and answering whatever windows come
 * up. A test writes an OVR file into a temporary folder, builds the dialog on it and queues steps
 * and button answers in a Driver; Driver::run() then blocks in exec() while a callback feeds those
 * queues to the dialog and its message boxes. Afterwards the test compares the result code, the
 * recorded titles and texts, and the files on disk. Both queues must be filled before run(), since
 * the test has no other chance to act until exec() returns.
 */
#include "kessadataset.h"
#include "kessaimportovrfiledialog.h"
#include "kessapcmeasurement.h"
#include <kessapcsettingkeys.h>
#include "kessapcwidgetprovider.h"

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace {

using Step = std::function<void(KessaImportOvrFileDialog *)>;

// Runs the import dialog with the test's hands: each time the dialog is the active
// modal window the next step acts on it (cancel when none is left), and each
// message box gets the next button (OK when none is left).
class Driver
{
public:
    // Used up from the front, one per appearance of the dialog. A dialog that comes back after a
    // message box takes the next entry, so a test of two appearances queues two steps.
    QList<Step> steps;
    // Only message boxes take from this queue. A queued button must be one the box really has,
    // because QMessageBox::button() returns null for the others.
    QList<QMessageBox::StandardButton> buttons;
    // Counts appearances of the import dialog, not of boxes: 0 means it never came up, 2 that it
    // came back once.
    int shown = 0;
    // The wait cursor of parsing or writing must be gone before a box asks.
    bool waitCursorOverBox = false;

    // The answerer has to exist before exec(), which does not return until the dialog closes. Its
    // records are copied out at the end because it is destroyed when this method returns.
    int run(KessaImportOvrFileDialog &dialog)
    {
        ModalDialogAnswerer answerer([this](QWidget *widget) { answer(widget); });
        const int result = dialog.exec();
        m_titles = answerer.titles();
        m_texts = answerer.texts();
        return result;
    }
    // Titles of the modal windows seen, and the texts of the boxes among them.
    QStringList titles() const { return m_titles; }
    // The dialog takes an entry here as well, so an index means the same window as in titles():
    // with the dialog at 0, the first box is at 1.
    QStringList texts() const { return m_texts; }

private:
    void answer(QWidget *widget)
    {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            // Or-ed rather than assigned, so one box under a wait cursor is remembered even if
            // later boxes come without it.
            waitCursorOverBox |= QApplication::overrideCursor() != nullptr;
            box->button(buttons.isEmpty() ? QMessageBox::Ok : buttons.takeFirst())->click();
        } else if (auto *dialog = qobject_cast<KessaImportOvrFileDialog *>(widget)) {
            ++shown;
            // Rejecting through the event loop lets this callback return first. It also ends a
            // test whose dialog reappears unexpectedly, which would otherwise block in exec() for
            // good.
            if (steps.isEmpty())
                QTimer::singleShot(0, dialog, &QDialog::reject);
            else
                steps.takeFirst()(dialog);
        }
    }

    QStringList m_titles;
    QStringList m_texts;
};

// Finds the label by its object name in the form. The result is used unchecked, so renaming a
// widget in the form means renaming it here too.
QString labelText(KessaImportOvrFileDialog *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

QPushButton *button(KessaImportOvrFileDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Clicks outside the answerer's own call, so the boxes the click opens are answered too.
void clickLater(KessaImportOvrFileDialog *dialog, const char *name)
{
    // The button is looked up at once, but its click waits until control is back in the event
    // loop. A direct click() would run the import, with its nested boxes, inside the running
    // callback.
    QTimer::singleShot(0, button(dialog, name), &QPushButton::click);
}

Step clicking(const char *name)
{
    // Only the pointer is captured, not the characters, so the name must outlive the step. The
    // callers pass string literals, which do.
    return [name](KessaImportOvrFileDialog *dialog) { clickLater(dialog, name); };
}

// A settings dialog that stores another import folder and accepts, without showing.
class ImportDirDialog : public QDialog
{
public:
    explicit ImportDirDialog(const QString &folder) : m_folder(folder) {}
    // Opens no window and no event loop, so the driver never sees this dialog and the caller has
    // its answer at once. The setting is stored before Accepted is returned, ready for whoever
    // reads it on acceptance.
    int exec() override
    {
        kessaWriteSetting(kImportDirKey, m_folder);
        return Accepted;
    }

private:
    QString m_folder;
};

class SettingsProvider : public KessaPCWidgetProvider
{
public:
    QString folder;
    // The folder is copied into the new dialog here, so a test must set it before the button that
    // opens the settings is clicked.
    QDialog *createSettingsDialog(QWidget *) override { return new ImportDirDialog(folder); }
};

} // namespace

class tst_KessaImportOvrFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and again for each data row,
    // so no row sees the files or settings of the one before.
    void init();
    void cleanup();
    void importsIntoBaseNameFolder_data();
    void importsIntoBaseNameFolder();
    void formWithoutMinimiseAndMaximise();
    void changedImportFolderShownAtOnce();
    void reimportAsksBeforeReplacing_data();
    void reimportAsksBeforeReplacing();
    void unusableImportFolderKeepsDialogOpen_data();
    void unusableImportFolderKeepsDialogOpen();
    void writeFailureRejects();
    void unreadableFileShowsBoxWithoutDialog_data();
    void unreadableFileShowsBoxWithoutDialog();

private:
    // Returns the path of the written file, or an empty string if the fixture cannot be read or
    // the copy cannot be written.
    QString legacyFile(const QString &name, const QList<QPair<QByteArray, QByteArray>> &edits = {});

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_importDir;
};

void tst_KessaImportOvrFileDialog::init()
{
    // Set up before the import folder is stored below, so that the write happens while the
    // temporary settings are in place.
    m_settings.reset(new TemporarySettings);
    m_dir.reset(new QTemporaryDir);
    m_importDir = m_dir->filePath(QStringLiteral("import"));
    // The folder must really exist: the dialog refuses to import into a missing one, which is a
    // test case of its own further down.
    QVERIFY(QDir().mkpath(m_importDir));
    kessaWriteSetting(kImportDirKey, m_importDir);
}

void tst_KessaImportOvrFileDialog::cleanup()
{
    m_dir.reset();
    m_settings.reset();
}

// The two-recording fixture under another name, with text replaced.
QString tst_KessaImportOvrFileDialog::legacyFile(const QString &name,
                                                 const QList<QPair<QByteArray, QByteArray>> &edits)
{
    QFile source(kessaTestData(QStringLiteral("measurement/legacy/commutator_um_peak.ovr")));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    // Edits work on raw bytes, one after the other, and each replaces every occurrence. An edit
    // meant for one recording therefore needs text that occurs only there, and a later edit also
    // sees what an earlier one put in.
    QByteArray content = source.readAll();
    for (const auto &edit : edits)
        content.replace(edit.first, edit.second);
    const QString path = m_dir->filePath(name);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size())
        return {};
    return path;
}

using Edits = QList<QPair<QByteArray, QByteArray>>;

// The datasets column is the exact label text: one line per data set with its number of recordings
// in brackets, a space and a line break. An empty renamedLines means that the success box has no
// paragraph about renamed files.
void tst_KessaImportOvrFileDialog::importsIntoBaseNameFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("datasets");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("renamedLines");

    QTest::newRow("one data set") << "ROTOR.OVR" << Edits() << "ROTOR" << "Plant 1 (2) \n"
                                  << QStringList{"Plant 1_Unit 1.tvr", "Plant 1_Unit 2.tvr"} << QString();
    // The search text runs on to RecordingNumber:2 so that only the second recording moves to
    // Plant 2. Replacing the DatasetID line alone would not tell the two recordings apart, and the
    // expected split into (1) and (1) would be lost.
    QTest::newRow("two data sets, one folder, base name up to the first dot")
        << "M1.2014.ovr" << Edits{{"DatasetID:Plant 1\nDatasetNumber:1\nRecordingNumber:2",
                                   "DatasetID:Plant 2\nDatasetNumber:1\nRecordingNumber:2"}}
        << "M1" << "Plant 1 (1) \nPlant 2 (1) \n"
        << QStringList{"Plant 1_Unit 1.tvr", "Plant 2_Unit 2.tvr"} << QString();
    // Both recordings would become "Plant 1_Unit 1.tvr" here. The second gets "_2" added instead
    // of overwriting the first, and the success box has to name it. The file name has no dot, so
    // all of it becomes the folder name.
    QTest::newRow("recordings of one name: the renamed file is named")
        << "twice" << Edits{{"RecordingName:Unit 2", "RecordingName:Unit 1"}} << "twice"
        << "Plant 1 (2) \n" << QStringList{"Plant 1_Unit 1.tvr", "Plant 1_Unit 1_2.tvr"}
        << " - Plant 1_Unit 1_2.tvr\n";
}

void tst_KessaImportOvrFileDialog::importsIntoBaseNameFolder()
{
    QFETCH(QString, fileName);
    QFETCH(Edits, edits);
    QFETCH(QString, folder);
    QFETCH(QString, datasets);
    QFETCH(QStringList, files);
    QFETCH(QString, renamedLines);

    const QString path = legacyFile(fileName, edits);
    QVERIFY(!path.isEmpty());
    const QString target = m_importDir + QLatin1Char('/') + folder;
    KessaImportOvrFileDialog dialog(path, nullptr);
    QStringList shown;
    Driver driver;
    // The locals are captured by reference, which works because run() returns before they go out
    // of scope.
    driver.steps << [&](KessaImportOvrFileDialog *d) {
        shown << labelText(d, "lblFilename_value") << labelText(d, "lblDatasets_value")
              << labelText(d, "lblImportLocation_value");
        // Showing the dialog must leave the disk alone; the target folder may appear only once
        // Import is clicked.
        QVERIFY(!QFileInfo::exists(target));
        clickLater(d, "btnImport");
    };
    QCOMPARE(driver.run(dialog), int(QDialog::Accepted));

    QCOMPARE(shown, QStringList({fileName, datasets, target}));
    // No buttons were queued, so the success box was answered with OK. Titles and texts are
    // compared letter for letter, so a change of wording in the dialog has to be repeated here.
    QCOMPARE(driver.titles(), QStringList({"Import OVR File", "Import successfull"}));
    QString expectedText = "Measurements sucesfully imported to " + target + "\nDataset will be opened.";
    if (!renamedLines.isEmpty())
        expectedText += "\n\nRecordings of the same name were written to these files:\n" + renamedLines;
    QCOMPARE(driver.texts().last(), expectedText);
    QCOMPARE(dialog.getImportLocation(), target);
    QVERIFY(!driver.waitCursorOverBox);
    // The whole sorted listing is compared, so a stray extra file fails as surely as a missing
    // one. Expected names must be in name order: "Unit 1.tvr" comes before "Unit 1_2.tvr" because
    // a dot sorts before an underscore.
    QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), files);

    // What the main window does next: the folder opens as a data set.
    KessaDataSet dataSet(dialog.getImportLocation());
    QVERIFY(dataSet.isValid());
    QCOMPARE(dataSet.getName(), folder);
    // Ties the written files to what is read back: each of them has to count as a measurement of
    // the data set.
    QCOMPARE(dataSet.getMeasurementCount(), files.size());
}

// Needs no Driver, as these properties are set by the constructor and the dialog is never run.
void tst_KessaImportOvrFileDialog::formWithoutMinimiseAndMaximise()
{
    KessaImportOvrFileDialog dialog(legacyFile("a.ovr"), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import OVR File"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Without this hint Qt may add the default title bar buttons by itself, so leaving out the
    // minimise and maximise flags would not be enough.
    QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
    // The doubled ampersand is Qt's escape for a visible one: the button reads "Import & Open". A
    // single one would mark a shortcut key.
    QCOMPARE(button(&dialog, "btnImport")->text(), QStringLiteral("Import && Open"));
    QCOMPARE(button(&dialog, "btnImportLocation")->text(), QStringLiteral("Change Import Folder..."));
}

void tst_KessaImportOvrFileDialog::changedImportFolderShownAtOnce()
{
    const QString other = m_dir->filePath("other");
    QVERIFY(QDir().mkpath(other));
    SettingsProvider provider;
    provider.folder = other;
    KessaImportOvrFileDialog dialog(legacyFile("ROTOR.ovr"), &provider);
    QString before;
    QString after;
    Driver driver;
    driver.steps << [&](KessaImportOvrFileDialog *d) {
        before = labelText(d, "lblImportLocation_value");
        button(d, "btnImportLocation")->click();
        after = labelText(d, "lblImportLocation_value");
        clickLater(d, "btnImport");
    };
    QCOMPARE(driver.run(dialog), int(QDialog::Accepted));
    QCOMPARE(before, m_importDir + "/ROTOR");
    QCOMPARE(after, other + "/ROTOR");
    // The label alone could change while the import still used the folder read at the start, so
    // the reported location and the files on disk are checked too.
    QCOMPARE(dialog.getImportLocation(), other + "/ROTOR");
    QCOMPARE(QDir(other + "/ROTOR").entryList(QDir::Files).size(), 2);
}

void tst_KessaImportOvrFileDialog::reimportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no writes nothing and keeps the dialog") << false;
}

// Just one of the two files to be written exists beforehand. That makes it visible whether the
// question lists the real conflicts or simply everything in the import.
void tst_KessaImportOvrFileDialog::reimportAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    const QString target = m_importDir + "/ROTOR";
    QVERIFY(QDir().mkpath(target));
    const QByteArray edited("saved edits");
    QFile earlier(target + "/Plant 1_Unit 2.tvr");
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(edited) == edited.size());
    // Closed so that the bytes are on disk before the import runs, and so that the same QFile can
    // be opened for reading afterwards.
    earlier.close();

    KessaImportOvrFileDialog dialog(legacyFile("ROTOR.ovr"), nullptr);
    Driver driver;
    driver.steps << clicking("btnImport");
    // Only the question gets this answer. After Yes the success box finds the queue empty and is
    // closed with OK.
    driver.buttons << (replace ? QMessageBox::Yes : QMessageBox::No);
    const int result = driver.run(dialog);

    QCOMPARE(driver.titles().at(1), QStringLiteral("Replace files?"));
    QVERIFY(driver.texts().at(1).contains(" - Plant 1_Unit 2.tvr\n"));
    // "Plant 1_Unit 1.tvr" is not there yet, so it replaces nothing and must not be listed.
    QVERIFY(!driver.texts().at(1).contains("Unit 1"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    if (replace) {
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(earlier.readAll() != edited);
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2);
    } else {
        // Shown again after the question, then cancelled by the driver.
        QCOMPARE(driver.shown, 2);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(earlier.readAll(), edited);
        // Answering No must hold back the whole import, not only the conflicting file: "Plant
        // 1_Unit 1.tvr" could be written without harm, yet must be absent.
        QCOMPARE(QDir(target).entryList(QDir::Files), QStringList{"Plant 1_Unit 2.tvr"});
        QVERIFY(dialog.getImportLocation().isEmpty());
    }
}

// An empty boxes list stands for a click on Import that has no visible effect; otherwise it holds
// the titles expected after the dialog's own.
void tst_KessaImportOvrFileDialog::unusableImportFolderKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("importDir");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("empty: nothing happens") << QString() << QStringList();
    QTest::newRow("missing") << "missing" << QStringList{"Import failed"};
}

void tst_KessaImportOvrFileDialog::unusableImportFolderKeepsDialogOpen()
{
    QFETCH(QString, importDir);
    QFETCH(QStringList, boxes);
    // An empty setting has to stay empty. Passing it through filePath() would give the temporary
    // folder itself, which exists, and the case would test an ordinary import.
    const QString folder = importDir.isEmpty() ? QString() : m_dir->filePath(importDir);
    kessaWriteSetting(kImportDirKey, folder);

    KessaImportOvrFileDialog dialog(legacyFile("ROTOR.ovr"), nullptr);
    bool stillOpen = false;
    Driver driver;
    driver.steps << [&](KessaImportOvrFileDialog *d) {
        clickLater(d, "btnImport");
        // An answered box brings the dialog back as the next step; without one, look later.
        if (boxes.isEmpty()) {
            // With no box to answer, the driver gets no second call, so this timer has to look and
            // then close the dialog. The 50 ms leave time for the queued click to be handled
            // first.
            QTimer::singleShot(50, d, [&, d] {
                stillOpen = d->isVisible();
                d->reject();
            });
        }
    };
    // Reached only when a box was shown and answered; in the empty case it stays in the queue
    // unused.
    driver.steps << [&](KessaImportOvrFileDialog *d) {
        stillOpen = d->isVisible();
        QTimer::singleShot(0, d, &QDialog::reject);
    };
    QCOMPARE(driver.run(dialog), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QCOMPARE(driver.titles().mid(1, boxes.size()), boxes);
    // The box names the configured import folder, not the ROTOR folder below it.
    if (!folder.isEmpty())
        QCOMPARE(driver.texts().at(1), "Path: " + folder + " does not exist. ");
    QVERIFY(!QFileInfo::exists(folder + "/ROTOR"));
    // An empty folder joined with "/ROTOR" would point to the root of the file system, so an
    // import that skipped the check for an empty setting would show up there.
    QVERIFY(!QFileInfo::exists("/ROTOR"));
}

void tst_KessaImportOvrFileDialog::writeFailureRejects()
{
    // A file where the target folder belongs: the folder cannot be made.
    QFile blocker(m_importDir + "/ROTOR");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    KessaImportOvrFileDialog dialog(legacyFile("ROTOR.ovr"), nullptr);
    Driver driver;
    driver.steps << clicking("btnImport");
    QCOMPARE(driver.run(dialog), int(QDialog::Rejected));
    // The list ends with the error box: after a failed write the dialog closes and does not come
    // back, unlike after a missing import folder. No replace question appears either, since the
    // blocker is not one of the recordings.
    QCOMPARE(driver.titles(), QStringList({"Import OVR File", "Error writing file"}));
    QCOMPARE(driver.texts().last(), QStringLiteral("Writing file failed: a file is in the way of a folder"));
    QVERIFY(dialog.getImportLocation().isEmpty());
}

// Empty content means that no file is written at all, which makes the path a missing file. The
// second reason is only the start of the message, as text from the system may follow it.
void tst_KessaImportOvrFileDialog::unreadableFileShowsBoxWithoutDialog_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a legacy file") << QByteArray("hello\n") << "Magic line not found @ start of file";
    QTest::newRow("missing file") << QByteArray() << "Error opening file: ";
}

void tst_KessaImportOvrFileDialog::unreadableFileShowsBoxWithoutDialog()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath("bad.ovr");
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    KessaImportOvrFileDialog dialog(path, nullptr);
    Driver driver;
    // The error box has to come from within exec(), because the driver answers windows only while
    // run() is active. A box opened by the constructor would wait for a user.
    QCOMPARE(driver.run(dialog), int(QDialog::Rejected));
    QCOMPARE(driver.shown, 0);
    QVERIFY(!driver.waitCursorOverBox);
    QCOMPARE(driver.titles(), QStringList{"Error reading OVR file"});
    QVERIFY2(driver.texts().first().startsWith("An error occurred reading the OVR file: \n" + reason),
             qPrintable(driver.texts().first()));
    // Folders are listed too, so even an empty target folder left behind by the failed read would
    // be noticed.
    QCOMPARE(QDir(m_importDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

KESSA_TEST_MAIN(tst_KessaImportOvrFileDialog)
#include "tst_kessaimportovrfiledialog.moc"
