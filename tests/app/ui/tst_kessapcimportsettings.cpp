/*
 * Runs the page for the import folder on temporary settings, with two real folders: one stored
 * beforehand and one to choose. The page takes its folder from the settings when it is created and
 * again when it is shown; a choice made in the dialog stays in the line edit until save() writes
 * it. The click on the change button returns when the dialogs are closed, so each test sets up its
 * ModalDialogAnswerer before it clicks.
 */
#include "kessapcimportsettings.h"

#include <kessapcsettingkeys.h>

#include "kessatest.h"
#include "modaldialoganswerer.h"
#include "temporarysettings.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// Answers the folder dialog by typing a path and accepting, the way a user types a name.
void typeIntoFolderDialog(QWidget *dialog, const QString &path)
{
    auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
    QVERIFY(fileDialog);
    fileDialog->selectFile(path);
    // QFileDialog makes done() protected and QDialog has it public, hence the cast. Calling done()
    // goes past the check in QFileDialog::accept(), which would keep the dialog open for a folder
    // that does not exist, so the page gets to see the bad path.
    static_cast<QDialog *>(fileDialog)->done(QDialog::Accepted);
}
} // namespace

class tst_KessaPCImportSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsStoredFolder();
    void folderDialogSettings();
    void choosingFolderReportsChange();
    void choosingStoredFolderStillReports();
    void invalidFolderWarnsAndAsksAgain();
    void showingDropsUnsavedChoice();
    void saveWritesEvenUnchanged();

private:
    QLineEdit *pathEdit(const KessaPCImportSettings &page) const
    {
        return page.findChild<QLineEdit *>(QStringLiteral("edtImportPath"));
    }
    void clickChange(KessaPCImportSettings &page) const
    {
        page.findChild<QPushButton *>(QStringLiteral("btnChange"))->click();
    }
    // A fresh QSettings sees what the page wrote through its own object, as objects for the same
    // settings in one process share their values.
    static QString stored() { return QSettings().value(kImportDirKey).toString(); }

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_stored;
    std::unique_ptr<QTemporaryDir> m_other;
};

void tst_KessaPCImportSettings::init()
{
    // Comes first, so that the folder below is stored while the temporary settings are in force.
    m_settings.reset(new TemporarySettings);
    m_stored.reset(new QTemporaryDir);
    m_other.reset(new QTemporaryDir);
    QSettings().setValue(kImportDirKey, m_stored->path());
}

void tst_KessaPCImportSettings::cleanup()
{
    // The two folders stay until the next init replaces them or the test object goes;
    // QTemporaryDir then removes them from disk.
    m_settings.reset();
}

void tst_KessaPCImportSettings::showsStoredFolder()
{
    KessaPCImportSettings page;
    // The page is not shown yet, so creating it must already have read the folder.
    QCOMPARE(pathEdit(page)->text(), m_stored->path());
    QVERIFY(pathEdit(page)->isReadOnly());
    // The doubled ampersand is how Qt shows a single one in a title; title() returns it as
    // written.
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
             QStringLiteral("Import && download folder"));

    // Removed behind the page's back: an empty line edit proves that showing reads the settings
    // again.
    QSettings().remove(kImportDirKey);
    page.show();
    QCOMPARE(pathEdit(page)->text(), QString());
}

void tst_KessaPCImportSettings::folderDialogSettings()
{
    KessaPCImportSettings page;
    QString caption;
    QString startFolder;
    QFileDialog::Options options;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    // Only copies the values and closes the dialog. The comparisons wait until after the click,
    // because a failed one in here would leave just this function, before reject().
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        caption = fileDialog->windowTitle();
        startFolder = fileDialog->directory().absolutePath();
        options = fileDialog->options();
        mode = fileDialog->fileMode();
        fileDialog->reject();
    });
    QSignalSpy changes(&page, &KessaPCImportSettings::needsSaving);
    clickChange(page);
    QCOMPARE(caption, QStringLiteral("Select folder on this PC to use as local data folder"));
    QCOMPARE(startFolder, QDir(m_stored->path()).absolutePath());
    QCOMPARE(mode, QFileDialog::Directory);
    QVERIFY(options.testFlag(QFileDialog::ShowDirsOnly));
    QVERIFY(options.testFlag(QFileDialog::DontResolveSymlinks));
    QVERIFY(options.testFlag(QFileDialog::DontUseNativeDialog));
    // A cancelled dialog is no change: nothing is reported and the path stays.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(pathEdit(page)->text(), m_stored->path());
}

