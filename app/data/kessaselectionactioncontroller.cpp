/*
 * Enables or disables a group of actions by testing the selected rows through the virtual
 * acceptsRow. Each selection change is stored and leads to a fresh test, and refresh() sends the
 * stored change through the same path. The verdict comes from the selection model's current state,
 * not from the stored change.
 */
#include "kessaselectionactioncontroller.h"

#include <QItemSelectionModel>

KessaSelectionActionController::KessaSelectionActionController(QItemSelectionModel *selectionModel,
                                                               QAction *action, int matchMode)
    : KessaSelectionActionController(selectionModel, QList<QAction *>{action}, matchMode)
{
}

KessaSelectionActionController::KessaSelectionActionController(QItemSelectionModel *selectionModel,
                                                               const QList<QAction *> &actions, int matchMode)
    : KessaActionController(selectionModel, actions)
    , m_matchMode(matchMode)
{
    // Nothing is tested here: a virtual call from this constructor would not reach a subclass's
    // acceptsRow.
    setActionsEnabled(false);
}

KessaSelectionActionController::~KessaSelectionActionController() = default;

void KessaSelectionActionController::refresh()
{
    onSelectionChanged(m_lastSelected, m_lastDeselected);
}

bool KessaSelectionActionController::acceptsRow(const QModelIndex &) const
{
    // Without an override, any selection that is not empty enables the actions in both modes.
    return true;
}

void KessaSelectionActionController::onSelectionChanged(const QItemSelection &selected,
                                                        const QItemSelection &deselected)
{
    m_lastSelected = selected;
    m_lastDeselected = deselected;
    setActionsEnabled(selectionPasses());
}

// Selected cells that make up no whole row leave the result true.
bool KessaSelectionActionController::selectionPasses() const
{
    if (selectionModel()->selectedIndexes().isEmpty())
        return false;
    bool result = true;
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    for (const QModelIndex &row : rows) {
        if (m_matchMode == EveryRow && !acceptsRow(row))
            return false;
        if (m_matchMode == AnyRow) {
            // Replaces the initial true, so two refused rows end in false.
            result = acceptsRow(row);
            if (result)
                return true;
        }
    }
    return result;
}
