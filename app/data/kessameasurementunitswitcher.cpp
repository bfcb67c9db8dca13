/*
 * Sets the display unit system on the shared KessaLocaleUnits instance; the metric and imperial
 * slots both go through switchToUnitSystem, and no copy of the current system is kept here.
 */
#include "kessameasurementunitswitcher.h"

KessaMeasurementUnitSwitcher::KessaMeasurementUnitSwitcher(KessaSelectedMeasurementsStore *store,
                                                           QObject *selectionSource)
    : store(store)
    , selectionSource(selectionSource)
{
}

KessaMeasurementUnitSwitcher::~KessaMeasurementUnitSwitcher() = default;

void KessaMeasurementUnitSwitcher::switchToUnitSystem(KessaLocaleUnits::System system)
{
    KessaLocaleUnits::instance()->setUnitSystem(system);
}

void KessaMeasurementUnitSwitcher::switchToMetric()
{
    switchToUnitSystem(KessaLocaleUnits::Metric);
}

void KessaMeasurementUnitSwitcher::switchToImperial()
{
    switchToUnitSystem(KessaLocaleUnits::Imperial);
}
