/*
 * Keeps a node's children as owning pointers in row order, so deleting a node deletes its whole
 * subtree. Adding an item does not set its parent: the item must have been constructed with the
 * node it is then added to, or row() would search the wrong list.
 */
#include "kessatreeitem.h"

#include <kessapclog.h>

KessaTreeItem::KessaTreeItem(KessaTreeItem *parent)
    : parentItem(parent)
{
}

KessaTreeItem::~KessaTreeItem()
{
    qDeleteAll(childItems);
}

void KessaTreeItem::updateChildren() {}

int KessaTreeItem::columnCount() const
{
    return 1;
}

QVariant KessaTreeItem::data(int column, int role) const
{
    return getData(column, role);
}

KessaTreeItem *KessaTreeItem::child(int row) const
{
    return row >= 0 && row < childItems.size() ? childItems.at(row) : nullptr;
}

int KessaTreeItem::childCount() const
{
    return childItems.size();
}

KessaTreeItem *KessaTreeItem::parent() const
{
    return parentItem;
}

int KessaTreeItem::row() const
{
    // Searched for at each call, so it stays right after inserts and moves, at a cost that grows
    // with the siblings. An item not yet added to its parent gives -1.
    return parentItem ? parentItem->indexOfChild(const_cast<KessaTreeItem *>(this)) : 0;
}

int KessaTreeItem::indexOfChild(KessaTreeItem *item) const
{
    return childItems.indexOf(item);
}

void KessaTreeItem::appendChild(KessaTreeItem *item)
{
    childItems.append(item);
}

void KessaTreeItem::insertChild(int row, KessaTreeItem *item)
{
    childItems.insert(row, item);
}

void KessaTreeItem::moveChild(int from, int to)
{
    childItems.move(from, to);
}

void KessaTreeItem::removeChildren(int first, int count)
{
    // The range must lie within the list. With first 2 and count 3, rows 2 to 4 are deleted and
    // the old row 5 becomes row 2.
    const auto begin = childItems.begin() + first;
    qDeleteAll(begin, begin + count);
    childItems.erase(begin, begin + count);
}

void KessaTreeItem::removeChildren()
{
    qDeleteAll(childItems);
    childItems.clear();
}

bool KessaTreeItem::removeChild(KessaTreeItem *item)
{
    if (!childItems.contains(item)) {
        qCDebug(lcPc) << "WARNING: Item to delete not found in child list";
        return false;
    }
    childItems.removeAll(item);
    delete item;
    return true;
}
