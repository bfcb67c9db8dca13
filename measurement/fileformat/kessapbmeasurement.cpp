#include "kessapbmeasurement.h"

#include "kessafiletext.h"
#include "kessapbalarm.h"
#include "kessapbbardata.h"
#include "kessapbcommutatordetails.h"
#include "kessapbdatetime.h"
#include "kessapberrordata.h"
#include "kessapbgeneralinfo.h"
#include "kessapbmachinedetails.h"
#include "kessapbrawdata.h"
#include "kessapbshapedata.h"
#include "kessapbslipringdetails.h"
#include "kessapbtriggerdata.h"
#include "kessapbuserdetails.h"
#include "kessapbvtirdata.h"

KessaPBMeasurement::KessaPBMeasurement(const KessaMeasurement &value)
{
    if (value.hasGeneralInfo)
        set_allocated_info(new KessaPBGeneralInfo(value.generalInfo));
    set_allocated_userdetails(new KessaPBUserDetails(value.userDetails));
    set_allocated_machinedetails(new KessaPBMachineDetails(value.machineDetails));
    if (value.hasCommutatorDetails)
        set_allocated_commdetails(new KessaPBCommutatorDetails(value.commutatorDetails));
    if (value.hasSlipRingDetails)
        set_allocated_slipringdetails(new KessaPBSlipRingDetails(value.slipRingDetails));
    set_allocated_maxspeedalarm(new KessaPBAlarm(value.maxSpeedAlarm));
    set_startoffset(value.startOffset);
    set_sensorsettled(value.sensorSettled);
    set_allocated_date(new KessaPBDateTime(KessaFileText::dateToText(value.date)));
    set_allocated_rawdata(new KessaPBRawData(*value.getRawData()));
    set_allocated_shapedata(new KessaPBShapeData(*value.getShapeData()));
    set_allocated_data(new KessaPBBarData(*value.getBarData()));
    set_allocated_triggerdata(new KessaPBTriggerData(*value.getTriggerData()));
    set_allocated_errordata(new KessaPBErrorData(*value.getErrorData()));
    if (!value.remark.isEmpty())
        set_remark(KessaFileText::toFile(value.remark));
    if (value.hasMaxSpeed)
        set_maxspeed(value.maxSpeed);
    set_allocated_vtirdata(new KessaPBVtirData(*value.getVtirData()));
}
