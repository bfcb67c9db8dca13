#include "kessarawdatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaRawDataFromPB::KessaRawDataFromPB(const Kessa14FileFormat::RawData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    // One bulk copy: both sides are plain arrays of the same 32-bit type.
    // Sized exactly: resize alone rounds the block up to the next growth step
    // (100,000 samples would take 512 KB instead of 400 KB).
    data.reserve(message.data_size());
    data.resize(message.data_size());
    std::copy(message.data().begin(), message.data().end(), data.begin());
}
