#include "kessashapedatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaShapeDataFromPB::KessaShapeDataFromPB(const Kessa14FileFormat::ShapeData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    // One bulk copy: both sides are plain arrays of the same 32-bit type.
    data.resize(message.data_size());
    std::copy(message.data().begin(), message.data().end(), data.begin());
}
