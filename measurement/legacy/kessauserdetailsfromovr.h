#ifndef KESSAUSERDETAILSFROMOVR_H
#define KESSAUSERDETAILSFROMOVR_H

#include "kessawidgets_export.h"
#include "kessauserdetails.h"

class KessaOVRMeasurement;

// Company and operator of a legacy recording.
class KESSAWIDGETS_EXPORT KessaUserDetailsFromOVR : public KessaUserDetails
{
public:
    explicit KessaUserDetailsFromOVR(const KessaOVRMeasurement &recording);
};

#endif // KESSAUSERDETAILSFROMOVR_H
