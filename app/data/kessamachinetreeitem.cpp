/*
 * Backs a tree row with either a measurement or a data set: each constructor sets one of the two
 * pointers and leaves the other null. getData() here answers for measurement rows.
 */
#include "kessamachinetreeitem.h"

#include <QIcon>

#include "kessadataset.h"
#include "kessapcmeasurement.h"

KessaMachineTreeItem::KessaMachineTreeItem(QSharedPointer<KessaPCMeasurement> measurement,
                                           KessaTreeItem *parent)
    : KessaTreeItem(parent)
    , measurement(measurement)
{
}

KessaMachineTreeItem::KessaMachineTreeItem(QSharedPointer<KessaDataSet> dataSet, KessaTreeItem *parent)
    : KessaTreeItem(parent)
    , dataSet(dataSet)
{
}

KessaMachineTreeItem::~KessaMachineTreeItem() = default;

// Made once for all rows: sizing the column asks every row for its icon.
const QIcon &KessaMachineTreeItem::graphIcon()
{
    static const QIcon icon(QStringLiteral(":/kessa14pc/graphics/icons/graph.png"));
    return icon;
}

QVariant KessaMachineTreeItem::getData(int column, int role) const
{
    // An item built from a data set has no measurement, so this test must come before the pointer
    // is read.
    if (column != 0 || !measurement)
        return {};
    if (role == Qt::DisplayRole)
        return measurement->fileName;
    if (role == Qt::DecorationRole)
        return graphIcon();
    return {};
}

// Null for a data-set row; KessaMeasurementAdder relies on that to tell the two kinds apart.
QSharedPointer<KessaPCMeasurement> KessaMachineTreeItem::getMeasurement() const
{
    return measurement;
}

QSharedPointer<KessaDataSet> KessaMachineTreeItem::getDataSet() const
{
    return dataSet;
}
