#include "kessarawdatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaRawDataFromPB::KessaRawDataFromPB(const Kessa14FileFormat::RawData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    // One bulk copy: both sides are plain arrays of the same 32-bit type.
    data.resize(message.data_size());
    std::copy(message.data().begin(), message.data().end(), data.begin());
}
