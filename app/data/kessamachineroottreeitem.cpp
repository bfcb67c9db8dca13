/*
 * Supplies the header text for column 0, whatever the role; a column outside the list gives an
 * invalid QVariant.
 */
#include "kessamachineroottreeitem.h"

KessaMachineRootTreeItem::KessaMachineRootTreeItem()
    : KessaTreeItem(nullptr)
    , itemData{tr("Datasets")}
{
}

KessaMachineRootTreeItem::~KessaMachineRootTreeItem() = default;

QVariant KessaMachineRootTreeItem::getData(int column, int role) const
{
    Q_UNUSED(role)
    return itemData.value(column);
}
