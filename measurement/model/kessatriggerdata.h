/*
 * Holds trigger times as a plain list; equality compares the lists element by element, so length
 * and order both count.
 */
#ifndef KESSATRIGGERDATA_H
#define KESSATRIGGERDATA_H

#include "kessawidgets_export.h"

#include <QVector>

// One timestamp per trigger.
class KESSAWIDGETS_EXPORT KessaTriggerData
{
public:
    bool operator==(const KessaTriggerData &other) const { return timestamps == other.timestamps; }
    bool operator!=(const KessaTriggerData &other) const { return !(*this == other); }

    QVector<unsigned int> timestamps;
};

#endif // KESSATRIGGERDATA_H
