/*
 * Shows one data set in the machine tree: its name and a folder icon in column 0, nothing
 * elsewhere. updateChildren() fills in the measurement rows, and KessaMachineTreeModel calls it
 * before the item joins the root.
 */
#include "kessamachinedirtreeitem.h"

#include "kessadataset.h"
#include "kessapcmeasurement.h"

KessaMachineDirTreeItem::KessaMachineDirTreeItem(QSharedPointer<KessaDataSet> dataSet, KessaTreeItem *root)
    : KessaMachineTreeItem(dataSet, root)
{
}

KessaMachineDirTreeItem::~KessaMachineDirTreeItem() = default;

void KessaMachineDirTreeItem::updateChildren()
{
    // The old rows go first, so a repeated call rebuilds the children in the data set's order
    // instead of doubling them.
    removeChildren();
    // Walked as a const list: a loop over the returned copy would detach it,
    // one allocation a measurement.
    const QList<QSharedPointer<KessaPCMeasurement>> measurements = getDataSet()->getMeasurements();
    for (const QSharedPointer<KessaPCMeasurement> &measurement : measurements)
        appendChild(new KessaMachineTreeItem(measurement, this));
}

QVariant KessaMachineDirTreeItem::getData(int column, int role) const
{
    if (column != 0)
        return {};
    if (role == Qt::DisplayRole)
        return getDataSet()->getName();
    if (role == Qt::DecorationRole) {
        if (folderIcon.isNull())
            folderIcon = iconProvider.icon(QFileIconProvider::Folder);
        return folderIcon;
    }
    return {};
}
