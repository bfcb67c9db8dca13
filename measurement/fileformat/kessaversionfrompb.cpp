/*
 * Reads the three version numbers; one absent from the message arrives as its default.
 */
#include "kessaversionfrompb.h"

#include "kessa14fileformat.pb.h"

KessaVersionFromPB::KessaVersionFromPB(const Kessa14FileFormat::Version &message)
{
    major = message.major();
    minor = message.minor();
    buildNr = message.buildnr();
}
