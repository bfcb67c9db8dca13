#ifndef KESSASLIPRINGDETAILS_H
#define KESSASLIPRINGDETAILS_H

#include "kessawidgets_export.h"
#include "kessaalarm.h"
#include "kessainfoitem.h"

// Settings and results of a slip-ring recording.
class KESSAWIDGETS_EXPORT KessaSlipRingDetails
{
public:
    bool operator==(const KessaSlipRingDetails &other) const
    {
        return tirAlarm == other.tirAlarm && lowPointAlarm == other.lowPointAlarm
            && tirItem == other.tirItem && lowPointItem == other.lowPointItem
            && measuredNrSegments == other.measuredNrSegments;
    }
    bool operator!=(const KessaSlipRingDetails &other) const { return !(*this == other); }

    // A slip ring's items count the circumference in quarter segments: segments
    // first .. last start at 4 * first and end before 4 * (last + 1). The sample
    // position and length stay counted in samples.
    static constexpr unsigned int kQuartersPerSegment = 4;
    static void placeOnSegments(KessaInfoItem &item, unsigned int first, unsigned int last)
    {
        item.position = first * kQuartersPerSegment;
        item.length = (last - first + 1) * kQuartersPerSegment;
    }

    KessaAlarm tirAlarm;
    KessaAlarm lowPointAlarm;
    KessaInfoItem tirItem;
    KessaInfoItem lowPointItem;
    unsigned int measuredNrSegments = 0;
};

#endif // KESSASLIPRINGDETAILS_H
