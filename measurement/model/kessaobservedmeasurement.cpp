/*
 * Gives a measurement a QObject identity without a parent, so that whoever changes its data can
 * call notifyUpdate and pass an event type to connected receivers.
 */
#include "kessaobservedmeasurement.h"

KessaObservedMeasurement::KessaObservedMeasurement()
    : QObject(nullptr)
{
}

KessaObservedMeasurement::KessaObservedMeasurement(KessaMeasurement measurement)
    : QObject(nullptr)
    , KessaMeasurement(measurement)
{
}

KessaObservedMeasurement::~KessaObservedMeasurement() = default;

void KessaObservedMeasurement::notifyUpdate(int eventType)
{
    Q_EMIT onDataChangedEvent(eventType);
}
