#include "kessadatasetadder.h"

#include <kessapcmessagebox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTreeView>

#include <kessadatasetdialog.h>

#include "kessadataset.h"
#include "kessadatasetstore.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessawaitcursor.h"

namespace {

constexpr int kProgressDialogFileCount = 200;

// Neither Escape nor the close button hides it: the reading goes on, and a hidden
// dialog would no longer keep the user from the windows while it does.
class ReadingProgressDialog : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;

    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

QString reasonOf(KessaDataSet::Failure failure)
{
    if (failure == KessaDataSet::Failure::Opening)
        return KessaDataSetAdder::tr("it cannot be opened");
    if (failure == KessaDataSet::Failure::NotRegular)
        return KessaDataSetAdder::tr("it is no regular file (a FIFO or a device)");
    return KessaDataSetAdder::tr("it is no measurement file, or a damaged one");
}

// "name: why" for each file, by name.
QStringList skippedFiles(const QHash<QString, KessaDataSet::Failure> &skipped)
{
    QStringList files;
    for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
        files << QStringLiteral("%1: %2").arg(QFileInfo(it.key()).fileName(), reasonOf(it.value()));
    files.sort();
    return files;
}

QString skippedFilesText(const QHash<QString, KessaDataSet::Failure> &skipped)
{
    return KessaDataSetAdder::tr("These files were skipped:") + QLatin1Char('\n')
           + kessaListed(skippedFiles(skipped)).chopped(1);
}

QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

KessaDataSetAdder::KessaDataSetAdder(KessaDataSetStore *store, const QString &defaultFolder,
                                     QWidget *dialogParent)
    : m_defaultFolder(defaultFolder)
    , m_store(store)
    , m_dialogParent(dialogParent)
{
}

KessaDataSetAdder::~KessaDataSetAdder() = default;

int KessaDataSetAdder::progressDialogFileCount()
{
    return kProgressDialogFileCount;
}

void KessaDataSetAdder::doAdd()
{
    for (;;) {
        const QStringList folders = chooseFolders();
        if (folders.isEmpty())
            return;
        bool added = false;
        for (const QString &folder : folders) {
            if (!folder.isEmpty())
                added = addFolder(folder);
        }
        if (added)
            return;
    }
}

void KessaDataSetAdder::doAddSilent()
{
    addFolder(m_defaultFolder);
}

void KessaDataSetAdder::storeChangeRemoved(QSharedPointer<KessaPlotMeasurement> removedMeasurement)
{
    if (removedMeasurement->isDirty())
        m_store->reloadMeasurement(removedMeasurement->getMeasurement());
}

QStringList KessaDataSetAdder::chooseFolders()
{
    KessaDataSetDialog dialog(m_dialogParent, tr("Select dataset folder"), m_defaultFolder, QString());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks
                      | QFileDialog::DontUseNativeDialog);
    if (auto *list = dialog.findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = dialog.findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList folders;
    for (const QString &path : dialog.selectedFiles())
        folders.append(path + QLatin1Char('/'));
    if (!folders.isEmpty()) {
        const QString last = folders.last();
        dialog.setDirectory(last.left(last.lastIndexOf(QLatin1Char('/'))));
    }
    return folders;
}

bool KessaDataSetAdder::addFolder(const QString &path)
{
    // Open already: adding it would only read the open folders again, so the
    // folder is not read a second time for a data set that is dropped.
    // A read cut short by an application exit: nothing more is asked.
    if (const QSharedPointer<KessaDataSet> open = m_store->findDataSetOfFolder(path)) {
        if (!refreshOpenFolders(path))
            return true;
        if (open->getMeasurementCount() == 0) {
            showEmptyFolderBox(path, open->getSkippedFiles());
            return false;
        }
        return true;
    }
    const QSharedPointer<KessaDataSet> dataSet = readFolder(path);
    if (!dataSet)
        return true;
    if (!dataSet->isValid()) {
        showEmptyFolderBox(path, dataSet->getSkippedFiles());
        return false;
    }
    warnIfNameTaken(dataSet->getPath(), dataSet->getName());
    m_store->addDataSet(dataSet);
    if (!dataSet->getSkippedFiles().isEmpty())
        showSkippedFilesBox(path, dataSet->getSkippedFiles());
    return true;
}

// Read on the store's thread, however large its files: the window keeps
// painting while the user's input waits for the data set. The cursor and the
// dialog end before any box below asks the user something.
QSharedPointer<KessaDataSet> KessaDataSetAdder::readFolder(const QString &path) const
{
    KessaWaitCursor cursor;
    std::unique_ptr<QProgressDialog> dialog;
    return m_store->readFolder(path, [&](int done, int total) {
        if (total <= kProgressDialogFileCount)
            return;
        if (!dialog)
            dialog = createProgressDialog(path, total);
        dialog->setValue(done);
    });
}

bool KessaDataSetAdder::refreshOpenFolders(const QString &path) const
{
    KessaWaitCursor cursor;
    std::unique_ptr<QProgressDialog> dialog;
    return m_store->refreshAndWait([&](int done, int total) {
        if (total <= kProgressDialogFileCount)
            return;
        if (!dialog)
            dialog = createProgressDialog(path, total);
        dialog->setValue(done);
    });
}

// No Cancel: a data set read only in part would stand for the whole folder.
std::unique_ptr<QProgressDialog> KessaDataSetAdder::createProgressDialog(const QString &path, int files) const
{
    auto dialog = std::make_unique<ReadingProgressDialog>(
        tr("Reading the measurements of %1").arg(QDir::toNativeSeparators(path)), QString(), 0, files,
        m_dialogParent);
    dialog->setCancelButton(nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    return dialog;
}

// The store knows data sets by name only: a second folder of that name is not
// opened, so say so instead of silently showing the other folder's files.
void KessaDataSetAdder::warnIfNameTaken(const QString &path, const QString &name)
{
    const QSharedPointer<KessaDataSet> open = m_store->findDataSet(name);
    if (!open || comparablePath(open->getPath()) == comparablePath(path))
        return;
    kessaMessageBox(QMessageBox::Warning, tr("Dataset already open"),
                    tr("A dataset named \"%1\" is already open from the folder %2. "
                       "The folder %3 was not added.")
                        .arg(name, QDir::toNativeSeparators(open->getPath()), QDir::toNativeSeparators(path)),
                    QMessageBox::Ok, m_dialogParent);
}

// The desktop widget is the screen widget of the platform: the box stands on no
// application window.
// Files it lists and could not read are named, with why: a folder of such files is
// not empty to the user who put them there.
void KessaDataSetAdder::showEmptyFolderBox(const QString &path, const QHash<QString, KessaDataSet::Failure> &skipped)
{
    QString text = tr("The folder ") + path + tr(" does not contain any Kessa-data");
    if (!skipped.isEmpty())
        text += QStringLiteral("\n\n") + skippedFilesText(skipped);
    kessaMessageBox(QMessageBox::Critical, tr("Folder is empty"), text, QMessageBox::Ok, QApplication::desktop());
}

// Once the data set is open: what could be read is there, and the box only tells.
void KessaDataSetAdder::showSkippedFilesBox(const QString &path, const QHash<QString, KessaDataSet::Failure> &skipped)
{
    const QString text = tr("Not every file of the folder %1 could be read.").arg(path) + QStringLiteral("\n\n")
                         + skippedFilesText(skipped);
    kessaMessageBox(QMessageBox::Warning, tr("Files skipped"), text, QMessageBox::Ok, m_dialogParent);
}

// One line, so that re-reads of a folder being written to pile up no boxes.
QString KessaDataSetAdder::skippedFilesLine(const QString &folder,
                                            const QHash<QString, KessaDataSet::Failure> &skipped)
{
    return tr("Files of %1 skipped: %2").arg(folder, skippedFiles(skipped).join(QStringLiteral("; ")));
}
