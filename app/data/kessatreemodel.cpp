/*
 * Translates between Qt's model indexes and the item tree. An invalid index stands for the root,
 * which has no row of its own; any other leads through itemOf to the item that answers for it.
 * Indexes hold raw pointers, so one must not be used after its item is deleted.
 */
#include "kessatreemodel.h"

#include "kessatreeitem.h"

KessaTreeModel::KessaTreeModel(KessaTreeItem *root, QObject *parent)
    : QAbstractItemModel(parent)
    , rootItem(root)
{
}

KessaTreeModel::~KessaTreeModel() = default;

KessaTreeItem *KessaTreeModel::root() const
{
    return rootItem.get();
}

KessaTreeItem *KessaTreeModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<KessaTreeItem *>(index.internalPointer()) : rootItem.get();
}

QModelIndex KessaTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Checks against rowCount and columnCount, so a negative or too large position ends here.
    if (!hasIndex(row, column, parent))
        return {};
    KessaTreeItem *child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex KessaTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    KessaTreeItem *parentItem = itemOf(index)->parent();
    // Children of the root are top-level rows, whose parent Qt expects to be an invalid index.
    if (!parentItem || parentItem == rootItem.get())
        return {};
    return createIndex(parentItem->row(), 0, parentItem);
}

int KessaTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only the first column has children. An invalid parent has column -1, so it passes and counts
    // the root's children.
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int KessaTreeModel::columnCount(const QModelIndex &parent) const
{
    return itemOf(parent)->columnCount();
}

QVariant KessaTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return itemOf(index)->data(index.column(), role);
}

Qt::ItemFlags KessaTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant KessaTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The root's own values serve as the column titles.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->data(section, Qt::DisplayRole);
    return QAbstractItemModel::headerData(section, orientation, role);
}
