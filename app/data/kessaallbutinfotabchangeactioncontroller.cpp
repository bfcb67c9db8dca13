/*
 * Decides from the measurement count and the page kind whether the actions are enabled, and
 * applies that to all of them.
 */
#include "kessaallbutinfotabchangeactioncontroller.h"

KessaAllButInfoTabChangeActionController::KessaAllButInfoTabChangeActionController(
    QTabWidget *tabWidget, KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions)
    : KessaTabChangeActionController(tabWidget, store, actions)
{
}

KessaAllButInfoTabChangeActionController::~KessaAllButInfoTabChangeActionController() = default;

void KessaAllButInfoTabChangeActionController::updateForTab(int count, int kind)
{
    // A count of 0 disables them on every page.
    setActionsEnabled(count != 0 && kind != Other && kind != Info);
}
