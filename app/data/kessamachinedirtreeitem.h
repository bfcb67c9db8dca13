#ifndef KESSAMACHINEDIRTREEITEM_H
#define KESSAMACHINEDIRTREEITEM_H

#include <QFileIconProvider>
#include <QIcon>

#include "kessamachinetreeitem.h"

// The row of one data set; its children are the data set's measurements.
class KessaMachineDirTreeItem : public KessaMachineTreeItem
{
public:
    KessaMachineDirTreeItem(QSharedPointer<KessaDataSet> dataSet, KessaTreeItem *root);
    ~KessaMachineDirTreeItem() override;

    void updateChildren() override;
    QVariant getData(int column, int role) const override;

private:
    QFileIconProvider iconProvider;
    mutable QIcon folderIcon; // the provider's, made at the first request

};

#endif // KESSAMACHINEDIRTREEITEM_H
