/*
 * Runs the dialog that lists measurements by machine and downloads, uploads or deletes the ticked
 * ones, as the mode given at construction says. Each showing starts a scan; a found box leads to a
 * listing, and the listing fills the tree. Every measurement row carries its SyncEntry in column
 * 0, from which the action button collects the chosen entries, asks for confirmation and hands
 * them to m_sync. The answer comes back later as a signal, which ends the busy state, reports the
 * outcome and closes the dialog on success. Answers about existing files are looked up on disk
 * each time, not remembered.
 */
#include "kessapcboxsyncwidget.h"
#include "ui_kessapcboxsyncwidget.h"

#include <kessapclog.h>
#include <kessapcsettingkeys.h>

#include <kessapcmessagebox.h>

#include <kessanativefilename.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidgetItem>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The upload and download values are cast to SyncDirection in sync(), so they must stay equal to
// that enum's.
const int kUploadMode = 0;
const int kDownloadMode = 1;
const int kDeleteMode = 2;
const int kColumnPadding = 20;
const QString kBoxScanText = QStringLiteral("KES");

// Read from the settings at each call, so a changed folder counts at once; empty when none is
// stored.
QString importDir()
{
    QSettings settings;
    settings.sync();
    return settings.value(kImportDirKey, QVariant()).toString();
}

// Paths of box and computer files keep the bytes of a name that is no UTF-8.
bool fileExists(const QString &path)
{
    // lstat() does not follow links, so a link counts as existing even when its target is gone. An
    // empty path counts as absent.
    struct stat info;
    return !path.isEmpty() && ::lstat(KessaNativeFileName::encode(path).constData(), &info) == 0;
}

// Opened by its own bytes, without waiting on a FIFO put in its place.
bool openNatively(QFile &file, const QString &path)
{
    const int fd = ::open(KessaNativeFileName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info;
    // Once open() succeeds, the QFile owns the descriptor and closes it; until then it has to be
    // closed here.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (fd >= 0)
        ::close(fd);
    return false;
}

// Whether the computer holds a second copy of a box file: another file of the same
// bytes (sizes first, then contents). A name alone says nothing of the contents.
bool holdsSameBytes(const QString &localPath, const QString &remotePath)
{
    QFile a;
    QFile b;
    if (!openNatively(a, localPath) || !openNatively(b, remotePath))
        return false;
    struct stat left;
    struct stat right;
    // Equal device and inode mean one file reached by two paths, as when the import folder lies on
    // the box itself. Deleting it would leave no copy, so it does not count as one.
    if (::fstat(a.handle(), &left) != 0 || ::fstat(b.handle(), &right) != 0 || left.st_size != right.st_size
        || (left.st_dev == right.st_dev && left.st_ino == right.st_ino))
        return false;
    // Compared in pieces to keep memory small: two equal files of 150,000 bytes give reads of
    // 65,536, 65,536 and 18,928 bytes, then an empty one that ends the loop.
    const qint64 chunk = 64 * 1024;
    for (;;) {
        const QByteArray leftBytes = a.read(chunk);
        const QByteArray rightBytes = b.read(chunk);
        // Errors are tested before the empty read is taken as the end, since a failed read may
        // come back empty too.
        if (leftBytes != rightBytes || a.error() != QFileDevice::NoError || b.error() != QFileDevice::NoError)
            return false;
        if (leftBytes.isEmpty())
            return a.atEnd() && b.atEnd();
    }
}

// The machine folder that holds a file, the last component of its directory.
QString machineFolderOf(const QString &path)
{
    // For "/data/M7/a.dat" this is "M7".
    return QFileInfo(path).dir().dirName();
}

} // namespace

// Orders machine names without regard to case. Names that differ only in case compare as equal,
// and the stable sort then leaves them in the order it got them.
bool caseInsensitiveLessThan(const QString &a, const QString &b)
{
    return a.toLower() < b.toLower();
}

