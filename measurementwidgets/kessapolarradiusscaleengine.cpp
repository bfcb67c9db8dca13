/*
 * Works out a radial scale in two stages: autoScale() sets the interval, and divideScale() picks
 * the circles that lie in it. Both ignore the caller's step hints and use the stored step, offset
 * and line count. The setters only store numbers, so a change shows once the scale is worked out
 * again.
 */
#include "kessapolarradiusscaleengine.h"

#include <qwt_interval.h>
#include <qwt_scale_div.h>

namespace {
// The search for scale circles goes at most this many steps to either side.
const int kMaxStepsPerSide = 24;
}

KessaPolarRadiusScaleEngine::KessaPolarRadiusScaleEngine()
    : KessaPolarRadiusScaleEngine(10.0, 0.0, 3, 0.0, 50.0)
{
}

KessaPolarRadiusScaleEngine::KessaPolarRadiusScaleEngine(double scaleLineStep, double radiusOffset,
                                                         int numScaleLines, double lowerMargin,
                                                         double upperMargin)
    : m_scaleLineStep(scaleLineStep)
    , m_radiusOffset(radiusOffset)
    , m_numScaleLines(numScaleLines)
{
    setMargins(lowerMargin, upperMargin);
}

KessaPolarRadiusScaleEngine::~KessaPolarRadiusScaleEngine() = default;

void KessaPolarRadiusScaleEngine::setRadiusOffset(double radiusOffset)
{
    m_radiusOffset = radiusOffset;
}

void KessaPolarRadiusScaleEngine::setNumScaleLines(int numScaleLines)
{
    m_numScaleLines = numScaleLines;
}

int KessaPolarRadiusScaleEngine::getNumScaleLines() const
{
    return m_numScaleLines;
}

void KessaPolarRadiusScaleEngine::setScaleLineStep(double step)
{
    m_scaleLineStep = step;
    // The lower margin drops to 0 as well, so divideScale() then accepts ticks from x1 itself.
    setMargins(0.0, step);
}

void KessaPolarRadiusScaleEngine::autoScale(int maxNumSteps, double &x1, double &x2,
                                            double &stepSize) const
{
    Q_UNUSED(maxNumSteps)
    Q_UNUSED(stepSize)
    x1 = 0.0;
    // With the default upper margin of 50, a largest value of 100 gives the interval 0 to 150.
    x2 = x2 + upperMargin();
}

QwtScaleDiv KessaPolarRadiusScaleEngine::divideScale(double x1, double x2, int maxMajorSteps,
                                                     int maxMinorSteps, double stepSize) const
{
    Q_UNUSED(maxMajorSteps)
    Q_UNUSED(maxMinorSteps)
    Q_UNUSED(stepSize)

    const double lowest = x1 + lowerMargin();
    QList<double> majorTicks;

    // Candidates from the zero circle outwards, alternating outside and inside.
    for (int n = 0; n <= 2 * kMaxStepsPerSide && majorTicks.size() < m_numScaleLines; ++n) {
        // n = 0, 1, 2, 3, 4 gives i = 0, 1, -1, 2, -2. With step 10, offset 30, three lines and x2
        // = 35, the candidates 40 and 50 are passed over without using up a line, and the ticks
        // are 30, 20, 10.
        const int i = (n % 2 == 1) ? (n + 1) / 2 : -(n / 2);
        const double v = i * m_scaleLineStep + m_radiusOffset;
        if (lowest <= v && v <= x2)
            majorTicks.append(v);
    }

    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MajorTick] = majorTicks;
    return QwtScaleDiv(QwtInterval(x1, x2).normalized(), ticks);
}
