/*
 * Judges a row by the dirty flag of its plotted measurement and passes the selection model, the
 * actions and AnyRow on to the base class, which holds the rest of the behaviour.
 */
#include "kessameasurementisdirtyactioncontroller.h"

#include "kessaplotmeasurementofindex.h"

KessaMeasurementIsDirtyActionController::KessaMeasurementIsDirtyActionController(
    QItemSelectionModel *selectionModel, QAction *action)
    : KessaSelectionActionController(selectionModel, action, AnyRow)
{
}

KessaMeasurementIsDirtyActionController::KessaMeasurementIsDirtyActionController(
    QItemSelectionModel *selectionModel, const QList<QAction *> &actions)
    : KessaSelectionActionController(selectionModel, actions, AnyRow)
{
}

KessaMeasurementIsDirtyActionController::~KessaMeasurementIsDirtyActionController() = default;

bool KessaMeasurementIsDirtyActionController::acceptsRow(const QModelIndex &index) const
{
    const QSharedPointer<KessaPlotMeasurement> measurement = kessaPlotMeasurementOf(index);
    // The pointer is tested first, since a row without a measurement gives null; such a row counts
    // as unchanged.
    return measurement && measurement->isDirty();
}