void tst_KessaPCImportSettings::choosingFolderReportsChange()
{
    KessaPCImportSettings page;
    QSignalSpy changes(&page, &KessaPCImportSettings::needsSaving);
    const QString chosen = m_other->path();
    ModalDialogAnswerer answerer([&](QWidget *dialog) { typeIntoFolderDialog(dialog, chosen); });
    clickChange(page);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(pathEdit(page)->text(), chosen);
    // Choosing alone stores nothing; the old folder stays in the settings until save().
    QCOMPARE(stored(), m_stored->path());
    page.save();
    QCOMPARE(stored(), chosen);
}

void tst_KessaPCImportSettings::choosingStoredFolderStillReports()
{
    KessaPCImportSettings page;
    QSignalSpy changes(&page, &KessaPCImportSettings::needsSaving);
    const QString chosen = m_stored->path();
    ModalDialogAnswerer answerer([&](QWidget *dialog) { typeIntoFolderDialog(dialog, chosen); });
    clickChange(page);
    // The page does not compare the choice with the stored folder, so accepting the same one
    // counts as a change.
    QCOMPARE(changes.count(), 1);
}

// A typed name that is no folder: a frameless warning, then the folder dialog again.
void tst_KessaPCImportSettings::invalidFolderWarnsAndAsksAgain()
{
    KessaPCImportSettings page;
    QSignalSpy changes(&page, &KessaPCImportSettings::needsSaving);
    // filePath() only joins the names and creates nothing, so the folder does not exist.
    const QString missing = m_other->filePath(QStringLiteral("missing"));
    bool frameless = false;
    QStringList seen;
    ModalDialogAnswerer answerer([&](QWidget *dialog) {
        // Added before the branches, so the size is 1 for the first dialog. The run is: folder
        // dialog, size 1, types the missing folder; message box, size 2, presses OK; folder
        // dialog, size 3, is cancelled, which ends the asking.
        seen.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
            box->button(QMessageBox::Ok)->click();
        } else if (seen.size() == 1) {
            typeIntoFolderDialog(dialog, missing);
        } else {
            qobject_cast<QDialog *>(dialog)->reject();
        }
    });
    clickChange(page);
    QCOMPARE(seen, (QStringList{QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox"),
                                QStringLiteral("QFileDialog")}));
    // Index 1 is the message box, between the two folder dialogs.
    QCOMPARE(answerer.titles().at(1), QStringLiteral("Invalid import folder set"));
    QCOMPARE(answerer.texts().at(1), QStringLiteral("The provided folder is not valid"));
    QVERIFY(frameless);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(pathEdit(page)->text(), m_stored->path());
    page.save();
    QCOMPARE(stored(), m_stored->path());
}

void tst_KessaPCImportSettings::showingDropsUnsavedChoice()
{
    KessaPCImportSettings page;
    page.show();
    const QString chosen = m_other->path();
    ModalDialogAnswerer answerer([&](QWidget *dialog) { typeIntoFolderDialog(dialog, chosen); });
    clickChange(page);
    QCOMPARE(pathEdit(page)->text(), chosen);
    // Hiding and showing loads the stored folder over the unsaved choice, so the save below writes
    // the old folder.
    page.hide();
    page.show();
    QCOMPARE(pathEdit(page)->text(), m_stored->path());
    page.save();
    QCOMPARE(stored(), m_stored->path());
}

void tst_KessaPCImportSettings::saveWritesEvenUnchanged()
{
    KessaPCImportSettings page;
    // The page has loaded the folder by now. If save() skipped an unchanged path, the key would
    // stay missing.
    QSettings().remove(kImportDirKey);
    page.save();
    QVERIFY(QSettings().contains(kImportDirKey));
    QCOMPARE(stored(), m_stored->path());
}

KESSA_TEST_MAIN(tst_KessaPCImportSettings)
#include "tst_kessapcimportsettings.moc"
