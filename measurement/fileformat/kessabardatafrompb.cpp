/*
 * Converts the repeated bar messages one by one, reserving room for their number first; an empty
 * message gives no bars.
 */
#include "kessabardatafrompb.h"

#include "kessabarsamplefrompb.h"
#include "kessa14fileformat.pb.h"

KessaBarDataFromPB::KessaBarDataFromPB(const Kessa14FileFormat::BarData &message)
{
    data.reserve(message.data_size());
    for (const Kessa14FileFormat::BarSample &bar : message.data())
        data.append(KessaBarSampleFromPB(bar));
}
