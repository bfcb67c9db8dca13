#ifndef BAR_H
#define BAR_H

#include "kessawidgets_export.h"

// One bar (or slip-ring segment) of a profile, as it passes between the stages
// of the raw-profile chain. Positions and widths are in samples.
class KESSAWIDGETS_EXPORT Bar
{
public:
    Bar() = default;
    Bar(unsigned int barStart, unsigned int barWidth) : start(barStart), width(barWidth) {}

    bool operator==(const Bar &other) const
    {
        return start == other.start && width == other.width && height == other.height
            && gapWidth == other.gapWidth && gapDepth == other.gapDepth && timestamp == other.timestamp
            && isVirtual == other.isVirtual;
    }
    bool operator!=(const Bar &other) const { return !(*this == other); }

    unsigned int start = 0;
    unsigned int width = 0;
    unsigned int height = 0;    // highest raw sample of the bar
    unsigned int gapWidth = 0;  // length of the gap after the bar
    int gapDepth = 0;           // lowest sample of the gap minus the height
    unsigned int timestamp = 0; // time per trigger over the bar
    bool isVirtual = false;     // made up by reconstruction
};

#endif // BAR_H
