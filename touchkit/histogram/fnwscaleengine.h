#ifndef FNWSCALEENGINE_H
#define FNWSCALEENGINE_H

#include "qdfenwawidgets_export.h"

#include <qwt_scale_engine.h>

// Puts the labelled major ticks in the middle of the columns (offset 0.5 for
// columns of one unit), so that the medium ticks fall on the column borders.
class QD_FENWAWIDGETS_EXPORT FNWScaleEngine : public QwtLinearScaleEngine
{
public:
    explicit FNWScaleEngine(double offset);
    ~FNWScaleEngine() override;

    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;

protected:
    void buildTicks(const QwtInterval &interval, double stepSize, int maxMinorSteps,
                    QList<double> ticks[QwtScaleDiv::NTickTypes]) const;
    QList<double> buildMajorTicks(const QwtInterval &interval, double stepSize) const;

private:
    double m_offset;
};

#endif // FNWSCALEENGINE_H
