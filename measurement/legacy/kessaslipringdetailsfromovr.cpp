#include "kessaslipringdetailsfromovr.h"

#include "kessaovrmeasurement.h"

KessaSlipRingDetailsFromOVR::KessaSlipRingDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    tirAlarm.threshold = unsigned(recording.TIRAlarm);
    tirAlarm.enable = recording.TIRAlarm != 0;
}
