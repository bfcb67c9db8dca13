/*
 * Holds signed values as a plain list; two objects are equal when length, order and values agree.
 */
#ifndef KESSAVTIRDATA_H
#define KESSAVTIRDATA_H

#include "kessawidgets_export.h"

#include <QVector>

// One VTIR value per bar.
class KESSAWIDGETS_EXPORT KessaVTIRData
{
public:
    bool operator==(const KessaVTIRData &other) const { return data == other.data; }
    bool operator!=(const KessaVTIRData &other) const { return !(*this == other); }

    QVector<int> data;
};

#endif // KESSAVTIRDATA_H
