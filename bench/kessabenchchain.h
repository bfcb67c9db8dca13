#ifndef KESSABENCHCHAIN_H
#define KESSABENCHCHAIN_H

#include <QString>

// The raw-profile chain on a synthetic commutator profile against scipy in
// Debian's python3: the Butterworth filter against lfilter per stage, one
// edge detector against a direct convolution and a vectorised search.
class KessaBenchChain
{
public:
    static bool butterworth(const QString &work, int samples, int rounds);
    static bool edges(const QString &work, int samples, int rounds);
};

#endif // KESSABENCHCHAIN_H
