/*
 * Copies an item into its message, with sample position and length only under their has-flags.
 */
#include "kessapbinfoitem.h"

KessaPBInfoItem::KessaPBInfoItem(const KessaInfoItem &value)
{
    // The cast keeps the number, so the record must number its types as the message's enum does.
    set_type(Kessa14FileFormat::InfoItem_Type(value.type));
    set_position(value.position);
    set_length(value.length);
    set_value(value.value);
    if (value.hasSamplePosition)
        set_sampleposition(value.samplePosition);
    if (value.hasSampleLength)
        set_samplelength(value.sampleLength);
}
