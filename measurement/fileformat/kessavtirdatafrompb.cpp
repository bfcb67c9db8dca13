#include "kessavtirdatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaVTIRDataFromPB::KessaVTIRDataFromPB(const Kessa14FileFormat::VTIRData &message)
{
    data.resize(message.data_size());
    std::copy(message.data().begin(), message.data().end(), data.begin());
}
