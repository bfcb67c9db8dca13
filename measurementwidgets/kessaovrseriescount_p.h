#ifndef KESSAOVRSERIESCOUNT_P_H
#define KESSAOVRSERIESCOUNT_P_H

#include "kessaovrmeasurement.h"

#include <cstddef>

// Number of samples the legacy series adapters may read: the recording's "Count",
// but never more than its sample list holds. A high-resolution recording has no
// peak samples, a bad last data line leaves the list short, and slip-ring
// resampling makes it longer than the count.
inline size_t kessaOVRReadableSampleCount(const KessaOVRMeasurement *measurement)
{
    const int count = qMin(measurement->Count, measurement->PeakSamples.size());
    return count > 0 ? static_cast<size_t>(count) : 0;
}

#endif // KESSAOVRSERIESCOUNT_P_H
