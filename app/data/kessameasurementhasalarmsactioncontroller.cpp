/*
 * Judges a row by the alarm list of its plotted measurement; both constructors hand the selection
 * model and the actions to the base class together with AnyRow, for one action or a list of them.
 */
#include "kessameasurementhasalarmsactioncontroller.h"

#include "kessaplotmeasurementalarms.h"
#include "kessaplotmeasurementofindex.h"

KessaMeasurementHasAlarmsActionController::KessaMeasurementHasAlarmsActionController(
    QItemSelectionModel *selectionModel, QAction *action)
    : KessaSelectionActionController(selectionModel, action, AnyRow)
{
}

KessaMeasurementHasAlarmsActionController::KessaMeasurementHasAlarmsActionController(
    QItemSelectionModel *selectionModel, const QList<QAction *> &actions)
    : KessaSelectionActionController(selectionModel, actions, AnyRow)
{
}

KessaMeasurementHasAlarmsActionController::~KessaMeasurementHasAlarmsActionController() = default;

bool KessaMeasurementHasAlarmsActionController::acceptsRow(const QModelIndex &index) const
{
    const QSharedPointer<KessaPlotMeasurement> measurement = kessaPlotMeasurementOf(index);
    // A row that yields no measurement is turned down before its alarm ranges are read; a single
    // entry in the list is enough to accept.
    return measurement && !measurement->getAlarmRanges()->allAlarms().isEmpty();
}
