#ifndef KESSASYNTHETICCSV_H
#define KESSASYNTHETICCSV_H

#include <QByteArray>

// CSV raw-sample text as the box's logging tool writes it: tab-separated lines
// of time, channel, mark type, high and low byte.
class KessaSyntheticCsv
{
public:
    // periods trigger periods of samplesPerPeriod samples each, after a few
    // samples before the first mark.
    static QByteArray text(int periods, int samplesPerPeriod, unsigned int seed);
};

#endif // KESSASYNTHETICCSV_H
