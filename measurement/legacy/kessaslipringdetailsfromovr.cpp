#include "kessaslipringdetailsfromovr.h"

#include "kessaovrmeasurement.h"

KessaSlipRingDetailsFromOVR::KessaSlipRingDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    // A threshold below zero is none, as in a commutator's alarms.
    tirAlarm.threshold = recording.TIRAlarm > 0 ? unsigned(recording.TIRAlarm) : 0u;
    tirAlarm.enable = recording.TIRAlarm > 0;
}
