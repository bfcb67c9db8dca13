/*
 * Copies both calibration values; an unset one reads as its field's default.
 */
#include "kessalinearcalibrationdatafrompb.h"

#include "kessa14fileformat.pb.h"

KessaLinearCalibrationDataFromPB::KessaLinearCalibrationDataFromPB(const Kessa14FileFormat::LinearCalibrationData &message)
{
    ax = message.ax();
    b = message.b();
}
