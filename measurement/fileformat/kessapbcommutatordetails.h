#ifndef KESSAPBCOMMUTATORDETAILS_H
#define KESSAPBCOMMUTATORDETAILS_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessacommutatordetails.h"

// The CommutatorDetails message; optional values go out under their flags.
class KESSAWIDGETS_EXPORT KessaPBCommutatorDetails : public Kessa14FileFormat::CommutatorDetails
{
public:
    explicit KessaPBCommutatorDetails(const KessaCommutatorDetails &value);
};

#endif // KESSAPBCOMMUTATORDETAILS_H
