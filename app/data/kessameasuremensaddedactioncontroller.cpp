/*
 * Switches the actions on for a count above zero and off at zero, through the base class's
 * onCountChanged() hook.
 */
#include "kessameasuremensaddedactioncontroller.h"

KessaMeasuremensAddedActionController::KessaMeasuremensAddedActionController(
    KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions)
    : KessaMeasurementStoreActionController(store, actions)
{
}

KessaMeasuremensAddedActionController::~KessaMeasuremensAddedActionController() = default;

void KessaMeasuremensAddedActionController::onCountChanged(int count)
{
    setActionsEnabled(count > 0);
}
