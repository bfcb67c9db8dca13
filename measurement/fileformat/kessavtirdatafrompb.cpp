/*
 * Copies the values in one block, giving an empty vector for an empty message.
 */
#include "kessavtirdatafrompb.h"

#include "kessa14fileformat.pb.h"
#include "kessarepeatedcopy.h"

KessaVTIRDataFromPB::KessaVTIRDataFromPB(const Kessa14FileFormat::VTIRData &message)
{
    data = kessaCopyRepeated(message.data());
}
