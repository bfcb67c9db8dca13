/*
 * Judges a selected row by its depth in the tree alone, reading no data from the model; both
 * constructors pass EveryRow to the base class.
 */
#include "kessadatasetremoveactioncontroller.h"

#include <QModelIndex>

KessaDatasetRemoveActionController::KessaDatasetRemoveActionController(
    QItemSelectionModel *selectionModel, QAction *action)
    : KessaSelectionActionController(selectionModel, action, EveryRow)
{
}

KessaDatasetRemoveActionController::KessaDatasetRemoveActionController(
    QItemSelectionModel *selectionModel, const QList<QAction *> &actions)
    : KessaSelectionActionController(selectionModel, actions, EveryRow)
{
}

KessaDatasetRemoveActionController::~KessaDatasetRemoveActionController() = default;

bool KessaDatasetRemoveActionController::acceptsRow(const QModelIndex &index) const
{
    // Data sets are top-level rows, so a valid parent marks a row beneath one and refuses it; an
    // index without a model is accepted.
    return !index.model() || !index.parent().isValid();
}

void KessaDatasetRemoveActionController::refresh()
{
}
