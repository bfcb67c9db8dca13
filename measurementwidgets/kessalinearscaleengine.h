#ifndef KESSALINEARSCALEENGINE_H
#define KESSALINEARSCALEENGINE_H

#include "kessawidgets_export.h"

#include <qwt_scale_engine.h>

// A linear scale engine with a range of its own: an interval that meets the range
// is scaled to the range; one wholly outside it is scaled as it is.
class KESSAWIDGETS_EXPORT KessaLinearScaleEngine : public QwtLinearScaleEngine
{
public:
    KessaLinearScaleEngine(double lower, double upper);
    ~KessaLinearScaleEngine() override;

    void autoScale(int maxNumSteps, double &x1, double &x2, double &stepSize) const override;

private:
    double m_lower;
    double m_upper;
    // The ends handed on for an interval that meets the range, upper end first.
    double m_rangeUpper;
    double m_rangeLower;
};

#endif // KESSALINEARSCALEENGINE_H
