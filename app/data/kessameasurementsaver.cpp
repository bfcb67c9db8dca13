#include "kessameasurementsaver.h"

#include "kessafoldermount.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessawaitcursor.h"

#include <kessapcmessagebox.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QMessageBox>

#include <kessafileiconprovider.h>
#include <kessameasurementfilewriter.h>
#include <kessanativefilename.h>

#include <memory>

#include <sys/stat.h>

namespace {

// By the folder's own bytes: a name that is no UTF-8 is there too.
bool folderExists(const QString &folder)
{
    struct stat status;
    return ::stat(KessaNativeFileName::encode(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

QString filePathOf(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    return measurement->getMeasurement()->filePath;
}

QString fileNameOf(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    return measurement->getMeasurement()->fileName;
}

} // namespace

KessaMeasurementSaver::KessaMeasurementSaver(KessaMeasurementWriterFactory *factory,
                                             KessaSelectedMeasurementsStore *store,
                                             QItemSelectionModel *selectionModel)
    : m_store(store)
    , m_selectionModel(selectionModel)
    , m_factory(factory)
{
    m_store->setWriteBack([this](const QSharedPointer<KessaPlotMeasurement> &m) { return writeBack(m); });
}

KessaMeasurementSaver::~KessaMeasurementSaver()
{
    m_store->setWriteBack({});
}

bool KessaMeasurementSaver::writeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    return measurement && writeTo(measurement, filePathOf(measurement)) == Outcome::Saved;
}

bool KessaMeasurementSaver::writeBack(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    if (!measurement)
        return false;
    QString error;
    const Outcome outcome = writeTo(measurement, filePathOf(measurement), &error);
    if (outcome == Outcome::Failed) {
        kessaMessageBox(QMessageBox::Critical, tr("Save failed"),
                        tr("The changes to %1 could not be saved to %2: %3")
                            .arg(fileNameOf(measurement), filePathOf(measurement), error),
                        QMessageBox::Ok, QApplication::desktop());
    }
    return outcome == Outcome::Saved;
}

bool KessaMeasurementSaver::saveAll()
{
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : m_store->getMeasurements())
        writeMeasurement(measurement);
    return true;
}

// Cancel, Escape or closing the box keeps the window open with every edit.
bool KessaMeasurementSaver::saveChangesOnClose()
{
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : m_store->getMeasurements()) {
        if (!measurement->isDirty())
            continue;
        const int answer = askToSave(measurement);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer != QMessageBox::Yes)
            continue;
        QString error;
        if (writeTo(measurement, filePathOf(measurement), &error) != Outcome::Saved
            && !mayCloseAfterFailure(measurement, error))
            return false;
    }
    return true;
}

QString KessaMeasurementSaver::getSaveFileName(const QString &name)
{
    return chooseFile(name).path;
}

// Each folder the dialog shows has its drive recorded when it is first shown: a
// drive pulled while the dialog is open leaves the folder's path on the computer's
// own disk (or on another drive put in its place), where nothing may be written.
KessaMeasurementSaver::Target KessaMeasurementSaver::chooseFile(const QString &name)
{
    // Declared first: the dialog uses it until it is gone.
    KessaFileIconProvider iconProvider;
    QFileDialog dialog(nullptr, tr("Save Measurement File"), QString(), QStringLiteral("Kessa14 Files (*.tvr)"));
    // The toolkit's own dialog keeps its confirmation before replacing a file.
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&iconProvider);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QHash<QString, KessaFolderMount> shown;
    const auto record = [&shown](const QString &folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && QDir::isAbsolutePath(clean) && !shown.contains(clean) && folderExists(clean))
            shown.insert(clean, KessaFolderMount::of(clean));
    };
    // The dialog's own model changes its root for every folder shown, however the
    // user (or a program) gets there; directoryEntered misses setDirectory().
    if (auto *model = dialog.findChild<QFileSystemModel *>())
        connect(model, &QFileSystemModel::rootPathChanged, &dialog, record);
    connect(&dialog, &QFileDialog::directoryEntered, &dialog, record);
    dialog.selectFile(name);
    record(dialog.directory().absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    Target target;
    target.path = dialog.selectedFiles().first();
    const QString folder = QDir::cleanPath(QFileInfo(target.path).path());
    if (QFileInfo(target.path).isRelative()) {
        target.available = false;
    } else if (shown.contains(folder)) {
        target.drive = shown.value(folder);
    } else if (folderExists(folder)) {
        target.drive = KessaFolderMount::of(folder);
    } else {
        target.available = false;
    }
    return target;
}

