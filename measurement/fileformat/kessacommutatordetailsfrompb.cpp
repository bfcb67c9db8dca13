/*
 * Copies a CommutatorDetails message into the inherited fields, all in the constructor. Presence
 * is kept beside the values of optional fields, because an unset protobuf field reads as its
 * default and could not be told from a stored value.
 */
#include "kessacommutatordetailsfrompb.h"

#include "kessaalarmfrompb.h"
#include "kessainfoitemfrompb.h"
#include "kessa14fileformat.pb.h"

KessaCommutatorDetailsFromPB::KessaCommutatorDetailsFromPB(const Kessa14FileFormat::CommutatorDetails &message)
{
    hasNrBars = message.has_nrbars();
    nrBars = message.nrbars();
    measuredNrBars = message.measurednrbars();
    hasBarWidth = message.has_barwidth();
    barWidth = message.barwidth();
    measuredBarWidth = message.measuredbarwidth();
    tirAlarm = KessaAlarmFromPB(message.tiralarm());
    mbtbAlarm = KessaAlarmFromPB(message.mbtbalarm());
    tirItem = KessaInfoItemFromPB(message.tiritem());
    mbtbItem = KessaInfoItemFromPB(message.mbtbitem());
    vtirItem = KessaInfoItemFromPB(message.vtiritem());
    // The vtir fields record absence, the opposite sense of the has flags, so a message without
    // the item gives true here.
    vtirItemAbsent = !message.has_vtiritem();
    hasUnfilteredTir = message.has_unfilteredtir();
    unfilteredTir = message.unfilteredtir();
    hasFilteredTir = message.has_filteredtir();
    filteredTir = message.filteredtir();
    vtirEnabled = message.vtirenabled();
    vtirEnabledAbsent = !message.has_vtirenabled();
    vtirSpan = message.vtirspan();
    vtirSpanAbsent = !message.has_vtirspan();
}
