#include "kessamachinetreemodel.h"

#include "kessadataset.h"
#include "kessamachinedirtreeitem.h"
#include "kessamachineroottreeitem.h"

// The icons live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaMachineTreeModel::KessaMachineTreeModel(QObject *parent)
    : KessaTreeModel(new KessaMachineRootTreeItem, parent)
{
    initResources();
}

KessaMachineTreeModel::~KessaMachineTreeModel() = default;

// Views take two invalid indexes as "anything changed" and repaint.
void KessaMachineTreeModel::refresh()
{
    Q_EMIT dataChanged(QModelIndex(), QModelIndex());
}

void KessaMachineTreeModel::addDataSet(QSharedPointer<KessaDataSet> dataset)
{
    const int row = root()->childCount();
    beginInsertRows(QModelIndex(), row, row);
    auto *item = new KessaMachineDirTreeItem(dataset, root());
    item->updateChildren();
    root()->appendChild(item);
    dataSetItems.insert(dataset->getName(), item);
    endInsertRows();
    connect(dataset.data(), &KessaDataSet::sigDatasetChanged, this, &KessaMachineTreeModel::refresh);
}

void KessaMachineTreeModel::removeDataSet(QSharedPointer<KessaDataSet> dataset)
{
    KessaMachineDirTreeItem *item = dataSetItems.value(dataset->getName());
    if (item) {
        const int row = root()->indexOfChild(item);
        beginRemoveRows(QModelIndex(), row, row);
        root()->removeChild(item);
        dataSetItems.remove(dataset->getName());
        endRemoveRows();
    }
    disconnect(dataset.data(), &KessaDataSet::sigDatasetChanged, this, &KessaMachineTreeModel::refresh);
}

void KessaMachineTreeModel::updateDataSet(QSharedPointer<KessaDataSet> dataset)
{
    KessaMachineDirTreeItem *item = dataSetItems.value(dataset->getName());
    if (!item)
        return;
    const QModelIndex parent = index(root()->indexOfChild(item), 0);
    const int oldCount = item->childCount();
    if (oldCount > 0) {
        beginRemoveRows(parent, 0, oldCount - 1);
        item->removeChildren();
        endRemoveRows();
    }
    const int newCount = item->getDataSet()->getMeasurementCount();
    if (newCount > 0) {
        beginInsertRows(parent, 0, newCount - 1);
        item->updateChildren();
        endInsertRows();
    }
}

bool KessaMachineTreeModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    if (parent.isValid())
        return false;
    auto *item = static_cast<KessaMachineTreeItem *>(root()->child(row));
    if (item)
        Q_EMIT sigDataSetRemoved(item->getDataSet());
    return true;
}
