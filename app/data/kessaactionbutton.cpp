/*
 * Keeps a button in step with one action at a time: the action's change signal copies its
 * properties over, and a click triggers it.
 */
#include "kessaactionbutton.h"

#include <QAction>

KessaActionButton::KessaActionButton(QWidget *parent)
    : QPushButton(parent)
{
}

KessaActionButton::~KessaActionButton() = default;

void KessaActionButton::setAction(QAction *newAction)
{
    // Binding the bound action again keeps its connections: one click, one trigger.
    if (action == newAction) {
        updateButtonStatusFromAction();
        return;
    }
    // Left connected, the old action would still fire on each click and write its text over the
    // new one's.
    if (action) {
        disconnect(action, &QAction::changed, this, &KessaActionButton::updateButtonStatusFromAction);
        disconnect(this, &QPushButton::clicked, action, &QAction::trigger);
    }
    action = newAction;
    updateButtonStatusFromAction();
    // With null, the button keeps its last look and enabled state.
    if (!action)
        return;
    connect(action, &QAction::changed, this, &KessaActionButton::updateButtonStatusFromAction);
    connect(this, &QPushButton::clicked, action, &QAction::trigger);
}

void KessaActionButton::updateButtonStatusFromAction()
{
    if (!action)
        return;
    setText(action->text());
    setStatusTip(action->statusTip());
    setToolTip(action->toolTip());
    setIcon(action->icon());
    setEnabled(action->isEnabled());
}
