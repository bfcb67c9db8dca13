/*
 * Keeps the two lists in step: a sample enters both its group and the flat list, or neither.
 */
#include "kessaovrbarsamples.h"
#include "kessawidgetslog.h"

#include <QDebug>

bool KessaOVRBarSamples::appendBarSample(int bar, KessaOVRSample *sample)
{
    // Groups open strictly in order: with 3 groups, bar 3 opens the fourth, while 4 or -1 is
    // refused below.
    if (bar == Bars.size())
        Bars.append(new QList<KessaOVRSample *>());

    if (bar < 0 || bar > Bars.size() - 1) {
        qCDebug(lcKessaWidgets) << "Invalid bar number while appending bar sample!: " << bar << "/ " << Bars.size();
        return false;
    }

    Bars[bar]->append(sample);
    Samples.append(sample);
    return true;
}
