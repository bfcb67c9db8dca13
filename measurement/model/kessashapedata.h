#ifndef KESSASHAPEDATA_H
#define KESSASHAPEDATA_H

#include "kessawidgets_export.h"

#include <QVector>

// High-resolution shape samples (counts); a type of its own beside KessaRawData.
class KESSAWIDGETS_EXPORT KessaShapeData
{
public:
    bool operator==(const KessaShapeData &other) const
    {
        return sampleFreq == other.sampleFreq && nrSamplesPerTrigger == other.nrSamplesPerTrigger
            && data == other.data;
    }
    bool operator!=(const KessaShapeData &other) const { return !(*this == other); }

    unsigned int sampleFreq = 0;
    unsigned int nrSamplesPerTrigger = 0;
    QVector<unsigned int> data;
};

#endif // KESSASHAPEDATA_H
