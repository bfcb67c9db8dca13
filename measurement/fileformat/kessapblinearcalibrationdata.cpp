/*
 * Copies ax and b into the message without any condition.
 */
#include "kessapblinearcalibrationdata.h"

KessaPBLinearCalibrationData::KessaPBLinearCalibrationData(const KessaLinearCalibrationData &value)
{
    set_ax(value.ax);
    set_b(value.b);
}
