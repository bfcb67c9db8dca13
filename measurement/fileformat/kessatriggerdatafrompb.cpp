#include "kessatriggerdatafrompb.h"

#include "kessa14fileformat.pb.h"

KessaTriggerDataFromPB::KessaTriggerDataFromPB(const Kessa14FileFormat::TriggerData &message)
{
    timestamps.reserve(message.timestamps_size());
    for (uint32_t stamp : message.timestamps())
        timestamps.append(stamp);
}