KessaPCBoxSyncWidget::KessaPCBoxSyncWidget(QWidget *parent, int mode)
    : QDialog(parent)
    , m_ui(new Ui_KessaPCBoxSyncWidget)
    , m_mode(mode)
{
    m_ui->setupUi(this);
    // Designer gives a tree one column; it has none until a list arrives.
    m_ui->measurementTree->setColumnCount(0);
    // Needs the mode and the widgets made by setupUi().
    setDirSpecific();
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint);
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::CustomizeWindowHint);
    setSizeGripEnabled(false);
    disableControls();
    setBusy(false);

    connect(m_ui->btnAct, &QPushButton::clicked, this, &KessaPCBoxSyncWidget::sync);
    connect(m_ui->btnSelectAll, &QPushButton::clicked, this, &KessaPCBoxSyncWidget::selectAll);
    connect(m_ui->btnDeselectAll, &QPushButton::clicked, this, &KessaPCBoxSyncWidget::deSelectAll);
    connect(m_ui->measurementTree, &QTreeWidget::itemChanged, this, &KessaPCBoxSyncWidget::slotItemChanged);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &KessaPCBoxSyncWidget::close);
    // m_sync emits these on its own thread, the dialog's, after it has stored the results, so the
    // slots may query it directly.
    connect(&m_sync, &KessaPCBoxSync::scanDone, this, &KessaPCBoxSyncWidget::scanDone);
    connect(&m_sync, &KessaPCBoxSync::syncListDone, this, &KessaPCBoxSyncWidget::syncListDone);
    connect(&m_sync, &KessaPCBoxSync::syncDone, this, &KessaPCBoxSyncWidget::doneSync);
    connect(&m_sync, &KessaPCBoxSync::deleteRemotesDone, this, &KessaPCBoxSyncWidget::doneDelete);
}

KessaPCBoxSyncWidget::~KessaPCBoxSyncWidget()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    m_ui.reset();
}

void KessaPCBoxSyncWidget::setDirSpecific()
{
    if (m_mode == kDownloadMode) {
        setWindowTitle(tr("Download measurements from Box"));
        setWindowIcon(QIcon(QStringLiteral(":/kessa14pc/graphics/icons/down_64.png")));
        m_ui->btnAct->setText(tr("Download"));
        m_ui->grpMeasurements->setTitle(tr("Measurements on Box"));
    } else if (m_mode == kDeleteMode) {
        setWindowTitle(tr("Delete measurements on Box"));
        setWindowIcon(QIcon(QStringLiteral(":/kessa14pc/graphics/icons/clean_64.png")));
        m_ui->btnAct->setText(tr("Delete"));
        m_ui->grpMeasurements->setTitle(tr("Measurements on Box"));
    } else if (m_mode == kUploadMode) {
        setWindowTitle(QStringLiteral("Upload measurements to Box"));
        setWindowIcon(QIcon(QStringLiteral(":/kessa14pc/graphics/icons/up_64.png")));
        m_ui->btnAct->setText(tr("Upload"));
        m_ui->grpMeasurements->setTitle(tr("Local measurements"));
    }
    // Comes last because the label repeats the action button's text, as in: Download directory:
    // "/data".
    showImportPath();
}

// The window builds its dialogs before it stores a first run's import folder, and
// the folder may be changed in the settings later: each showing names the folder
// the copies will use.
void KessaPCBoxSyncWidget::showImportPath()
{
    // Both values are put in by one arg() call, so a "%1" or "%2" within the folder's name is not
    // taken for a placeholder.
    m_ui->lblImportPath->setText(tr("%1 directory: \"%2\"").arg(m_ui->btnAct->text(), importDir()));
}

void KessaPCBoxSyncWidget::disableControls()
{
    m_ui->measurementTree->setEnabled(false);
    m_ui->btnAct->setEnabled(false);
    m_ui->btnDeselectAll->setEnabled(false);
    m_ui->btnSelectAll->setEnabled(false);
    // Cancel is switched off as well, so the places that show a missing box switch it on again
    // afterwards.
    m_ui->btnCancel->setEnabled(false);
}

void KessaPCBoxSyncWidget::enableControls()
{
    m_ui->measurementTree->setEnabled(true);
    m_ui->btnAct->setEnabled(true);
    m_ui->grpMeasurements->setEnabled(true);
    m_ui->btnDeselectAll->setEnabled(true);
    m_ui->btnSelectAll->setEnabled(true);
    m_ui->btnCancel->setEnabled(true);
}

