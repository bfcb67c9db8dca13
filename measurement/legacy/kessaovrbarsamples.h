#ifndef KESSAOVRBARSAMPLES_H
#define KESSAOVRBARSAMPLES_H

#include "kessawidgets_export.h"
#include "kessaovrsample.h"

#include <QList>

// The high-resolution samples of one legacy recording, listed twice over the
// same sample objects: all of them in file order, and grouped per bar or
// segment. Owns nothing: the recording frees the samples and the groups, and
// copying this only copies the pointers.
class KESSAWIDGETS_EXPORT KessaOVRBarSamples
{
public:
    // Appends the sample to group `bar`, opening that group when it is the next
    // one. A bar beyond the next group is refused (false); the caller then
    // still owns the sample.
    bool appendBarSample(int bar, KessaOVRSample *sample);

    QList<KessaOVRSample *> Samples;
    QList<QList<KessaOVRSample *> *> Bars;
};

#endif // KESSAOVRBARSAMPLES_H
