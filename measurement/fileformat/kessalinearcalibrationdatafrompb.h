/*
 * Declares calibration data that is complete once constructed from its message.
 */
#ifndef KESSALINEARCALIBRATIONDATAFROMPB_H
#define KESSALINEARCALIBRATIONDATAFROMPB_H

#include "kessawidgets_export.h"
#include "kessalinearcalibrationdata.h"

namespace Kessa14FileFormat {
class LinearCalibrationData;
}

// A sensor calibration read from its LinearCalibrationData message.
class KESSAWIDGETS_EXPORT KessaLinearCalibrationDataFromPB : public KessaLinearCalibrationData
{
public:
    // Being explicit, it keeps a message from turning into calibration data unnoticed in a call.
    explicit KessaLinearCalibrationDataFromPB(const Kessa14FileFormat::LinearCalibrationData &message);
};

#endif // KESSALINEARCALIBRATIONDATAFROMPB_H
