#ifndef KESSAVERSION_H
#define KESSAVERSION_H

#include "kessawidgets_export.h"

// glibc once defined major() and minor() as macros.
#ifdef major
#undef major
#endif
#ifdef minor
#undef minor
#endif

// A software version: major.minor.buildNr.
class KESSAWIDGETS_EXPORT KessaVersion
{
public:
    bool operator==(const KessaVersion &other) const
    {
        return major == other.major && minor == other.minor && buildNr == other.buildNr;
    }
    bool operator!=(const KessaVersion &other) const { return !(*this == other); }

    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned int buildNr = 0;
};

#endif // KESSAVERSION_H
