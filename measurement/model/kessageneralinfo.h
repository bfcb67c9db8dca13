#ifndef KESSAGENERALINFO_H
#define KESSAGENERALINFO_H

#include "kessawidgets_export.h"

#include "kessalinearcalibrationdata.h"
#include "kessaversion.h"

#include <QString>

// Box, sensor and calibration information of a recording.
class KESSAWIDGETS_EXPORT KessaGeneralInfo
{
public:
    QString boxSerial;
    QString sensorSerial;
    unsigned int sensorMileage = 0;
    KessaVersion boxSwVersion;
    bool hasBoxSwVersion = false;
    double sensorRollerDiameter = 0.0;
    bool hasSensorRollerDiameter = false;
    // Written whatever their present flags say for general info made here; one a
    // file lacked is written only when it no longer holds its default.
    bool boxSwVersionAbsent = false;
    bool sensorRollerDiameterAbsent = false;
    KessaLinearCalibrationData sensorCalibrationData;
    bool hasSensorCalibrationData = false;
};

#endif // KESSAGENERALINFO_H
