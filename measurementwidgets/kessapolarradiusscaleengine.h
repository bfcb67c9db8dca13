#ifndef KESSAPOLARRADIUSSCALEENGINE_H
#define KESSAPOLARRADIUSSCALEENGINE_H

#include "kessawidgets_export.h"

#include <qwt_scale_engine.h>

// Radius scale of the polar measurement plot: the scale always starts at the pole,
// and its ticks are the scale circles placed around the zero circle of the curves
// (the radius offset), one step apart.
class KESSAWIDGETS_EXPORT KessaPolarRadiusScaleEngine : public QwtLinearScaleEngine
{
public:
    KessaPolarRadiusScaleEngine();
    KessaPolarRadiusScaleEngine(double scaleLineStep, double radiusOffset, int numScaleLines,
                                double lowerMargin, double upperMargin);
    ~KessaPolarRadiusScaleEngine() override;

    void setRadiusOffset(double radiusOffset);

    void setNumScaleLines(int numScaleLines);
    int getNumScaleLines() const;

    // Also makes the upper margin one step, so that the outermost circle fits.
    void setScaleLineStep(double step);

    void autoScale(int maxNumSteps, double &x1, double &x2, double &stepSize) const override;
    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;

private:
    double m_scaleLineStep;
    double m_radiusOffset;
    int m_numScaleLines;
};

#endif // KESSAPOLARRADIUSSCALEENGINE_H
