#ifndef KESSAPBTRIGGERDATA_H
#define KESSAPBTRIGGERDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessatriggerdata.h"

// The TriggerData message of the trigger timestamps.
class KESSAWIDGETS_EXPORT KessaPBTriggerData : public Kessa14FileFormat::TriggerData
{
public:
    explicit KessaPBTriggerData(const KessaTriggerData &value);
};

#endif // KESSAPBTRIGGERDATA_H
