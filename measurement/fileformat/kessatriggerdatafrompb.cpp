#include "kessatriggerdatafrompb.h"

#include "kessa14fileformat.pb.h"

#include <algorithm>

KessaTriggerDataFromPB::KessaTriggerDataFromPB(const Kessa14FileFormat::TriggerData &message)
{
    timestamps.reserve(message.timestamps_size()); // exactly; resize alone rounds up
    timestamps.resize(message.timestamps_size());
    std::copy(message.timestamps().begin(), message.timestamps().end(), timestamps.begin());
}
