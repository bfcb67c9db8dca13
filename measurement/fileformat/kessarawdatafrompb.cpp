#include "kessarawdatafrompb.h"

#include "kessa14fileformat.pb.h"
#include "kessarepeatedcopy.h"

KessaRawDataFromPB::KessaRawDataFromPB(const Kessa14FileFormat::RawData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    // Both sides are plain arrays of the same 32-bit type.
    data = kessaCopyRepeated(message.data());
}
