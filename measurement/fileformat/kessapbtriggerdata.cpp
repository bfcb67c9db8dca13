#include "kessapbtriggerdata.h"

KessaPBTriggerData::KessaPBTriggerData(const KessaTriggerData &value)
{
    google::protobuf::RepeatedField<uint32_t> *stamps = mutable_timestamps();
    stamps->Reserve(value.timestamps.size());
    for (unsigned int stamp : value.timestamps)
        stamps->AddAlreadyReserved(stamp);
}
