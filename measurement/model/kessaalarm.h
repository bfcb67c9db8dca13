#ifndef KESSAALARM_H
#define KESSAALARM_H

#include "kessawidgets_export.h"

// An alarm on one evaluated value: the limit, whether it is switched on and
// whether the value was found above the limit.
class KESSAWIDGETS_EXPORT KessaAlarm
{
public:
    bool operator==(const KessaAlarm &other) const
    {
        return threshold == other.threshold && enable == other.enable
            && triggered == other.triggered;
    }
    bool operator!=(const KessaAlarm &other) const { return !(*this == other); }

    unsigned int threshold = 0;
    bool enable = false;
    bool triggered = false;
};

#endif // KESSAALARM_H
