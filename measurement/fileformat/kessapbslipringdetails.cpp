/*
 * Fills the slip ring message without any condition: two alarms and two items as heap-made
 * messages owned by this one, and the measured segment count.
 */
#include "kessapbslipringdetails.h"

#include "kessapbalarm.h"
#include "kessapbinfoitem.h"

KessaPBSlipRingDetails::KessaPBSlipRingDetails(const KessaSlipRingDetails &value)
{
    set_allocated_tiralarm(new KessaPBAlarm(value.tirAlarm));
    set_allocated_lowpointalarm(new KessaPBAlarm(value.lowPointAlarm));
    set_allocated_tiritem(new KessaPBInfoItem(value.tirItem));
    set_allocated_lowpointitem(new KessaPBInfoItem(value.lowPointItem));
    set_measurednrsegments(value.measuredNrSegments);
}
