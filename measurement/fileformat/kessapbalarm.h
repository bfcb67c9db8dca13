#ifndef KESSAPBALARM_H
#define KESSAPBALARM_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessaalarm.h"

// The Alarm message of an alarm.
class KESSAWIDGETS_EXPORT KessaPBAlarm : public Kessa14FileFormat::Alarm
{
public:
    explicit KessaPBAlarm(const KessaAlarm &value);
};

#endif // KESSAPBALARM_H
