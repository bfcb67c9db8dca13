#include "kessapbvtirdata.h"

KessaPBVtirData::KessaPBVtirData(const KessaVTIRData &value)
{
    google::protobuf::RepeatedField<int32_t> *values = mutable_data();
    values->Reserve(value.data.size());
    for (int v : value.data)
        values->AddAlreadyReserved(v);
}
