/*
 * Builds the repeated bar field, handing each heap-made sample over to the message, which then
 * frees it.
 */
#include "kessapbbardata.h"

#include "kessapbbarsample.h"

KessaPBBarData::KessaPBBarData(const KessaBarData &value)
{
    google::protobuf::RepeatedPtrField<Kessa14FileFormat::BarSample> *bars = mutable_data();
    bars->Reserve(value.data.size());
    for (const KessaBarSample &bar : value.data)
        bars->AddAllocated(new KessaPBBarSample(bar));
}
