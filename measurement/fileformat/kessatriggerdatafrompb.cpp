/*
 * Copies the timestamps as one block; an empty message gives an empty vector.
 */
#include "kessatriggerdatafrompb.h"

#include "kessa14fileformat.pb.h"
#include "kessarepeatedcopy.h"

KessaTriggerDataFromPB::KessaTriggerDataFromPB(const Kessa14FileFormat::TriggerData &message)
{
    timestamps = kessaCopyRepeated(message.timestamps());
}
