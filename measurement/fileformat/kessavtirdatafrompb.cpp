#include "kessavtirdatafrompb.h"

#include "kessa14fileformat.pb.h"

KessaVTIRDataFromPB::KessaVTIRDataFromPB(const Kessa14FileFormat::VTIRData &message)
{
    data.reserve(message.data_size());
    for (int32_t value : message.data())
        data.append(value);
}
