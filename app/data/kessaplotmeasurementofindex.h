#ifndef KESSAPLOTMEASUREMENTOFINDEX_H
#define KESSAPLOTMEASUREMENTOFINDEX_H

#include <QModelIndex>
#include <QSharedPointer>
#include <QVariant>

#include "kessaplotmeasurement.h"

// The plotted measurement of a plot-list row: its column-0 index answers
// Qt::UserRole with it. Null for any other index.
inline QSharedPointer<KessaPlotMeasurement> kessaPlotMeasurementOf(const QModelIndex &index)
{
    return index.data(Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
}

#endif // KESSAPLOTMEASUREMENTOFINDEX_H
