/*
 * Pairs the version with a heap-made measurement message that this one owns.
 */
#include "kessapbfile.h"

#include "kessapbmeasurement.h"

KessaPBFile::KessaPBFile(const KessaFile &value)
{
    set_version(value.version);
    set_allocated_measurement(new KessaPBMeasurement(value.measurement));
}
