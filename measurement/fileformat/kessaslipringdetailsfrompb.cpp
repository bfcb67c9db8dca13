/*
 * Builds the details from nested messages, each turned over by its own converter. A nested message
 * that was not set reads as its default instance, so no presence checks are needed.
 */
#include "kessaslipringdetailsfrompb.h"

#include "kessaalarmfrompb.h"
#include "kessainfoitemfrompb.h"
#include "kessa14fileformat.pb.h"

KessaSlipRingDetailsFromPB::KessaSlipRingDetailsFromPB(const Kessa14FileFormat::SlipRingDetails &message)
{
    tirAlarm = KessaAlarmFromPB(message.tiralarm());
    lowPointAlarm = KessaAlarmFromPB(message.lowpointalarm());
    tirItem = KessaInfoItemFromPB(message.tiritem());
    lowPointItem = KessaInfoItemFromPB(message.lowpointitem());
    measuredNrSegments = message.measurednrsegments();
}
