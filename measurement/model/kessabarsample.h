#ifndef KESSABARSAMPLE_H
#define KESSABARSAMPLE_H

#include "kessawidgets_export.h"

#include <cstddef>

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

    // A bar list keeps every bar in a heap node of its own. The nodes come from
    // blocks of some two thousand bars (kessabarsample.cpp): a file's bars take
    // one malloc a block instead of one each, and 32 bytes a bar instead of 48.
    static void *operator new(std::size_t size);
    static void operator delete(void *pointer, std::size_t size) noexcept;
    // Construction in place, as the containers do it, stays as it was.
    static void *operator new(std::size_t, void *place) noexcept { return place; }
    static void operator delete(void *, void *) noexcept {}

    int value = 0;
    unsigned int position = 0;
    unsigned int speed = 0;
    bool isVirtual = false;
    int gapDepth = 0;
    bool hasGapDepth = false;
    // The file lacked the gap depth: a save leaves it out while it is 0. (In the
    // padding beside hasGapDepth: the bar keeps its 32 bytes.)
    bool gapDepthAbsent = false;
    unsigned int width = 0;
    unsigned int gapWidth = 0;
};

#endif // KESSABARSAMPLE_H
