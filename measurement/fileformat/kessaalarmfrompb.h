#ifndef KESSAALARMFROMPB_H
#define KESSAALARMFROMPB_H

#include "kessawidgets_export.h"
#include "kessaalarm.h"

namespace Kessa14FileFormat {
class Alarm;
}

// An alarm read from its Alarm message.
class KESSAWIDGETS_EXPORT KessaAlarmFromPB : public KessaAlarm
{
public:
    explicit KessaAlarmFromPB(const Kessa14FileFormat::Alarm &message);
};

#endif // KESSAALARMFROMPB_H
