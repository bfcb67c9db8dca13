/*
 * Converts the recording's runout alarm to the model's alarm type, assigning nothing else.
 */
#include "kessaslipringdetailsfromovr.h"

#include "kessaalarmfromovr.h"
#include "kessaovrmeasurement.h"

KessaSlipRingDetailsFromOVR::KessaSlipRingDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    tirAlarm = KessaAlarmFromOVR(recording.TIRAlarm);
}
