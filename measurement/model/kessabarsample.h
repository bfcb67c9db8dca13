#ifndef KESSABARSAMPLE_H
#define KESSABARSAMPLE_H

#include "kessawidgets_export.h"

// One bar of a commutator or one segment of a slip ring.
class KESSAWIDGETS_EXPORT KessaBarSample
{
public:
    // The gap depth takes part whether or not it is marked present.
    bool operator==(const KessaBarSample &other) const
    {
        return value == other.value && position == other.position && speed == other.speed
            && isVirtual == other.isVirtual && hasGapDepth == other.hasGapDepth
            && gapDepth == other.gapDepth && width == other.width
            && gapWidth == other.gapWidth;
    }
    bool operator!=(const KessaBarSample &other) const { return !(*this == other); }

    int value = 0;
    unsigned int position = 0;
    unsigned int speed = 0;
    bool isVirtual = false;
    int gapDepth = 0;
    bool hasGapDepth = false;
    unsigned int width = 0;
    unsigned int gapWidth = 0;
};

#endif // KESSABARSAMPLE_H
