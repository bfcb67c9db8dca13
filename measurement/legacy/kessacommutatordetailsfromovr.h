#ifndef KESSACOMMUTATORDETAILSFROMOVR_H
#define KESSACOMMUTATORDETAILSFROMOVR_H

#include "kessawidgets_export.h"
#include "kessacommutatordetails.h"

class KessaOVRMeasurement;

// Bar counts and alarm settings of a legacy commutator recording; the result
// items are filled in later by the evaluations.
class KESSAWIDGETS_EXPORT KessaCommutatorDetailsFromOVR : public KessaCommutatorDetails
{
public:
    explicit KessaCommutatorDetailsFromOVR(const KessaOVRMeasurement &recording);
};

#endif // KESSACOMMUTATORDETAILSFROMOVR_H
