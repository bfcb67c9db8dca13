/*
 * Adapts the alarm table for printing: the base class supplies the cells, and the overrides only
 * guarantee a row, drop the background and put plain file names into the header.
 */
#include "kessapcalarmprintermodel.h"

#include <kessapcmeasurement.h>
#include <kessaplotmeasurement.h>

KessaPCAlarmPrinterModel::KessaPCAlarmPrinterModel()
    : KessaPCAlarmModel(nullptr, nullptr)
{
}

int KessaPCAlarmPrinterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return qMax(KessaPCAlarmModel::rowCount(parent), 1);
}

QVariant KessaPCAlarmPrinterModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole)
        return QVariant();
    return KessaPCAlarmModel::data(index, role);
}

// The header reads the full list; the columns match it because the report shows all.
QVariant KessaPCAlarmPrinterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections 4 and 5 both give entry 2, but only the even one takes the name; -2 is even too,
    // hence the separate test for negatives.
    const int entry = section / 2;
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section % 2 == 0 && section >= 0
        && entry < measurements.size())
        return measurements.at(entry)->getMeasurement()->fileName;
    return KessaPCAlarmModel::headerData(section, orientation, role);
}