bool KessaMeasurementSaver::saveMeasurementAs(QSharedPointer<KessaPlotMeasurement> measurement)
{
    return saveAsOutcome(measurement) == Outcome::Saved;
}

bool KessaMeasurementSaver::saveMeasurementCopy(QSharedPointer<KessaPlotMeasurement> measurement)
{
    return copyOutcome(measurement) == Outcome::Saved;
}

// The measurement moves to the new file only once it is written, so a failed
// write leaves it bound to the file it came from.
KessaMeasurementSaver::Outcome
KessaMeasurementSaver::saveAsOutcome(const QSharedPointer<KessaPlotMeasurement> &measurement, QString *error)
{
    if (!measurement)
        return Outcome::Failed;
    const Target chosen = chooseTarget(measurement);
    if (chosen.path.isEmpty())
        return Outcome::Cancelled;
    const QFileInfo target(chosen.path);
    if (writeTo(measurement, target.absoluteFilePath(), error, &chosen) != Outcome::Saved)
        return Outcome::Failed;
    const QString oldPath = filePathOf(measurement);
    measurement->getMeasurement()->filePath = target.absoluteFilePath();
    measurement->getMeasurement()->fileName = target.fileName();
    measurement->getMeasurement()->folderMount = KessaFolderMount::of(target.absolutePath());
    recordOwnWrite(measurement);
    if (QDir::cleanPath(oldPath) != QDir::cleanPath(target.absoluteFilePath()))
        Q_EMIT measurementMoved(measurement->getMeasurement());
    return Outcome::Saved;
}

KessaMeasurementSaver::Outcome
KessaMeasurementSaver::copyOutcome(const QSharedPointer<KessaPlotMeasurement> &measurement, QString *error)
{
    if (!measurement)
        return Outcome::Failed;
    const Target chosen = chooseTarget(measurement);
    if (chosen.path.isEmpty())
        return Outcome::Cancelled;
    if (writeTo(measurement, chosen.path, error, &chosen) != Outcome::Saved)
        return Outcome::Failed;
    const QString target = QDir::cleanPath(QFileInfo(chosen.path).absoluteFilePath());
    if (target != QDir::cleanPath(filePathOf(measurement)))
        Q_EMIT filesWritten({target});
    return Outcome::Saved;
}

// The dialog's own question does not know that the file it replaces is plotted
// with unsaved changes: those are named before they go. Empty when the user stops.
KessaMeasurementSaver::Target
KessaMeasurementSaver::chooseTarget(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    const Target target = chooseFile(fileNameOf(measurement));
    const QString &chosen = target.path;
    if (chosen.isEmpty() || !target.available)
        return target;
    QList<QSharedPointer<KessaPlotMeasurement>> changed = m_store->changedMeasurementsAt({chosen});
    changed.removeAll(measurement);
    if (changed.isEmpty())
        return target;
    const QString text = tr("%1 is about to be replaced.").arg(QDir::toNativeSeparators(chosen))
                         + QStringLiteral("\n\n") + KessaSelectedMeasurementsStore::changesLostText(changed)
                         + QLatin1Char('\n') + tr("Do you want to replace it?");
    if (kessaMessageBox(QMessageBox::Question, tr("Replace changed measurement?"), text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::desktop())
        != QMessageBox::Yes)
        return {};
    return target;
}

bool KessaMeasurementSaver::saveSelection()
{
    saveSelected(
        [this](const QSharedPointer<KessaPlotMeasurement> &m, QString *error) {
            return writeTo(m, filePathOf(m), error) == Outcome::Saved ? Outcome::Saved : Outcome::Failed;
        },
        filePathOf, true);
    return true;
}