void KessaPCBoxSyncWidget::setBusy(bool busy)
{
    if (busy)
        disableControls();
    else
        enableControls();
    m_ui->progressBar->setValue(0);
    // With minimum and maximum both 0, Qt shows a moving busy bar instead of a percentage.
    m_ui->progressBar->setMaximum(busy ? 0 : 100);
}

// Must follow setBusy(false), which puts the bar back to 0.
void KessaPCBoxSyncWidget::setProgressComplete()
{
    m_ui->progressBar->setMaximum(100);
    m_ui->progressBar->setValue(100);
}

void KessaPCBoxSyncWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showImportPath();
    setBusy(false);
    // The result can be ignored: a refusal means that an earlier scan is still under way, and its
    // answer arrives in scanDone() all the same.
    m_sync.scanForBox(kBoxScanText);
}

void KessaPCBoxSyncWidget::setStatus(const QString &text, Qt::GlobalColor colour)
{
    m_ui->lblBoxStatus->setText(text);
    QPalette palette = m_ui->lblBoxStatus->palette();
    // Set for all palette groups, so the colour also holds while the window is inactive or the
    // label disabled.
    palette.setBrush(QPalette::All, m_ui->lblBoxStatus->foregroundRole(), QBrush(colour, Qt::SolidPattern));
    m_ui->lblBoxStatus->setPalette(palette);
}

void KessaPCBoxSyncWidget::scanDone(bool boxFound)
{
    qCDebug(lcPc).nospace() << "Scan done " << boxFound;
    // The old rows may describe another box or an earlier state of this one.
    m_ui->measurementTree->clear();
    if (!boxFound) {
        setStatus(tr("No Measurement Box connected!"), Qt::darkRed);
        disableControls();
        m_ui->btnCancel->setEnabled(true);
        return;
    }
    enableControls();
    const KessaBoxDriveInfo info = m_sync.getBoxDriveInfo();
    setStatus(tr("Box connected: %1").arg(info.boxLabel), Qt::darkGreen);
    // Only starts the listing; the rows appear when syncListDone() is called.
    m_sync.createSyncList(importDir(), info.boxPath);
}

// The file on the receiving side: the box's for an upload, otherwise the computer's. In delete
// mode it is the local copy that would remain.
QString KessaPCBoxSyncWidget::testedFile(const SyncEntry &entry) const
{
    return m_mode == kUploadMode ? entry.remotePath : entry.localPath;
}

// Builds one row with its default tick. Copies that would overwrite start unticked, so replacing a
// file is a deliberate choice. The row belongs to no tree yet, so setting its texts and tick does
// not call slotItemChanged().
QTreeWidgetItem *KessaPCBoxSyncWidget::measurementRow(const SyncEntry &entry) const
{
    auto *row = new QTreeWidgetItem;
    row->setText(1, entry.getFileName());
    const bool exists = m_mode == kDeleteMode ? fileExists(testedFile(entry)) : copyWouldReplace(entry);
    // Equal names are not enough here: a local file with other contents leaves the row unticked,
    // with "Yes - Keep On Box". The comparison reads the files on the GUI thread, up to their full
    // length.
    if (m_mode == kDeleteMode) {
        // Only a box file whose bytes the computer holds is removed by default.
        const bool copied = exists && holdsSameBytes(entry.localPath, entry.remotePath);
        row->setCheckState(0, copied ? Qt::Checked : Qt::Unchecked);
        if (copied)
            row->setText(2, tr("Yes - Remove From Box"));
        else
            row->setText(2, exists ? tr("Yes - Keep On Box") : tr("No - Keep On Box"));
    } else {
        row->setCheckState(0, exists ? Qt::Unchecked : Qt::Checked);
        row->setText(2, exists ? tr("Yes") : tr("No"));
    }
    // slotItemChanged() and sync() read the entry back from this column and role.
    row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    return row;
}

