/*
 * Links a selection model to the slot that subclasses implement, and switches all the actions
 * together on their behalf.
 */
#include "kessaactioncontroller.h"

#include <QAction>
#include <QItemSelectionModel>

KessaActionController::KessaActionController(QItemSelectionModel *selectionModel, QAction *action)
    : KessaActionController(selectionModel, QList<QAction *>{action})
{
}

KessaActionController::KessaActionController(QItemSelectionModel *selectionModel,
                                             const QList<QAction *> &actions)
    : m_actions(actions)
    , m_selectionModel(selectionModel)
{
    // Only connects: refresh() is still pure virtual during this constructor, so the actions keep
    // their state until a later signal or call.
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this,
            &KessaActionController::onSelectionChanged);
}

KessaActionController::~KessaActionController() = default;

void KessaActionController::forcedUpdate()
{
    refresh();
}

void KessaActionController::setActionsEnabled(bool enabled)
{
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}
