#include "kessacommutatordetailsfromovr.h"

#include "kessaovrmeasurement.h"

namespace {

// A threshold below zero is none: the alarm stays off, as one of 0 does, instead of
// wrapping to an unsigned threshold of some four billion micrometres.
KessaAlarm legacyAlarm(int threshold)
{
    KessaAlarm alarm;
    alarm.threshold = threshold > 0 ? unsigned(threshold) : 0u;
    alarm.enable = threshold > 0;
    return alarm;
}

} // namespace

KessaCommutatorDetailsFromOVR::KessaCommutatorDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    nrBars = unsigned(recording.ActualNumBars);
    hasNrBars = true;
    measuredNrBars = unsigned(recording.Count);

    tirAlarm = legacyAlarm(recording.TIRAlarm);
    mbtbAlarm = legacyAlarm(recording.MaxBTBAlarm);
}
