/*
 * Copies the recording's company and operator texts unchanged into the inherited fields.
 */
#include "kessauserdetailsfromovr.h"

#include "kessaovrmeasurement.h"

KessaUserDetailsFromOVR::KessaUserDetailsFromOVR(const KessaOVRMeasurement &recording)
{
    company = recording.Company;
    operatorName = recording.Operator;
}
