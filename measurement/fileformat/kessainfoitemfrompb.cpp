/*
 * Copies an InfoItem message into the inherited fields, with presence flags for the sample
 * position and length.
 */
#include "kessainfoitemfrompb.h"

#include "kessa14fileformat.pb.h"

KessaInfoItemFromPB::KessaInfoItemFromPB(const Kessa14FileFormat::InfoItem &message)
{
    // Converted by number, so the stored numbers must match those of KessaInfoItem::Type.
    type = KessaInfoItem::Type(message.type());
    position = message.position();
    length = message.length();
    reserved = 0;
    value = message.value();
    hasSamplePosition = message.has_sampleposition();
    samplePosition = message.sampleposition();
    hasSampleLength = message.has_samplelength();
    sampleLength = message.samplelength();
}
