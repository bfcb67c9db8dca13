#ifndef KESSAMEASUREMENTVALUESPRINTERMODEL_H
#define KESSAMEASUREMENTVALUESPRINTERMODEL_H

#include "kessameasurementvaluesmodel.h"

// The values table on paper: the values model without its row colours.
class KessaMeasurementValuesPrinterModel : public KessaMeasurementValuesModel
{
    Q_OBJECT

public:
    explicit KessaMeasurementValuesPrinterModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif // KESSAMEASUREMENTVALUESPRINTERMODEL_H
