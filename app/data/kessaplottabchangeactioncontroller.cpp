/*
 * Tests the count before the tab kind, so a count of 0 disables the actions even on a Chart or
 * Radial tab, which would otherwise enable them.
 */
#include "kessaplottabchangeactioncontroller.h"

KessaPlotTabChangeActionController::KessaPlotTabChangeActionController(
    QTabWidget *tabWidget, KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions)
    : KessaTabChangeActionController(tabWidget, store, actions)
{
}

KessaPlotTabChangeActionController::~KessaPlotTabChangeActionController() = default;

void KessaPlotTabChangeActionController::updateForTab(int count, int kind)
{
    if (count <= 0)
        setActionsEnabled(false);
    else if (kind == Chart || kind == Radial)
        setActionsEnabled(true);
}
