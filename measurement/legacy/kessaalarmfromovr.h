#ifndef KESSAALARMFROMOVR_H
#define KESSAALARMFROMOVR_H

#include "kessaalarm.h"

// A legacy recording's alarm threshold in micrometres. Zero or below is none: the
// alarm stays off, instead of wrapping to an unsigned threshold of some four
// billion micrometres.
class KessaAlarmFromOVR : public KessaAlarm
{
public:
    explicit KessaAlarmFromOVR(int legacyThreshold)
    {
        threshold = legacyThreshold > 0 ? unsigned(legacyThreshold) : 0u;
        enable = legacyThreshold > 0;
    }
};

#endif // KESSAALARMFROMOVR_H
