#include "kessashapedatafrompb.h"

#include "kessa14fileformat.pb.h"
#include "kessarepeatedcopy.h"

KessaShapeDataFromPB::KessaShapeDataFromPB(const Kessa14FileFormat::ShapeData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    // Both sides are plain arrays of the same 32-bit type.
    data = kessaCopyRepeated(message.data());
}
