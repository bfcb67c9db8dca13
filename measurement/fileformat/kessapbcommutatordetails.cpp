/*
 * Fills the commutator message from its record. Some optional fields depend on a has-flag alone,
 * the vtir ones on an absent flag together with the value; nested messages are made on the heap
 * and owned by this one.
 */
#include "kessapbcommutatordetails.h"

#include "kessapbalarm.h"
#include "kessapbinfoitem.h"

KessaPBCommutatorDetails::KessaPBCommutatorDetails(const KessaCommutatorDetails &value)
{
    if (value.hasNrBars)
        set_nrbars(value.nrBars);
    if (value.hasBarWidth)
        set_barwidth(value.barWidth);
    set_allocated_tiralarm(new KessaPBAlarm(value.tirAlarm));
    set_allocated_mbtbalarm(new KessaPBAlarm(value.mbtbAlarm));
    set_measurednrbars(value.measuredNrBars);
    set_measuredbarwidth(value.measuredBarWidth);
    set_allocated_tiritem(new KessaPBInfoItem(value.tirItem));
    set_allocated_mbtbitem(new KessaPBInfoItem(value.mbtbItem));
    if (value.hasUnfilteredTir)
        set_unfilteredtir(value.unfilteredTir);
    if (value.hasFilteredTir)
        set_filteredtir(value.filteredTir);
    if (!value.vtirEnabledAbsent || value.vtirEnabled)
        set_vtirenabled(value.vtirEnabled);
    if (!value.vtirSpanAbsent || value.vtirSpan != 0)
        set_vtirspan(value.vtirSpan);
    // Left out only while it is marked absent and equals a default-built item, so an item filled
    // in later is written despite the flag.
    if (!value.vtirItemAbsent || value.vtirItem != KessaInfoItem())
        set_allocated_vtiritem(new KessaPBInfoItem(value.vtirItem));
}
