#ifndef KESSAPCALARMPRINTERMODEL_H
#define KESSAPCALARMPRINTERMODEL_H

#include "kessapcalarmmodel.h"

// The alarm table on paper: the report reads plain header texts, so each
// measurement's column pair gets its file name above the first column; at least
// one row, so measurements without alarms still print their "---" row; no row colours.
class KessaPCAlarmPrinterModel : public KessaPCAlarmModel
{
public:
    KessaPCAlarmPrinterModel();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

#endif // KESSAPCALARMPRINTERMODEL_H
