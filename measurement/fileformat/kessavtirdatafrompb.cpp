#include "kessavtirdatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaVTIRDataFromPB::KessaVTIRDataFromPB(const Kessa14FileFormat::VTIRData &message)
{
    // Sized exactly: resize alone rounds the block up to the next growth step
    // (100,000 samples would take 512 KB instead of 400 KB).
    data.reserve(message.data_size());
    data.resize(message.data_size());
    std::copy(message.data().begin(), message.data().end(), data.begin());
}
