#ifndef KESSAGENERALINFOFROMOVR_H
#define KESSAGENERALINFOFROMOVR_H

#include "kessawidgets_export.h"
#include "kessageneralinfo.h"

class KessaOVRMeasurement;

// The box and sensor serials of a legacy recording, with the default sensor calibration.
class KESSAWIDGETS_EXPORT KessaGeneralInfoFromOVR : public KessaGeneralInfo
{
public:
    explicit KessaGeneralInfoFromOVR(const KessaOVRMeasurement &recording);
};

#endif // KESSAGENERALINFOFROMOVR_H
