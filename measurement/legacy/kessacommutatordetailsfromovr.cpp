/*
 * Takes the stated and the measured number of bars from two separate header fields, so the two may
 * differ.
 */
#include "kessacommutatordetailsfromovr.h"

#include "kessaalarmfromovr.h"
#include "kessaovrmeasurement.h"

KessaCommutatorDetailsFromOVR::KessaCommutatorDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    // Must not be negative, as the cast would wrap; the importer refuses such a recording.
    nrBars = unsigned(recording.ActualNumBars);
    hasNrBars = true;
    measuredNrBars = unsigned(recording.Count);

    tirAlarm = KessaAlarmFromOVR(recording.TIRAlarm);
    mbtbAlarm = KessaAlarmFromOVR(recording.MaxBTBAlarm);
}
