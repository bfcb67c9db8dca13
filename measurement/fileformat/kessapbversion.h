#ifndef KESSAPBVERSION_H
#define KESSAPBVERSION_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessaversion.h"

// The Version message of a software version.
class KESSAWIDGETS_EXPORT KessaPBVersion : public Kessa14FileFormat::Version
{
public:
    explicit KessaPBVersion(const KessaVersion &value);
};

#endif // KESSAPBVERSION_H