void KessaPCBoxSyncWidget::syncListDone()
{
    QTreeWidget *tree = m_ui->measurementTree;
    tree->clear();
    tree->setColumnCount(3);
    QHash<QString,QList<SyncEntry> > lists;
    if (m_mode == kDownloadMode) {
        lists = m_sync.getSyncListDownload();
        tree->setHeaderLabels({tr("Machine"), QStringLiteral("Measurement"), QStringLiteral("On PC?")});
    } else if (m_mode == kDeleteMode) {
        // Deleting works on the files of the box, the same list a download offers.
        lists = m_sync.getSyncListDownload();
        tree->setHeaderLabels({tr("Machine"), tr("Measurement"), tr("On PC?")});
    } else if (m_mode == kUploadMode) {
        lists = m_sync.getSyncListUpload();
        tree->setHeaderLabels({tr("Machine"), tr("Measurement"), tr("On Box?")});
    }
    // A QHash keeps no order, so the machine names are sorted for display.
    QStringList machines = lists.keys();
    std::stable_sort(machines.begin(), machines.end(), caseInsensitiveLessThan);
    QList<QTreeWidgetItem *> rows;
    for (const QString &machine : qAsConst(machines)) {
        // The shown name is for display only; the unchanged key finds the entries. A machine row
        // has no parent, and by that the loops over the tree tell it from a measurement.
        auto *machineRow = new QTreeWidgetItem(QStringList(SyncEntry::shownName(machine)));
        for (const SyncEntry &entry : lists.value(machine))
            machineRow->addChild(measurementRow(entry));
        rows.append(machineRow);
    }
    tree->insertTopLevelItems(0, rows);
    // Expanded before the widths are fitted, because rows under a folded machine would not be
    // measured.
    tree->expandAll();
    for (int column = 0; column < 3; ++column) {
        tree->resizeColumnToContents(column);
        tree->setColumnWidth(column, tree->columnWidth(column) + kColumnPadding);
    }
}

// Rewrites the answer in column 2 after a tick changed or when updateAnswers() asks. Setting the
// text raises itemChanged once more; that second pass sets the same text, which the item ignores,
// so the recursion ends. Machine rows are skipped.
void KessaPCBoxSyncWidget::slotItemChanged(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || !item->parent())
        return;
    const SyncEntry entry = item->data(0, Qt::UserRole).value<SyncEntry>();
    const bool checked = item->checkState(0) != Qt::Unchecked;
    if (m_mode == kDownloadMode || m_mode == kUploadMode) {
        if (copyWouldReplace(entry))
            item->setText(2, checked ? tr("Yes - Overwrite") : tr("Yes"));
        else
            item->setText(2, tr("No"));
        return;
    }
    // Only existence is looked up here, not equal bytes: a row left unticked because the contents
    // differ reads "Yes - Remove From Box" once it is ticked.
    const bool exists = fileExists(testedFile(entry));
    if (m_mode == kDeleteMode) {
        if (exists)
            item->setText(2, checked ? tr("Yes - Remove From Box") : tr("Yes - Keep On Box"));
        else
            item->setText(2, checked ? tr("No - Remove Anyway") : tr("No - Keep On Box"));
    }
}

// Ticks every measurement, also those that would overwrite a file or have no local copy; sync()
// asks about these. Each change runs slotItemChanged(), which updates the row's text.
void KessaPCBoxSyncWidget::selectAll()
{
    for (QTreeWidgetItemIterator it(m_ui->measurementTree); *it; ++it) {
        if ((*it)->parent() && (*it)->checkState(0) == Qt::Unchecked)
            (*it)->setCheckState(0, Qt::Checked);
    }
}

void KessaPCBoxSyncWidget::deSelectAll()
{
    for (QTreeWidgetItemIterator it(m_ui->measurementTree); *it; ++it) {
        if ((*it)->parent() && (*it)->checkState(0) != Qt::Unchecked)
            (*it)->setCheckState(0, Qt::Unchecked);
    }
}

