#include "kessashapedatafrompb.h"

#include "kessa14fileformat.pb.h"

KessaShapeDataFromPB::KessaShapeDataFromPB(const Kessa14FileFormat::ShapeData &message)
{
    sampleFreq = message.samplefreq();
    nrSamplesPerTrigger = message.nrsamplespertrigger();
    data.reserve(message.data_size());
    for (uint32_t sample : message.data())
        data.append(sample);
}
