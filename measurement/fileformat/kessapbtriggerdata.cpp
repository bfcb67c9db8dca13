/*
 * Appends the timestamps to the repeated field in order with one range call.
 */
#include "kessapbtriggerdata.h"

KessaPBTriggerData::KessaPBTriggerData(const KessaTriggerData &value)
{
    mutable_timestamps()->Add(value.timestamps.cbegin(), value.timestamps.cend());
}
