#ifndef KESSASYNTHETICMEASUREMENT_H
#define KESSASYNTHETICMEASUREMENT_H

#include "kessameasurement.h"

#include <QStringList>

// Measurements that look like the box's own recordings: a commutator with its
// bars or a slip ring with its segments, evaluations, alarms, triggers, errors
// and, when asked for, high-resolution shape samples.
class KessaSyntheticMeasurement
{
public:
    static KessaMeasurement commutator(int bars, int shapeSamples, unsigned int seed);
    // A commutator whose bars are spread evenly over all shapeSamples, as the
    // box records them: every sample but the few between a gap's end and the
    // next bar lies in a bar and is plotted.
    static KessaMeasurement shapeCommutator(int bars, int shapeSamples, unsigned int seed);
    static KessaMeasurement slipRing(int segments, int shapeSamples, unsigned int seed);

    // The measurement number index of a realistic mix: commutators of 24 to 400
    // bars and slip rings, every second one with shape samples.
    static KessaMeasurement mixed(int index, int shapeSamples);

    // Writes count files of the mix into folder with the measurement writer;
    // returns their paths, or an empty list when a write failed.
    static QStringList writeFolder(const QString &folder, int count, int shapeSamples);
};

#endif // KESSASYNTHETICMEASUREMENT_H
