/*
 * Copies a GeneralInfo message into the inherited fields and, as a side effect, hands its sensor
 * calibration to KessaSensorUtils. Serial numbers go through KessaFileText, so they end at the
 * first zero byte.
 */
#include "kessageneralinfofrompb.h"

#include "kessafiletext.h"
#include "kessalinearcalibrationdatafrompb.h"
#include "kessasensorutils.h"
#include "kessaversionfrompb.h"
#include "kessa14fileformat.pb.h"

KessaGeneralInfoFromPB::KessaGeneralInfoFromPB(const Kessa14FileFormat::GeneralInfo &message)
{
    boxSerial = KessaFileText::fromFile(message.boxserial());
    sensorSerial = KessaFileText::fromFile(message.sensorserial());
    sensorMileage = message.sensormileage();
    hasBoxSwVersion = message.has_boxswversion();
    boxSwVersionAbsent = !hasBoxSwVersion;
    boxSwVersion = KessaVersionFromPB(message.boxswversion());
    hasSensorRollerDiameter = message.has_sensorrollerdiameter();
    sensorRollerDiameterAbsent = !hasSensorRollerDiameter;
    // Reads as the field's default when the message has none, so the flags must be checked before
    // the number is used.
    sensorRollerDiameter = message.sensorrollerdiameter();
    hasSensorCalibrationData = message.has_sensorcalibrationdata();
    if (hasSensorCalibrationData) {
        sensorCalibrationData = KessaLinearCalibrationDataFromPB(message.sensorcalibrationdata());
        KessaSensorUtils::setCalibrationData(sensorCalibrationData.ax, sensorCalibrationData.b);
    } else {
        // Without the reset, the calibration of a file read earlier would stay in force for this
        // one.
        KessaSensorUtils::resetCalibrationDefaults();
    }
}
