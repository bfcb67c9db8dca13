#include "kessarawdatafrompb.h"

#include "kessa14fileformat.pb.h"

KessaRawDataFromPB::KessaRawDataFromPB(const Kessa14FileFormat::RawData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    data.reserve(message.data_size());
    for (uint32_t sample : message.data())
        data.append(sample);
}
