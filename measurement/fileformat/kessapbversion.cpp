/*
 * Copies a software version's three numbers into the message it derives from.
 */
#include "kessapbversion.h"

KessaPBVersion::KessaPBVersion(const KessaVersion &value)
{
    set_major(value.major);
    set_minor(value.minor);
    set_buildnr(value.buildNr);
}
