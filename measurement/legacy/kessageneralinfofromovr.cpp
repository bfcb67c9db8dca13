#include "kessageneralinfofromovr.h"

#include "kessaovrmeasurement.h"
#include "kessasensorutils.h"

KessaGeneralInfoFromOVR::KessaGeneralInfoFromOVR(const KessaOVRMeasurement &recording)
{
    boxSerial = recording.MSN;
    sensorSerial = recording.SSN;
    sensorMileage = 0;
    // Legacy files carry no calibration: the box's default line stands in.
    KessaSensorUtils::getCalibrationDefaults(sensorCalibrationData.ax, sensorCalibrationData.b);
    hasSensorCalibrationData = true;
}