bool KessaMeasurementSaver::saveAs()
{
    saveSelected([this](const QSharedPointer<KessaPlotMeasurement> &m, QString *error) { return saveAsOutcome(m, error); },
                 filePathOf, false);
    return true;
}

bool KessaMeasurementSaver::saveCopy()
{
    saveSelected([this](const QSharedPointer<KessaPlotMeasurement> &m, QString *error) { return copyOutcome(m, error); },
                 fileNameOf, false);
    return true;
}

// Checked here, at the moment of writing: a file rewritten in place leaves its
// folder as it was, and no notice of the folder may have come; nor may one of a
// drive that went away. The writer makes a missing folder (m_createPath), so the
// folder's mount is checked first.
KessaMeasurementSaver::Outcome KessaMeasurementSaver::writeTo(const QSharedPointer<KessaPlotMeasurement> &measurement,
                                                              const QString &path, QString *error,
                                                              const Target *chosen)
{
    if (!isFolderAvailable(measurement, path, error, chosen))
        return Outcome::Failed;
    if (!mayOverwriteChangedFile(measurement, path)) {
        if (error)
            *error = tr("the file was changed on disk and was not overwritten");
        return Outcome::Cancelled;
    }
    const std::unique_ptr<KessaMeasurementFileWriter> writer(m_factory->create());
    writer->m_createPath = true;
    writer->m_filepath = path;
    // Only a link the measurement was read through leads the save elsewhere.
    const KessaFileStamp &read = measurement->getMeasurement()->fileStamp;
    writer->m_replaceLink = isOwnFile(measurement, path) && read.isKnown() && !read.link;
    KessaWaitCursor cursor;
    const bool written = writer->writeMeasurement(measurement->getMeasurement());
    if (error)
        *error = writer->getLastError();
    if (written && isOwnFile(measurement, path))
        recordOwnWrite(measurement);
    return written ? Outcome::Saved : Outcome::Failed;
}

bool KessaMeasurementSaver::isOwnFile(const QSharedPointer<KessaPlotMeasurement> &measurement, const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == QDir::cleanPath(filePathOf(measurement));
}

// The measurement's own folder, gone or not, must still lie on the mount it was
// opened on (or be made again below a parent there): after a drive went away its
// path leads to the mount point's folder on the computer's own disk, where a save
// would vanish from sight once the drive is back. A folder chosen in the save
// dialog must still lie on the drive it lay on there.
bool KessaMeasurementSaver::isFolderAvailable(const QSharedPointer<KessaPlotMeasurement> &measurement,
                                              const QString &path, QString *error, const Target *chosen)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const KessaFolderMount &opened = measurement->getMeasurement()->folderMount;
    const bool ownFolder = folder == QDir::cleanPath(QFileInfo(filePathOf(measurement)).absolutePath());
    bool available = !opened.isKnown() || !ownFolder || opened.isSame(KessaFolderMount::of(folder));
    if (available && chosen) {
        available = chosen->available && !QFileInfo(path).isRelative()
                    && (!chosen->drive.isKnown() || chosen->drive.isSame(KessaFolderMount::of(folder)));
    }
    if (!available && error)
        *error = KessaFolderMount::unavailableText(QFileInfo(path).isRelative() ? path : folder);
    return available;
}

// What the program left in the file is no other program's change.
void KessaMeasurementSaver::recordOwnWrite(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    measurement->getMeasurement()->recordFileStamp();
}

// Another program rewrote or replaced the measurement's file since it was read:
// writing the measurement over it unasked would lose that program's content.
bool KessaMeasurementSaver::mayOverwriteChangedFile(const QSharedPointer<KessaPlotMeasurement> &measurement,
                                                    const QString &path)
{
    if (!isOwnFile(measurement, path) || !measurement->getMeasurement()->changedOnDisk())
        return true;
    return kessaMessageBox(QMessageBox::Warning, tr("File changed on disk"), changedOnDiskQuestion(measurement),
                           QMessageBox::Yes | QMessageBox::No, QApplication::desktop())
           == QMessageBox::Yes;
}

