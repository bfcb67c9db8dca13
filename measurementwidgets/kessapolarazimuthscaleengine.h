#ifndef KESSAPOLARAZIMUTHSCALEENGINE_H
#define KESSAPOLARAZIMUTHSCALEENGINE_H

#include "kessawidgets_export.h"

#include <qwt_scale_engine.h>

// Azimuth scale from 0, one unit past the last value, in steps of 25.
class KESSAWIDGETS_EXPORT KessaPolarAzimuthScaleEngine : public QwtLinearScaleEngine
{
public:
    KessaPolarAzimuthScaleEngine();
    ~KessaPolarAzimuthScaleEngine() override;

    void autoScale(int maxNumSteps, double &x1, double &x2, double &stepSize) const override;
    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;
};

#endif // KESSAPOLARAZIMUTHSCALEENGINE_H
