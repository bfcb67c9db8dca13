/*
 * Replaces an interval that meets the stored range with that range before Qwt's own autoscaling
 * chooses the steps.
 */
#include "kessalinearscaleengine.h"

KessaLinearScaleEngine::KessaLinearScaleEngine(double lower, double upper)
    : m_lower(lower)
    , m_upper(upper)
    , m_rangeUpper(upper)
    , m_rangeLower(lower)
{
}

KessaLinearScaleEngine::~KessaLinearScaleEngine() = default;

void KessaLinearScaleEngine::autoScale(int maxNumSteps, double &x1, double &x2,
                                       double &stepSize) const
{
    // Touching counts as meeting: with a range of 0 to 10, data from 10 to 12 gets 0 to 10.
    const bool outside = x2 < m_lower || x1 > m_upper;
    if (!outside) {
        x1 = m_rangeLower;
        x2 = m_rangeUpper;
    }
    QwtLinearScaleEngine::autoScale(maxNumSteps, x1, x2, stepSize);
}
