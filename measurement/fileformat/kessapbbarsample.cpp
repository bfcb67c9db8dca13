/*
 * Copies a bar's values into its message, leaving out only a gap depth that is marked absent and
 * still zero.
 */
#include "kessapbbarsample.h"

KessaPBBarSample::KessaPBBarSample(const KessaBarSample &value)
{
    set_value(value.value);
    set_position(value.position);
    set_speed(value.speed);
    set_isvirtual(value.isVirtual);
    if (!value.gapDepthAbsent || value.gapDepth != 0)
        set_gapdepth(value.gapDepth);
    set_width(value.width);
    set_gapwidth(value.gapWidth);
}
