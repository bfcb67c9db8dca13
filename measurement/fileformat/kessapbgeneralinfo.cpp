/*
 * Fills the general info message, passing its texts through KessaFileText::toFile and leaving out
 * optional parts that the record marks as missing.
 */
#include "kessapbgeneralinfo.h"

#include "kessafiletext.h"
#include "kessapblinearcalibrationdata.h"
#include "kessapbversion.h"

KessaPBGeneralInfo::KessaPBGeneralInfo(const KessaGeneralInfo &value)
{
    set_boxserial(KessaFileText::toFile(value.boxSerial));
    set_sensorserial(KessaFileText::toFile(value.sensorSerial));
    set_sensormileage(value.sensorMileage);
    // The absent flag holds only while the version equals a default-built one; a version set since
    // is written. The roller diameter below follows the same rule with 0.0.
    if (!value.boxSwVersionAbsent || value.boxSwVersion != KessaVersion())
        set_allocated_boxswversion(new KessaPBVersion(value.boxSwVersion));
    if (!value.sensorRollerDiameterAbsent || value.sensorRollerDiameter != 0.0)
        set_sensorrollerdiameter(value.sensorRollerDiameter);
    if (value.hasSensorCalibrationData)
        set_allocated_sensorcalibrationdata(
            new KessaPBLinearCalibrationData(value.sensorCalibrationData));
}
