#ifndef KESSAMACHINEROOTTREEITEM_H
#define KESSAMACHINEROOTTREEITEM_H

#include "kessatreeitem.h"

#include <QCoreApplication>

// The invisible root of the machine tree; holds the header text.
class KessaMachineRootTreeItem : public KessaTreeItem
{
    Q_DECLARE_TR_FUNCTIONS(KessaMachineRootTreeItem)

public:
    KessaMachineRootTreeItem();
    ~KessaMachineRootTreeItem() override;

    QVariant getData(int column, int role) const override;

private:
    QList<QVariant> itemData;
};

#endif // KESSAMACHINEROOTTREEITEM_H
