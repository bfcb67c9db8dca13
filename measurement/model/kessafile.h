#ifndef KESSAFILE_H
#define KESSAFILE_H

#include "kessawidgets_export.h"
#include "kessameasurement.h"

// One measurement file in memory: the format version and the measurement.
class KESSAWIDGETS_EXPORT KessaFile
{
public:
    unsigned int version = 0;
    KessaMeasurement measurement;
};

#endif // KESSAFILE_H
