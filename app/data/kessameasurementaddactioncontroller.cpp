/*
 * Narrows the base class's selection check to measurement rows, for one action or several.
 */
#include "kessameasurementaddactioncontroller.h"

#include <QModelIndex>

KessaMeasurementAddActionController::KessaMeasurementAddActionController(
    QItemSelectionModel *selectionModel, QAction *action)
    : KessaSelectionActionController(selectionModel, action, EveryRow)
{
}

KessaMeasurementAddActionController::KessaMeasurementAddActionController(
    QItemSelectionModel *selectionModel, const QList<QAction *> &actions)
    : KessaSelectionActionController(selectionModel, actions, EveryRow)
{
}

KessaMeasurementAddActionController::~KessaMeasurementAddActionController() = default;

bool KessaMeasurementAddActionController::acceptsRow(const QModelIndex &index) const
{
    // Data-set rows sit at the top level, so their parent is invalid; an invalid index has no
    // model and is refused too.
    return index.model() && index.parent().isValid();
}
