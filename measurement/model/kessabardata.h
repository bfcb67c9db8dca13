#ifndef KESSABARDATA_H
#define KESSABARDATA_H

#include "kessawidgets_export.h"

#include "kessabarsample.h"

#include <QList>

// The bars of a commutator or the segments of a slip ring, around the circumference.
class KESSAWIDGETS_EXPORT KessaBarData
{
public:
    bool operator==(const KessaBarData &other) const { return data == other.data; }
    bool operator!=(const KessaBarData &other) const { return !(*this == other); }

    QList<KessaBarSample> data;
};

#endif // KESSABARDATA_H
