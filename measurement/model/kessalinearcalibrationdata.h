#ifndef KESSALINEARCALIBRATIONDATA_H
#define KESSALINEARCALIBRATIONDATA_H

#include "kessawidgets_export.h"

// The sensor's calibration line: micrometres = ax * counts + b.
class KESSAWIDGETS_EXPORT KessaLinearCalibrationData
{
public:
    double ax = 1.0;
    double b = 0.0;
};

#endif // KESSALINEARCALIBRATIONDATA_H
