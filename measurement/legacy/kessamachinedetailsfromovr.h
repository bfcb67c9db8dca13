#ifndef KESSAMACHINEDETAILSFROMOVR_H
#define KESSAMACHINEDETAILSFROMOVR_H

#include "kessawidgets_export.h"
#include "kessamachinedetails.h"

class KessaOVRMeasurement;

// The machine of a legacy recording. A slip ring's diameter follows from its
// number of segments, each one distance pulse long.
class KESSAWIDGETS_EXPORT KessaMachineDetailsFromOVR : public KessaMachineDetails
{
public:
    explicit KessaMachineDetailsFromOVR(const KessaOVRMeasurement &recording);
};

#endif // KESSAMACHINEDETAILSFROMOVR_H