// Where the copy of an entry will be written: the data folder for a download, the
// box for an upload, in the machine folder of the source.
QString KessaPCBoxSyncWidget::copyTarget(const SyncEntry &entry) const
{
    const QString source = m_mode == kDownloadMode ? entry.remotePath : entry.localPath;
    const QString root = m_mode == kDownloadMode ? importDir() : m_sync.getBoxDriveInfo().boxPath;
    // An empty root would make QDir use the current directory. The empty result counts as absent
    // in fileExists().
    if (source.isEmpty() || root.isEmpty())
        return QString();
    // With the import folder "/data", the box file "/box/M7/a.dat" goes to "/data/M7/a.dat".
    return QDir(QDir(root).filePath(machineFolderOf(source))).filePath(QFileInfo(source).fileName());
}

// Besides the other side's copy, a file already lying where the copy goes (another
// letter case on a FAT box, a file that appeared since the lists were built) is
// overwritten too, so it asks as well.
bool KessaPCBoxSyncWidget::copyWouldReplace(const SyncEntry &entry) const
{
    return fileExists(testedFile(entry)) || fileExists(copyTarget(entry));
}

// Whether an entry calls for the stronger question. In delete mode that is a file with no local
// file at its path; for the others confirmAct() still asks its general question.
bool KessaPCBoxSyncWidget::needsConfirmation(const SyncEntry &entry) const
{
    if (m_mode == kDeleteMode)
        return !fileExists(entry.localPath);
    if (m_mode == kDownloadMode || m_mode == kUploadMode)
        return copyWouldReplace(entry);
    return false;
}

// The "On PC?" and "On Box?" answers say what the overwrite question counts, as the
// files lie now: after a copy, and before the question, which may count files that
// came since the list was built.
void KessaPCBoxSyncWidget::updateAnswers()
{
    if (m_mode != kDownloadMode && m_mode != kUploadMode)
        return;
    for (QTreeWidgetItemIterator it(m_ui->measurementTree); *it; ++it)
        slotItemChanged(*it, 2);
}

// Returns true to go on. Copies that replace nothing pass without a question, while a delete is
// asked about in either case, with a sharper text when a chosen file is not on the computer.
bool KessaPCBoxSyncWidget::confirmAct(bool confirmationNeeded)
{
    const QMessageBox::StandardButtons okCancel = QMessageBox::Ok | QMessageBox::Cancel;
    if (!confirmationNeeded) {
        if (m_mode != kDeleteMode)
            return true;
        return kessaMessageBox(QMessageBox::Warning, tr("Delete measurements"),
                               tr("This action will remove measurements from the Measurement Box.\nAre you sure?"),
                               okCancel, this)
               == QMessageBox::Ok;
    }
    QString title = tr("Overwrite existing measurements?");
    QString text;
    if (m_mode == kDownloadMode) {
        text = tr("Some measurements do already exist on your PC. Do you want to overwrite them with "
                  "measurements from the Box?");
    } else if (m_mode == kUploadMode) {
        text = tr("Some measurements do already exist on the Measurement Box. Do you want to overwrite "
                  "them with measurements from the PC?");
    } else {
        title = tr("Delete measurements from Box not present on PC?");
        text = tr("Some measurements are not downloaded to this PC. Are you sure you want to delete these "
                  "measurements from the Measurement Box?");
    }
    return kessaMessageBox(QMessageBox::Warning, title, text, okCancel, this) == QMessageBox::Ok;
}

void KessaPCBoxSyncWidget::sync()
{
    QList<SyncEntry> chosen;
    bool confirmationNeeded = false;
    for (QTreeWidgetItemIterator it(m_ui->measurementTree); *it; ++it) {
        if (!(*it)->parent() || (*it)->checkState(0) == Qt::Unchecked)
            continue;
        const SyncEntry entry = (*it)->data(0, Qt::UserRole).value<SyncEntry>();
        chosen.append(entry);
        // After the first entry that needs confirmation, the others are no longer looked up: one
        // question covers the whole selection.
        confirmationNeeded = confirmationNeeded || needsConfirmation(entry);
        qCDebug(lcPc).nospace() << "Adding " << entry.getFileName() << " to download list";
    }
    // Refreshed before the question, so the rows behind it show the same files that it counts.
    updateAnswers();
    if (!confirmAct(confirmationNeeded))
        return;
    if (chosen.isEmpty()) {
        kessaMessageBox(QMessageBox::Information, tr("Select measurements"), tr("Please select measurements first."),
                        QMessageBox::Ok, this);
        return;
    }
    setBusy(true);
    if (m_mode == kDownloadMode || m_mode == kUploadMode)
        m_sync.sync(chosen, static_cast<SyncDirection>(m_mode));
    else if (m_mode == kDeleteMode)
        m_sync.deleteRemote(chosen);
    // Kept for doneSync(), which derives the folders to open from it. Setting it after the request
    // is early enough, as the answer arrives through the event loop.
    m_pending = chosen;
}