// What is in the file's place now, where it is no longer a file: Yes replaces a
// link or a FIFO itself, and the user must see where a link leads.
QString KessaMeasurementSaver::changedOnDiskQuestion(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    const QString name = fileNameOf(measurement);
    const QString path = filePathOf(measurement);
    const KessaFileStamp now = KessaFileStamp::of(path);
    if (now.link && !measurement->getMeasurement()->fileStamp.link) {
        const QString target = QDir::toNativeSeparators(KessaNativeFileName::linkTarget(path));
        return tr("%1 was changed on disk since it was opened: it is now a link to %2. Overwrite? The link is "
                  "replaced, %2 stays as it is.")
            .arg(name, target);
    }
    if (now.kind == KessaFileStamp::Kind::Fifo)
        return tr("%1 was changed on disk since it was opened: it is now a FIFO. Overwrite? The FIFO is replaced.")
            .arg(name);
    if (now.kind == KessaFileStamp::Kind::Other)
        return tr("%1 was changed on disk since it was opened: it is no regular file now. Overwrite?").arg(name);
    return tr("%1 was changed on disk since it was opened. Overwrite?").arg(name);
}

QList<QSharedPointer<KessaPlotMeasurement>> KessaMeasurementSaver::selectedMeasurements() const
{
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    const QModelIndexList rows = m_selectionModel->selectedRows(0);
    for (const QModelIndex &index : rows) {
        const auto measurement =
            m_selectionModel->model()->data(index, Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
        if (measurement)
            measurements.append(measurement);
    }
    return measurements;
}

// A cancelled dialog wrote nothing: it is neither listed nor a failure, and
// with every dialog cancelled there is nothing to report.
void KessaMeasurementSaver::saveSelected(const Operation &operation, const Label &label, bool clearsFlag)
{
    QStringList saved;
    QStringList failed;
    const QList<QSharedPointer<KessaPlotMeasurement>> measurements = selectedMeasurements();
    int cancelled = 0;
    for (const QSharedPointer<KessaPlotMeasurement> &measurement : measurements) {
        QString error;
        const Outcome outcome = operation(measurement, &error);
        if (outcome == Outcome::Cancelled) {
            ++cancelled;
            continue;
        }
        const bool done = outcome == Outcome::Saved;
        if (done)
            saved.append(label(measurement));
        else
            failed.append(error.isEmpty() ? label(measurement) : label(measurement) + QStringLiteral(": ") + error);
        if (done && clearsFlag)
            measurement->setDirty(false, true);
    }
    if (measurements.isEmpty() || cancelled < measurements.size())
        showResult(saved, failed);
}

void KessaMeasurementSaver::showResult(const QStringList &saved, const QStringList &failed)
{
    if (failed.isEmpty()) {
        kessaMessageBox(QMessageBox::Information, tr("Save successful"),
                        tr("Measurements successfully saved: ") + QStringLiteral("\n\n") + kessaListed(saved),
                        QMessageBox::Ok, QApplication::desktop());
    } else {
        kessaMessageBox(QMessageBox::Critical, tr("Errors while saving"),
                        tr("There were erros saving the following measurements: ") + QStringLiteral("\n\n")
                            + kessaListed(failed),
                        QMessageBox::Ok, QApplication::desktop());
    }
}

int KessaMeasurementSaver::askToSave(const QSharedPointer<KessaPlotMeasurement> &measurement)
{
    return kessaMessageBox(QMessageBox::Question, tr("Save changes?"),
                           KessaSelectedMeasurementsStore::saveChangesQuestion(fileNameOf(measurement)),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::desktop());
}

// Closing would drop the edits that could not be written: the user may stay.
bool KessaMeasurementSaver::mayCloseAfterFailure(const QSharedPointer<KessaPlotMeasurement> &measurement,
                                                 const QString &error)
{
    const QString text = tr("The changes to %1 could not be saved to %2: %3")
                             .arg(fileNameOf(measurement), filePathOf(measurement), error)
                         + QStringLiteral("\n\n") + tr("Close anyway and lose these changes?");
    return kessaMessageBox(QMessageBox::Warning, tr("Save failed"), text, QMessageBox::Yes | QMessageBox::No,
                           QApplication::desktop())
           == QMessageBox::Yes;
}
