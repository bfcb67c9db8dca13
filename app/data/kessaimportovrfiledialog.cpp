/*
 * Takes one legacy file from parsing to a folder of measurement files. exec() parses into
 * m_measurementSet before the dialog shows, as the labels, the target folder and the writer all
 * read from it. The import folder is read from the settings at each use, while m_importDrive keeps
 * the mount it lay on when the dialog last showed it. An import click compares the two, asks
 * before replacing files, and only then writes; m_importLocation is filled only when the writing
 * succeeded.
 */
#include "kessaimportovrfiledialog.h"

#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessawaitcursor.h"
#include "ui_kessaimportovrfiledialog.h"

#include <kessapcsettingkeys.h>
#include <kessapcwidgetprovider.h>

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

#include <kessaovrfileimporter.h>
#include <kessaovrmeasurementset.h>
#include <kessaovrmeasurementwriter.h>

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    // The macro declares a function of the resource at the place it is used, so it has to stand
    // outside any namespace to link; hence a plain static function.
    Q_INIT_RESOURCE(kessa14pc);
}

namespace {

// The legacy file's line reads "Saved on:..."; the form labels the value already.
QString savedOnValue(const QString &line)
{
    // For example "saved on: 12:30" gives "12:30": the case of the label does not matter and the
    // blanks around the value go. A line without the label is returned as it is.
    static const QString key = QStringLiteral("Saved on:");
    if (line.startsWith(key, Qt::CaseInsensitive))
        return line.mid(key.size()).trimmed();
    return line;
}

} // namespace

KessaImportOvrFileDialog::KessaImportOvrFileDialog(const QString &fileName,
                                                   KessaPCWidgetProvider *widgetProvider,
                                                   QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KessaImportOvrFileDialog)
    , m_importer(new KessaOVRFileImporter)
    , m_widgetProvider(widgetProvider)
    , m_fileName(fileName)
{
    // Comes before setupUi(), which looks up any resource the form names while it builds the
    // widgets.
    initResources();
    m_ui->setupUi(this);
    // Qt heeds the single title bar hints only together with CustomizeWindowHint. The next call
    // starts from the flags set here, so both buttons end up removed.
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint);
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::CustomizeWindowHint);
    connect(m_ui->btnImport, &QPushButton::clicked, this, &KessaImportOvrFileDialog::slotImportClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &KessaImportOvrFileDialog::slotCancelClicked);
    connect(m_ui->btnImportLocation, &QPushButton::clicked, this,
            &KessaImportOvrFileDialog::slotChangeImportLocationClicked);
}

// Defined here and not in the header, where the classes held by unique_ptr are only declared:
// deleting them needs their full definitions.
KessaImportOvrFileDialog::~KessaImportOvrFileDialog() = default;

void KessaImportOvrFileDialog::setPlotList(const KessaSelectedMeasurementsStore *plotList)
{
    m_plotList = plotList;
}

QString KessaImportOvrFileDialog::getImportLocation() const
{
    return m_importLocation;
}

// A reject() before QDialog::exec() would not keep the dialog from showing, so a
// file found unread here ends the run before it starts.
int KessaImportOvrFileDialog::exec()
{
    // A dialog run a second time and then rejected must not report the folder of the run before.
    m_importLocation.clear();
    if (!parseFile() || !updateInfo())
        return QDialog::Rejected;
    // Recorded before the event loop starts, so that an import click has a mount to compare with.
    recordImportDrive();
    return QDialog::exec();
}

// Each refusal before importTo() returns with the dialog still open, so the user can choose
// another folder or try again.
void KessaImportOvrFileDialog::slotImportClicked()
{
    const QString dir = getImportDir();
    if (dir.isEmpty())
        return;
    if (!QDir(dir).exists()) {
        kessaMessageBox(QMessageBox::Information, tr("Import failed"), tr("Path: ") + dir + tr(" does not exist. "),
                        QMessageBox::Ok, QApplication::desktop());
        return;
    }
    const QString target = getTargetFolder();
    if (!isImportDriveThere(dir, target))
        return;
    if (!mayReplaceFiles(target))
        return;
    // Asked again: the drive may have gone while the question was open.
    if (!isImportDriveThere(dir, target))
        return;
    // mkdir() makes one level only: the import folder itself was checked above and is not created
    // here.
    if (!QDir(target).exists())
        QDir().mkdir(target);
    importTo(target);
}

