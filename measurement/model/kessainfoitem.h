#ifndef KESSAINFOITEM_H
#define KESSAINFOITEM_H

#include "kessawidgets_export.h"

// One result or error of a recording.
class KESSAWIDGETS_EXPORT KessaInfoItem
{
public:
    // The same numbers as the item type of the measurement file.
    enum Type {
        TYPE_UNKNOWN = 0,
        TYPE_TIR = 1,
        TYPE_MBTB = 2,
        TYPE_LOWPOINT = 3,
        TYPE_OVERSPEED = 4,
        TYPE_HIGH_MICA = 5,
        TYPE_SENSOR_OUT_OF_RANGE = 6,
        TYPE_DIAMETER = 7,
        TYPE_UNDERSPEED = 8,
        TYPE_VTIR = 9
    };

    // The sample position and length take part even when not marked present.
    bool operator==(const KessaInfoItem &other) const
    {
        return type == other.type && position == other.position && length == other.length
            && reserved == other.reserved && value == other.value
            && hasSamplePosition == other.hasSamplePosition
            && samplePosition == other.samplePosition
            && hasSampleLength == other.hasSampleLength && sampleLength == other.sampleLength;
    }
    bool operator!=(const KessaInfoItem &other) const { return !(*this == other); }

    Type type = TYPE_UNKNOWN;
    unsigned int position = 0;
    unsigned int length = 0;
    int reserved = 0; // not carried by files; reads back as 0
    int value = 0;
    bool hasSamplePosition = false;
    unsigned int samplePosition = 0;
    bool hasSampleLength = false;
    unsigned int sampleLength = 0;
};

#endif // KESSAINFOITEM_H
