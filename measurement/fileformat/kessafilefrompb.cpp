/*
 * Converts a File message into a record and hands the file version on to the measurement.
 */
#include "kessafilefrompb.h"

#include "kessameasurementfrompb.h"
#include "kessa14fileformat.pb.h"

KessaFileFromPB::KessaFileFromPB(const Kessa14FileFormat::File &message)
{
    version = message.version();
    measurement = KessaMeasurementFromPB(message.measurement());
    // Comes after the assignment, which could otherwise overwrite it.
    measurement.fileVersion = version;
}
