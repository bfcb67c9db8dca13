/*
 * Declares a message type that fills itself from a calibration record on construction, so a parent
 * message can take it over ready-made.
 */
#ifndef KESSAPBLINEARCALIBRATIONDATA_H
#define KESSAPBLINEARCALIBRATIONDATA_H

#include "kessawidgets_export.h"
#include "kessa14fileformat.pb.h"
#include "kessalinearcalibrationdata.h"

// The LinearCalibrationData message of a sensor calibration.
class KESSAWIDGETS_EXPORT KessaPBLinearCalibrationData : public Kessa14FileFormat::LinearCalibrationData
{
public:
    explicit KessaPBLinearCalibrationData(const KessaLinearCalibrationData &value);
};

#endif // KESSAPBLINEARCALIBRATIONDATA_H
