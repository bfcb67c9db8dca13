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

    KessaAlarm tirAlarm;
    KessaAlarm lowPointAlarm;
    KessaInfoItem tirItem;
    KessaInfoItem lowPointItem;
    unsigned int measuredNrSegments = 0;
};

#endif // KESSASLIPRINGDETAILS_H
