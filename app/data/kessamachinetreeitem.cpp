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

QVariant KessaMachineTreeItem::getData(int column, int role) const
{
    if (column != 0 || !measurement)
        return {};
    if (role == Qt::DisplayRole)
        return measurement->fileName;
    if (role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/kessa14pc/graphics/icons/graph.png"));
    return {};
}

QSharedPointer<KessaPCMeasurement> KessaMachineTreeItem::getMeasurement() const
{
    return measurement;
}

QSharedPointer<KessaDataSet> KessaMachineTreeItem::getDataSet() const
{
    return dataSet;
}
