/*
 * Makes the bars from one of two sources, which barsFromHighRes picks: peak samples become bars
 * one to one, while each group of high-resolution samples that is not empty shrinks to one bar
 * with its highest value.
 */
#include "kessabardatafromovr.h"

#include "kessabarsamplefromovr.h"
#include "kessaovrmeasurement.h"

#include <limits>

KessaBarDataFromOVR::KessaBarDataFromOVR(QSharedPointer<KessaSensorUtilsBase> sensorUtils,
                                         const KessaOVRMeasurement &recording)
{
    Q_UNUSED(sensorUtils)

    if (!barsFromHighRes(recording)) {
        for (const KessaOVRSample *sample : recording.PeakSamples)
            data.append(KessaBarSampleFromOVR(*sample));
        return;
    }

    const bool commutator = recording.RecordType == 0;
    for (const QList<KessaOVRSample *> *group : recording.BarSamples.Bars) {
        if (group->isEmpty())
            continue;
        // Starting at the lowest int lets negative samples win too: -7, -3 and -5 give -3.
        int highest = std::numeric_limits<int>::min();
        for (const KessaOVRSample *sample : *group) {
            if (sample->y > highest)
                highest = sample->y;
        }
        KessaBarSample bar;
        bar.value = highest;
        bar.position = unsigned(group->first()->x);
        // A commutator bar gives up one sample as its gap: 12 samples make width 11 and gapWidth
        // 1. Otherwise 12 samples stay width 12 without a gap.
        bar.width = unsigned(commutator ? group->size() - 1 : group->size());
        bar.gapWidth = commutator ? 1 : 0;
        data.append(bar);
    }
}

bool KessaBarDataFromOVR::barsFromHighRes(const KessaOVRMeasurement &recording)
{
    // The flag decides only when both kinds of data are present or neither is; if just one kind is
    // there, it is used whatever the flag says.
    if (recording.HighRes)
        return !recording.BarSamples.Bars.isEmpty() || recording.PeakSamples.isEmpty();
    return recording.PeakSamples.isEmpty() && !recording.BarSamples.Bars.isEmpty();
}

int KessaBarDataFromOVR::barCount(const KessaOVRMeasurement &recording)
{
    return barsFromHighRes(recording) ? recording.BarSamples.Bars.size() : recording.PeakSamples.size();
}
