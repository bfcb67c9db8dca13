/*
 * Assembles the whole measurement message from the record by building one nested message per part,
 * each made on the heap and owned by this one. User details, machine details, the speed alarm and
 * the date go in unconditionally, while the other parts depend on flags or on whether they hold
 * anything. The six data series are read through the measurement's getters, whose results are
 * dereferenced even when a series is marked absent, so none may be null.
 */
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

namespace {

// The text read is written back while the date is the one it reads as: a text the
// parser cannot read (a box's "0") would otherwise become an empty one.
QString dateText(const KessaMeasurement &value)
{
    // Once the date has been changed it no longer equals what the old text reads as, so the text
    // is made anew from the date. A null text means there is none to keep.
    if (!value.dateText.isNull() && KessaFileText::dateFromText(value.dateText) == value.date)
        return value.dateText;
    return KessaFileText::dateToText(value.date);
}

} // namespace

KessaPBMeasurement::KessaPBMeasurement(const KessaMeasurement &value)
{
    // This flag alone decides: general info filled in without it is not written. The commutator
    // and slip ring details work the same way.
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
    set_allocated_date(new KessaPBDateTime(dateText(value)));
    // An optional part goes in unless the file lacked it and it still holds nothing.
    if (!value.rawDataAbsent || *value.getRawData() != KessaRawData())
        set_allocated_rawdata(new KessaPBRawData(*value.getRawData()));
    // The comparison covers the whole object, so a changed setting without any samples is enough
    // to have it written.
    if (!value.shapeDataAbsent || *value.getShapeData() != KessaShapeData())
        set_allocated_shapedata(new KessaPBShapeData(*value.getShapeData()));
    // Here only the list counts: marked absent and empty it is left out, but a single bar added
    // since brings the part back. The trigger, error and vtir parts follow the same rule.
    if (!value.barDataAbsent || !value.getBarData()->data.isEmpty())
        set_allocated_data(new KessaPBBarData(*value.getBarData()));
    if (!value.triggerDataAbsent || !value.getTriggerData()->timestamps.isEmpty())
        set_allocated_triggerdata(new KessaPBTriggerData(*value.getTriggerData()));
    if (!value.errorDataAbsent || !value.getErrorData()->data.isEmpty())
        set_allocated_errordata(new KessaPBErrorData(*value.getErrorData()));
    // An empty remark is still written when it is flagged as present.
    if (value.hasRemark || !value.remark.isEmpty())
        set_remark(KessaFileText::toFile(value.remark));
    if (value.hasMaxSpeed)
        set_maxspeed(value.maxSpeed);
    if (!value.vtirDataAbsent || !value.getVtirData()->data.isEmpty())
        set_allocated_vtirdata(new KessaPBVtirData(*value.getVtirData()));
}
