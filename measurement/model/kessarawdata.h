/*
 * Keeps recorded counts together with their sampling frequency and trigger grouping, and compares
 * them by value.
 */
#ifndef KESSARAWDATA_H
#define KESSARAWDATA_H

#include "kessawidgets_export.h"

#include <QVector>

// Raw sensor samples (counts) in recording order.
class KESSAWIDGETS_EXPORT KessaRawData
{
public:
    bool operator==(const KessaRawData &other) const
    {
        // The two numbers come first, so differing settings spare the walk over the samples.
        return sampleFreq == other.sampleFreq && nrSamplesPerTrigger == other.nrSamplesPerTrigger
            && data == other.data;
    }
    bool operator!=(const KessaRawData &other) const { return !(*this == other); }

    unsigned int sampleFreq = 0;
    unsigned int nrSamplesPerTrigger = 0;
    QVector<unsigned int> data;
};

#endif // KESSARAWDATA_H
