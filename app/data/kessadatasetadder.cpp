#include "kessadatasetadder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QTreeView>

#include <kessadatasetdialog.h>

#include "kessadataset.h"
#include "kessadatasetstore.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"

namespace {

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
    QSharedPointer<KessaDataSet> dataSet(new KessaDataSet(path));
    if (!dataSet->isValid()) {
        showEmptyFolderBox(path);
        return false;
    }
    warnIfNameTaken(dataSet->getPath(), dataSet->getName());
    m_store->addDataSet(dataSet);
    return true;
}

// The store knows data sets by name only: a second folder of that name is not
// opened, so say so instead of silently showing the other folder's files.
void KessaDataSetAdder::warnIfNameTaken(const QString &path, const QString &name)
{
    const QSharedPointer<KessaDataSet> open = m_store->findDataSet(name);
    if (!open || comparablePath(open->getPath()) == comparablePath(path))
        return;
    QMessageBox::warning(m_dialogParent, tr("Dataset already open"),
                         tr("A dataset named \"%1\" is already open from the folder %2. "
                            "The folder %3 was not added.")
                             .arg(name, QDir::toNativeSeparators(open->getPath()),
                                  QDir::toNativeSeparators(path)));
}

// The desktop widget is the screen widget of the platform: the box stands on no
// application window.
void KessaDataSetAdder::showEmptyFolderBox(const QString &path)
{
    QMessageBox box(QMessageBox::Critical, tr("Folder is empty"),
                    tr("The folder ") + path + tr(" does not contain any Kessa-data"),
                    QMessageBox::Ok, QApplication::desktop(), Qt::FramelessWindowHint);
    box.exec();
}
