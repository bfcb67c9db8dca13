/*
 * Base for models that show a tree of items in Qt's views. It covers navigation and reading;
 * subclasses reach the items through root and itemOf.
 */
#ifndef KESSATREEMODEL_H
#define KESSATREEMODEL_H

#include <QAbstractItemModel>

#include <memory>

class KessaTreeItem;

// A read-only tree over KessaTreeItems; every index carries its item.
class KessaTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Takes ownership of root, which must not be null, as the methods use it without asking.
    KessaTreeModel(KessaTreeItem *root, QObject *parent);
    ~KessaTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    KessaTreeItem *root() const;
    // The index must be invalid or come from this model, because its pointer is cast unchecked.
    KessaTreeItem *itemOf(const QModelIndex &index) const;

private:
    std::unique_ptr<KessaTreeItem> rootItem;
};

#endif // KESSATREEMODEL_H
