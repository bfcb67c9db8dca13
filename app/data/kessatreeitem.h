/*
 * Base class of the tree's rows: it keeps the links between parent and children, while a subclass
 * supplies the cell contents through getData. Callers ask data, which passes the request on unless
 * a subclass overrides it.
 */
#ifndef KESSATREEITEM_H
#define KESSATREEITEM_H

#include <QList>
#include <QVariant>

// One row of a KessaTreeModel; owns its children.
class KessaTreeItem
{
public:
    explicit KessaTreeItem(KessaTreeItem *parent);
    virtual ~KessaTreeItem();
    // A copy would hold the same child pointers, and both destructors would delete them.
    KessaTreeItem(const KessaTreeItem &) = delete;
    KessaTreeItem &operator=(const KessaTreeItem &) = delete;

    virtual void updateChildren();
    virtual int columnCount() const;
    virtual QVariant data(int column, int role) const;
    virtual QVariant getData(int column, int role) const = 0;

    KessaTreeItem *child(int row) const;
    int childCount() const;
    KessaTreeItem *parent() const;
    int row() const;
    int indexOfChild(KessaTreeItem *item) const;
    void appendChild(KessaTreeItem *item);
    void insertChild(int row, KessaTreeItem *item);
    void moveChild(int from, int to);
    void removeChildren();
    // Deletes the count children from first on.
    void removeChildren(int first, int count);
    bool removeChild(KessaTreeItem *item);

private:
    QList<KessaTreeItem *> childItems;
    // Not owned; no method changes it after construction.
    KessaTreeItem *parentItem;
};

#endif // KESSATREEITEM_H
