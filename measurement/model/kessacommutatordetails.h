#ifndef KESSACOMMUTATORDETAILS_H
#define KESSACOMMUTATORDETAILS_H

#include "kessawidgets_export.h"
#include "kessaalarm.h"
#include "kessainfoitem.h"

// Settings and results of a commutator recording.
class KESSAWIDGETS_EXPORT KessaCommutatorDetails
{
public:
    // The VTIR switch and span do not take part.
    bool operator==(const KessaCommutatorDetails &other) const
    {
        return tirAlarm == other.tirAlarm && mbtbAlarm == other.mbtbAlarm
            && nrBars == other.nrBars && hasNrBars == other.hasNrBars
            && barWidth == other.barWidth && hasBarWidth == other.hasBarWidth
            && measuredNrBars == other.measuredNrBars
            && measuredBarWidth == other.measuredBarWidth && tirItem == other.tirItem
            && mbtbItem == other.mbtbItem && vtirItem == other.vtirItem
            && unfilteredTir == other.unfilteredTir && hasUnfilteredTir == other.hasUnfilteredTir
            && filteredTir == other.filteredTir && hasFilteredTir == other.hasFilteredTir;
    }
    bool operator!=(const KessaCommutatorDetails &other) const { return !(*this == other); }

    unsigned int nrBars = 0;
    bool hasNrBars = false;
    unsigned int measuredNrBars = 0;
    double barWidth = 0.0;
    bool hasBarWidth = false;
    double measuredBarWidth = 0.0;
    KessaAlarm tirAlarm;
    KessaAlarm mbtbAlarm;
    KessaInfoItem tirItem;
    KessaInfoItem mbtbItem;
    KessaInfoItem vtirItem;
    int unfilteredTir = 0;
    bool hasUnfilteredTir = false;
    int filteredTir = 0;
    bool hasFilteredTir = false;
    bool vtirEnabled = false;
    int vtirSpan = 0;
    // Always written for details made here; one a file lacked is written only
    // when it no longer holds its default.
    bool vtirEnabledAbsent = false;
    bool vtirSpanAbsent = false;
    bool vtirItemAbsent = false;
};

#endif // KESSACOMMUTATORDETAILS_H
