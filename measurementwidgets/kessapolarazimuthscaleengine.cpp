/*
 * Fixes the automatic azimuth range to start at 0 and always asks Qwt's linear engine for at most
 * two minor steps per major step.
 */
#include "kessapolarazimuthscaleengine.h"

#include <qwt_scale_div.h>

KessaPolarAzimuthScaleEngine::KessaPolarAzimuthScaleEngine() = default;

KessaPolarAzimuthScaleEngine::~KessaPolarAzimuthScaleEngine() = default;

void KessaPolarAzimuthScaleEngine::autoScale(int maxNumSteps, double &x1, double &x2,
                                             double &stepSize) const
{
    Q_UNUSED(maxNumSteps)
    x1 = 0.0;
    // With 99 as the largest value the range becomes 0 to 100, four steps of 25.
    x2 = x2 + 1.0;
    stepSize = 25.0;
}

QwtScaleDiv KessaPolarAzimuthScaleEngine::divideScale(double x1, double x2, int maxMajorSteps,
                                                      int maxMinorSteps, double stepSize) const
{
    Q_UNUSED(maxMinorSteps)
    return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, 2, stepSize);
}