// A box gone since the lists were built is said first; the dialog then shows it as
// missing, as the scan does, until it is opened again.
void KessaPCBoxSyncWidget::showFailure(const QStringList &errorList)
{
    QString text = tr("Some measurements were not processed:") + QLatin1Char('\n') + errorList.join(QLatin1Char('\n'));
    // Describes the pass that has just ended, as m_sync stores it before it emits the answer.
    const bool boxGone = m_sync.isBoxGone();
    if (boxGone)
        text.prepend(tr("The Measurement Box is no longer connected.") + QLatin1Char('\n'));
    kessaMessageBox(QMessageBox::Warning, tr("Synchronisation failed"), text, QMessageBox::Ok, this);
    // The answer's slot has already enabled the controls, so they are switched off again here and
    // only Cancel stays usable.
    if (boxGone) {
        setStatus(tr("No Measurement Box connected!"), Qt::darkRed);
        disableControls();
        m_ui->btnCancel->setEnabled(true);
    }
}

void KessaPCBoxSyncWidget::doneSync(bool success, QStringList errorList)
{
    setBusy(false);
    setProgressComplete();
    updateAnswers();
    if (!success) {
        showFailure(errorList);
        // After a failure the dialog stays open with its list, so the user can try again or
        // cancel.
        return;
    }
    if (m_mode == kDownloadMode) {
        kessaMessageBox(QMessageBox::Information, tr("Download successful"),
                        tr("Measurements successfully downloaded to:\n\"%1\"").arg(importDir()), QMessageBox::Ok, this);
    } else {
        kessaMessageBox(QMessageBox::Information, tr("Upload successful"), tr("Measurements successfully uploaded."),
                        QMessageBox::Ok, this);
    }
    // Only downloaded files lie in the import folder, so only then is there something to open. The
    // folders are sent before the dialog closes.
    if (m_mode == kDownloadMode && !m_pending.isEmpty()
            && kessaMessageBox(QMessageBox::Question, tr("Measurements downloaded"),
                               tr("Do you want to add the downloaded measurement sets?"),
                               QMessageBox::Yes | QMessageBox::No, this)
                   == QMessageBox::Yes)
        Q_EMIT openMeasurements(getDatasetFolders(m_pending));
    close();
}

// Ends a delete pass. On failure the dialog stays open and its rows remain as they were; the next
// showing scans and lists afresh.
void KessaPCBoxSyncWidget::doneDelete(bool success, QStringList errorList)
{
    setBusy(false);
    setProgressComplete();
    if (!success) {
        showFailure(errorList);
        return;
    }
    kessaMessageBox(QMessageBox::Information, tr("Delete successful"),
                    tr("Measurements successfully deleted from Measurement Box."), QMessageBox::Ok, this);
    close();
}

// The local machine folders of downloaded entries, each once, in order of first appearance. With
// the import folder "/data", the files "/box/M7/a", "/box/M7/b" and "/box/M9/c" give "/data/M7"
// and "/data/M9".
QStringList KessaPCBoxSyncWidget::getDatasetFolders(QList<SyncEntry> entries)
{
    QString prefix = importDir();
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    QStringList folders;
    for (const SyncEntry &entry : qAsConst(entries)) {
        // Uses the source's machine folder, as copyTarget() does, so the result names the folders
        // the copies went to.
        const QString folder = prefix + machineFolderOf(entry.remotePath);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    qCDebug(lcPc) << folders;
    return folders;
}
