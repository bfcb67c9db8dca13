/*
 * Fills the profile bar by bar from one seeded generator, so equal arguments give equal samples,
 * and cuts the last bar or gap off at the requested count.
 */
#include "kessasyntheticprofile.h"

#include <QRandomGenerator>

#include <cmath>

namespace {
const int kSamplesPerTrigger = 8;
const unsigned int kGapLevel = 900;
const unsigned int kBarLevel = 2600;
}

QSharedPointer<KessaRawData> KessaSyntheticProfile::commutator(int samples, unsigned int seed)
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    raw->sampleFreq = 10000;
    raw->nrSamplesPerTrigger = kSamplesPerTrigger;
    raw->data.reserve(samples);
    QRandomGenerator random(seed);
    while (raw->data.size() < samples) {
        const int width = 28 + random.bounded(5);
        const int gap = 9 + random.bounded(3);
        const unsigned int height = kBarLevel + unsigned(random.bounded(120));
        for (int i = 0; i < width + gap && raw->data.size() < samples; ++i) {
            const double runout = 150.0 * std::sin(raw->data.size() * 2.0 * M_PI / 2400.0);
            // Runout adds up to 150 and noise up to 4 either way, so levels run from 746 in a gap
            // to 2873 on a bar, inside the clamp.
            const double level = (i < width ? height : kGapLevel) + runout + random.bounded(9) - 4;
            raw->data.append(unsigned(qBound(0.0, level, 4095.0)));
        }
    }
    return raw;
}
