#ifndef KESSASYNTHETICPROFILE_H
#define KESSASYNTHETICPROFILE_H

#include "kessarawdata.h"

#include <QSharedPointer>

// A raw commutator profile as the trigger filter makes it: bars and gaps of
// slightly varying pitch and height on a slow runout, with ADC noise.
class KessaSyntheticProfile
{
public:
    static QSharedPointer<KessaRawData> commutator(int samples, unsigned int seed);
};

#endif // KESSASYNTHETICPROFILE_H
