/*
 * Builds a whole measurement from its Measurement message by handing each part to its own
 * converter. The bulk data is assigned through pointers into objects that already exist, the
 * details are assigned as members, and presence flags are kept beside both. Calibration is applied
 * twice: by the general info converter for the whole process, and at the end through
 * getSensorUtils().
 */
#include "kessameasurementfrompb.h"

#include "kessaalarmfrompb.h"
#include "kessabardatafrompb.h"
#include "kessacommutatordetailsfrompb.h"
#include "kessaerrordatafrompb.h"
#include "kessafiletext.h"
#include "kessageneralinfofrompb.h"
#include "kessamachinedetailsfrompb.h"
#include "kessarawdatafrompb.h"
#include "kessashapedatafrompb.h"
#include "kessaslipringdetailsfrompb.h"
#include "kessatriggerdatafrompb.h"
#include "kessauserdetailsfrompb.h"
#include "kessavtirdatafrompb.h"
#include "kessa14fileformat.pb.h"

KessaMeasurementFromPB::KessaMeasurementFromPB(const Kessa14FileFormat::Measurement &message)
{
    *rawData = KessaRawDataFromPB(message.rawdata());
    *shapeData = KessaShapeDataFromPB(message.shapedata());
    *barData = KessaBarDataFromPB(message.data());
    *triggerData = KessaTriggerDataFromPB(message.triggerdata());
    *errorData = KessaErrorDataFromPB(message.errordata());

    userDetails = KessaUserDetailsFromPB(message.userdetails());
    machineDetails = KessaMachineDetailsFromPB(message.machinedetails());

    // A missing part reads as an empty message and is converted all the same, so only these flags
    // tell it from a stored part with default values.
    hasGeneralInfo = message.has_info();
    hasSlipRingDetails = message.has_slipringdetails();
    hasCommutatorDetails = message.has_commdetails();

    // Also sets or resets the process-wide calibration.
    generalInfo = KessaGeneralInfoFromPB(message.info());

    commutatorDetails = KessaCommutatorDetailsFromPB(message.commdetails());
    slipRingDetails = KessaSlipRingDetailsFromPB(message.slipringdetails());

    startOffset = message.startoffset();
    // The text is kept beside the date because an unreadable one gives an invalid date, from which
    // it could not be recovered.
    dateText = KessaFileText::fromFile(message.date().str());
    date = KessaFileText::dateFromText(dateText);
    sensorSettled = message.sensorsettled();
    maxSpeedAlarm = KessaAlarmFromPB(message.maxspeedalarm());

    *vtirData = KessaVTIRDataFromPB(message.vtirdata());

    rawDataAbsent = !message.has_rawdata();
    shapeDataAbsent = !message.has_shapedata();
    barDataAbsent = !message.has_data();
    triggerDataAbsent = !message.has_triggerdata();
    errorDataAbsent = !message.has_errordata();
    vtirDataAbsent = !message.has_vtirdata();
    hasRemark = message.has_remark();
    if (hasRemark)
        remark = KessaFileText::fromFile(message.remark());
    // Without a stored speed, both the value and its flag stay as the base constructor left them.
    if (message.has_maxspeed()) {
        maxSpeed = message.maxspeed();
        hasMaxSpeed = true;
    }

    // Reads generalInfo, so it must follow that assignment. Without calibration in the message,
    // nothing is set here.
    if (generalInfo.hasSensorCalibrationData)
        getSensorUtils()->setCalibrationData(generalInfo.sensorCalibrationData.ax,
                                             generalInfo.sensorCalibrationData.b);
}

KessaMeasurementFromPB::~KessaMeasurementFromPB() = default;
