/*
 * Copies threshold, enable and triggered into the message without any condition.
 */
#include "kessapbalarm.h"

KessaPBAlarm::KessaPBAlarm(const KessaAlarm &value)
{
    set_threshold(value.threshold);
    set_enable(value.enable);
    set_triggered(value.triggered);
}
