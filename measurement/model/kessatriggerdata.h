#ifndef KESSATRIGGERDATA_H
#define KESSATRIGGERDATA_H

#include "kessawidgets_export.h"

#include <QList>

// One timestamp per trigger.
class KESSAWIDGETS_EXPORT KessaTriggerData
{
public:
    bool operator==(const KessaTriggerData &other) const { return timestamps == other.timestamps; }
    bool operator!=(const KessaTriggerData &other) const { return !(*this == other); }

    QList<unsigned int> timestamps;
};

#endif // KESSATRIGGERDATA_H