// A drive gone since the dialog showed the import folder leaves the folder's path
// on the computer's own disk (its mount point), where the files would hide once
// the drive is back.
bool KessaImportOvrFileDialog::isImportDriveThere(const QString &dir, const QString &target)
{
    // A target not made yet is judged by its nearest existing parent. With the import folder
    // /media/usb on a drive mounted there, the recorded point is "/media/usb"; once the drive is
    // gone the plain folder lies on the mount at "/", the points differ and the import is refused.
    // Where no mount was known when recording, an absolute path is enough.
    if (QDir::isAbsolutePath(dir)
        && (!m_importDrive.isKnown() || m_importDrive.isSame(KessaFolderMount::of(target))))
        return true;
    kessaMessageBox(QMessageBox::Critical, tr("Import failed"),
                    tr("The measurements could not be imported: %1").arg(KessaFolderMount::unavailableText(dir)),
                    QMessageBox::Ok, QApplication::desktop());
    return false;
}

void KessaImportOvrFileDialog::slotCancelClicked()
{
    reject();
}

// The dialog is deleted here: it has no parent that would, and the next request
// makes a new one.
void KessaImportOvrFileDialog::slotChangeImportLocationClicked()
{
    if (m_widgetProvider) {
        // exec() runs an event loop in which the settings dialog may be deleted; the QPointer is
        // then null and the delete below does nothing.
        QPointer<QDialog> settings = m_widgetProvider->createSettingsDialog(nullptr);
        if (settings)
            settings->exec();
        delete settings.data();
    }
    updateInfo();
    // The settings may name another folder now, so its mount replaces the recorded one; with the
    // old one kept, a newly chosen drive would be refused.
    recordImportDrive();
}

void KessaImportOvrFileDialog::recordImportDrive()
{
    const QString dir = getImportDir();
    // KessaFolderMount::of() would resolve an empty or relative path against the working
    // directory, so such a path is recorded as an unknown mount.
    m_importDrive = QDir::isAbsolutePath(dir) ? KessaFolderMount::of(dir) : KessaFolderMount();
}

QString KessaImportOvrFileDialog::getImportDir() const
{
    return kessaReadSetting(kImportDirKey).toString();
}

// Needs a parsed m_measurementSet. With the base name "run1", "/data/" gives "/data/run1" and "/"
// gives "/run1".
QString KessaImportOvrFileDialog::getTargetFolder() const
{
    // "ImportDir" may end in "/" or be "/" itself: folders are joined, not glued.
    return QDir::cleanPath(QDir(getImportDir()).filePath(m_measurementSet->SourceBaseName));
}

bool KessaImportOvrFileDialog::parseFile()
{
    KessaWaitCursor cursor;
    // The set returned is owned from here on, and one from an earlier run is freed. Null means the
    // file could not be read.
    m_measurementSet.reset(m_importer->importOVRFile(m_fileName));
    // Restored before showReadError(), whose message box would otherwise be shown under the wait
    // cursor.
    cursor.restore();
    if (m_measurementSet)
        return true;
    showReadError();
    return false;
}

void KessaImportOvrFileDialog::showReadError()
{
    kessaMessageBox(QMessageBox::Critical, tr("Error reading OVR file"),
                    tr("An error occurred reading the OVR file: ") + QLatin1Char('\n') + m_importer->lastError,
                    QMessageBox::Ok, QApplication::desktop());
}

bool KessaImportOvrFileDialog::updateInfo()
{
    // A set alone is not enough: an error text left by the importer also counts as a failure.
    if (m_importer->lastError.isEmpty() && m_measurementSet) {
        showFileInfo();
        return true;
    }
    m_ui->btnImport->setEnabled(false);
    const QString unknown = tr("N/A");
    m_ui->lblFilename_value->setText(unknown);
    m_ui->lblSavedOn_value->setText(unknown);
    m_ui->lblDatasets_value->setText(unknown);
    showReadError();
    // Closes the dialog when it is already showing, after a change of the import location; before
    // that, exec() acts on the false returned.
    reject();
    return false;
}

