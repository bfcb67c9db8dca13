#include "kessapbrawdata.h"

KessaPBRawData::KessaPBRawData(const KessaRawData &value)
{
    set_samplefreq(value.sampleFreq);
    set_nrsamplespertrigger(value.nrSamplesPerTrigger);
    google::protobuf::RepeatedField<uint32_t> *samples = mutable_data();
    samples->Reserve(value.data.size());
    for (unsigned int sample : value.data)
        samples->AddAlreadyReserved(sample);
}
