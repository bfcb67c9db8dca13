/*
 * Copies one bar's fields from its message and also records whether a gap depth was present.
 */
#include "kessabarsamplefrompb.h"

#include "kessa14fileformat.pb.h"

KessaBarSampleFromPB::KessaBarSampleFromPB(const Kessa14FileFormat::BarSample &message)
{
    value = message.value();
    position = message.position();
    speed = message.speed();
    isVirtual = message.isvirtual();
    gapDepth = message.gapdepth();
    // An unset gap depth reads as its default, so only the presence flag tells it from a stored
    // one of that value.
    hasGapDepth = message.has_gapdepth();
    gapDepthAbsent = !hasGapDepth;
    width = message.width();
    gapWidth = message.gapwidth();
}