void KessaImportOvrFileDialog::showFileInfo()
{
    m_ui->btnImport->setEnabled(true);
    m_ui->lblFilename_value->setText(m_measurementSet->SourceFileName);
    m_ui->lblSavedOn_value->setText(savedOnValue(m_measurementSet->SavedOn));
    m_ui->lblDatasets_value->setText(datasetsText());
    m_ui->lblImportLocation_value->setText(getTargetFolder());
    // With SetFixedSize a widget's top-level layout holds it at its size hint, so it follows the
    // length of the texts set above and cannot be resized by hand.
    for (QLayout *layout : std::initializer_list<QLayout *>{m_ui->gridLayout, m_ui->gridLayout_2, m_ui->gridLayout_3})
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString KessaImportOvrFileDialog::datasetsText() const
{
    // One line for each data set, its ID and the number of its measurements: "A" with three gives
    // "A (3)".
    QString text;
    for (const QString &id : qAsConst(m_measurementSet->DatasetIDs)) {
        const int count = m_measurementSet->getMeasurementsByDatasetID(id).size();
        text += id + QStringLiteral(" (") + QString::number(count) + QStringLiteral(") \n");
    }
    return text;
}

// A second import of a file replaces the files of the first, edits saved into
// them included: the user decides.
bool KessaImportOvrFileDialog::mayReplaceFiles(const QString &folder)
{
    QStringList existing;
    QStringList existingPaths;
    const QStringList names = KessaOVRMeasurementWriter().getFileNames(m_measurementSet.get());
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        // An empty name would give the path of the folder itself, which may well exist, and so be
        // taken for a file to replace.
        if (!name.isEmpty() && QFileInfo::exists(path)) {
            existing.append(name);
            existingPaths.append(path);
        }
    }
    // Also the way out when the target folder does not exist yet: nothing is asked then.
    if (existing.isEmpty())
        return true;
    QString text = tr("The folder %1 already holds these measurement files:").arg(folder) + QStringLiteral("\n\n")
                   + kessaListed(existing) + QLatin1Char('\n');
    // Looked up by full path, while the question lists bare names; without a plot list no unsaved
    // changes are mentioned.
    const auto changed = m_plotList ? m_plotList->changedMeasurementsAt(existingPaths)
                                    : QList<QSharedPointer<KessaPlotMeasurement>>();
    if (!changed.isEmpty())
        text += KessaSelectedMeasurementsStore::changesLostText(changed) + QLatin1Char('\n');
    text += tr("Do you want to replace them?");
    return kessaMessageBox(QMessageBox::Question, tr("Replace files?"), text, QMessageBox::Yes | QMessageBox::No,
                           QApplication::desktop())
           == QMessageBox::Yes;
}

void KessaImportOvrFileDialog::importTo(const QString &folder)
{
    KessaOVRMeasurementWriter writer;
    QStringList renamedFiles;
    QStringList writtenFiles;
    KessaWaitCursor cursor;
    const bool written = writer.writeOVRMeasurements(m_measurementSet.get(), folder, &renamedFiles, &writtenFiles);
    cursor.restore();
    // Also after a failure, the files before the failing one; the files after it
    // still hold what their plotted measurements were read from.
    QStringList paths;
    for (const QString &name : qAsConst(writtenFiles))
        paths.append(QDir(folder).filePath(name));
    Q_EMIT filesWritten(paths);
    if (!written) {
        kessaMessageBox(QMessageBox::Critical, tr("Error writing file"), writer.m_lastError, QMessageBox::Ok,
                        QApplication::desktop());
        // m_importLocation stays empty here, as exec() cleared it.
        reject();
        return;
    }
    kessaMessageBox(QMessageBox::Information, tr("Import successfull"), successText(folder, renamedFiles),
                    QMessageBox::Ok, QApplication::desktop());
    // Set before accept(), whose signals may already lead a listener to ask for the location.
    m_importLocation = getTargetFolder();
    accept();
}

QString KessaImportOvrFileDialog::successText(const QString &folder, const QStringList &renamedFiles) const
{
    QString text = tr("Measurements sucesfully imported to ") + folder + QLatin1Char('\n')
                   + tr("Dataset will be opened.");
    // Names the renamed files, which the user would otherwise look for under the recording's own
    // name.
    if (!renamedFiles.isEmpty()) {
        text += QStringLiteral("\n\n") + tr("Recordings of the same name were written to these files:")
                + QLatin1Char('\n') + kessaListed(renamedFiles);
    }
    return text;
}
