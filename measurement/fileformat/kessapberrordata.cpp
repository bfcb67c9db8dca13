/*
 * Builds the repeated item field, handing each heap-made item over to the message, which then
 * frees it.
 */
#include "kessapberrordata.h"

#include "kessapbinfoitem.h"

KessaPBErrorData::KessaPBErrorData(const KessaErrorData &value)
{
    google::protobuf::RepeatedPtrField<Kessa14FileFormat::InfoItem> *items = mutable_data();
    items->Reserve(value.data.size());
    for (const KessaInfoItem &item : value.data)
        items->AddAllocated(new KessaPBInfoItem(item));
}
