/*
 * Fills the inherited list by converting the message's items one at a time, duplicates included.
 */
#include "kessaerrordatafrompb.h"

#include "kessainfoitemfrompb.h"
#include "kessa14fileformat.pb.h"

KessaErrorDataFromPB::KessaErrorDataFromPB(const Kessa14FileFormat::ErrorData &message)
{
    data.reserve(message.data_size());
    for (const Kessa14FileFormat::InfoItem &item : message.data())
        data.append(KessaInfoItemFromPB(item));
}
