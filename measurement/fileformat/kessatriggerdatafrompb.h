#ifndef KESSATRIGGERDATAFROMPB_H
#define KESSATRIGGERDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessatriggerdata.h"

namespace Kessa14FileFormat {
class TriggerData;
}

// Trigger timestamps read from their TriggerData message.
class KESSAWIDGETS_EXPORT KessaTriggerDataFromPB : public KessaTriggerData
{
public:
    explicit KessaTriggerDataFromPB(const Kessa14FileFormat::TriggerData &message);
};

#endif // KESSATRIGGERDATAFROMPB_H
