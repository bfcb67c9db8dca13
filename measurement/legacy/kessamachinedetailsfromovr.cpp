/*
 * Copies the texts and, for RecordType 1 only, derives a diameter from the number of bars. The
 * importer's resampling has to come first, since before it the values do not lie one segment
 * apart.
 */
#include "kessamachinedetailsfromovr.h"

#include "kessabardatafromovr.h"
#include "kessaovrmeasurement.h"
#include "kessasensorutilsbase.h"

#include <QtMath>

KessaMachineDetailsFromOVR::KessaMachineDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    name = recording.RecordingName;
    manufacturer = recording.Company;
    model = recording.ModID;
    filterEnabled = 0;
    // Marks the zero above as no statement about the filter.
    hasFilterEnabled = false;

    if (recording.RecordType == 1) {
        // The resampled segments are one pulse each: the count is the circumference.
        const double circumference = KessaBarDataFromOVR::barCount(recording) * KessaSensorUtilsBase::segmentSize();
        diameter = circumference / M_PI;
        hasDiameter = true;
        measuredDiameter = diameter;
    }
}
