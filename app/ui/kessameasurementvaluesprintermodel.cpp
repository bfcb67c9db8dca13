/*
 * Passes each role on to the base values model except the background role, for which it returns no
 * colour.
 */
#include "kessameasurementvaluesprintermodel.h"

KessaMeasurementValuesPrinterModel::KessaMeasurementValuesPrinterModel(QObject *parent)
    : KessaMeasurementValuesModel(parent)
{
}

QVariant KessaMeasurementValuesPrinterModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole)
        return QVariant();
    return KessaMeasurementValuesModel::data(index, role);
}
