/*
 * Sets only value and position; the width and the gap keep the base's initial values.
 */
#include "kessabarsamplefromovr.h"

#include "kessaovrsample.h"

KessaBarSampleFromOVR::KessaBarSampleFromOVR(const KessaOVRSample &sample)
{
    value = sample.y;
    position = unsigned(sample.x);
}
