#include "kessacommutatordetailsfromovr.h"

#include "kessaovrmeasurement.h"

KessaCommutatorDetailsFromOVR::KessaCommutatorDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    nrBars = unsigned(recording.ActualNumBars);
    hasNrBars = true;
    measuredNrBars = unsigned(recording.Count);

    tirAlarm.threshold = unsigned(recording.TIRAlarm);
    tirAlarm.enable = recording.TIRAlarm != 0;
    mbtbAlarm.threshold = unsigned(recording.MaxBTBAlarm);
    mbtbAlarm.enable = recording.MaxBTBAlarm != 0;
}
