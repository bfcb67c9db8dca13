#ifndef KESSASLIPRINGDETAILSFROMOVR_H
#define KESSASLIPRINGDETAILSFROMOVR_H

#include "kessawidgets_export.h"
#include "kessaslipringdetails.h"

class KessaOVRMeasurement;

// The runout alarm of a legacy slip-ring recording; the result items are
// filled in later by the evaluations.
class KESSAWIDGETS_EXPORT KessaSlipRingDetailsFromOVR : public KessaSlipRingDetails
{
public:
    explicit KessaSlipRingDetailsFromOVR(const KessaOVRMeasurement &recording);
};

#endif // KESSASLIPRINGDETAILSFROMOVR_H
