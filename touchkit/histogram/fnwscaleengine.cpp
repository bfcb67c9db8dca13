/*
 * Divides an axis into steps and shifts the major ticks by a fixed offset. divideScale orders the
 * limits and settles the step, then buildTicks aligns the interval, gets the majors from
 * buildMajorTicks and derives the finer ticks from them. Ticks outside the requested interval are
 * dropped last.
 */
#include "fnwscaleengine.h"

#include <qwt_scale_div.h>

#include <cmath>

namespace {
// Caps the list when the step is tiny compared with the interval.
const int kMaxTicks = 10000;
}

FNWScaleEngine::FNWScaleEngine(double offset)
    : m_offset(offset)
{
}

FNWScaleEngine::~FNWScaleEngine() = default;

QwtScaleDiv FNWScaleEngine::divideScale(double x1, double x2, int maxMajorSteps,
                                        int maxMinorSteps, double stepSize) const
{
    const QwtInterval interval = QwtInterval(x1, x2).normalized();
    if (!interval.isValid() || interval.width() <= 0.0)
        return QwtScaleDiv();
    stepSize = std::fabs(stepSize);
    if (stepSize == 0.0)
        stepSize = divideInterval(interval.width(), qMax(maxMajorSteps, 1));
    QwtScaleDiv scaleDiv;
    if (stepSize != 0.0) {
        QList<double> ticks[QwtScaleDiv::NTickTypes];
        buildTicks(interval, stepSize, maxMinorSteps, ticks);
        scaleDiv = QwtScaleDiv(interval, ticks);
    }
    // The ticks were built on ordered limits, so a reversed axis gets its direction back here.
    if (x1 > x2)
        scaleDiv.invert();
    return scaleDiv;
}

void FNWScaleEngine::buildTicks(const QwtInterval &interval, double stepSize, int maxMinorSteps,
                                QList<double> ticks[QwtScaleDiv::NTickTypes]) const
{
    const QwtInterval bounds = align(interval, stepSize);
    ticks[QwtScaleDiv::MajorTick] = buildMajorTicks(bounds, stepSize);
    if (maxMinorSteps > 0) {
        // With majors at 0.5 to 4.5, step 1 and two minor steps, this adds medium ticks at 1, 2,
        // 3, 4 and 5.
        QwtLinearScaleEngine::buildMinorTicks(ticks[QwtScaleDiv::MajorTick], maxMinorSteps, stepSize,
                                              ticks[QwtScaleDiv::MinorTick],
                                              ticks[QwtScaleDiv::MediumTick]);
    }
    for (int i = 0; i < QwtScaleDiv::NTickTypes; ++i) {
        ticks[i] = strip(ticks[i], interval);
        for (double &tick : ticks[i]) {
            // Rounding noise around zero would otherwise show up in a label as a tiny or negative
            // value.
            if (std::fabs(tick) <= std::fabs(stepSize * 1.0e-6))
                tick = 0.0;
        }
    }
}

QList<double> FNWScaleEngine::buildMajorTicks(const QwtInterval &interval, double stepSize) const
{
    // The interval's maximum is the right border of the last column, not a tick.
    const int count = qMin(qRound(interval.width() / stepSize) + 1, kMaxTicks);
    QList<double> ticks;
    // For 0 to 5 with step 1 and offset 0.5, count is 6 and the loop gives 0.5, 1.5, 2.5, 3.5 and
    // 4.5.
    for (int i = 0; i < count - 1; ++i)
        ticks += interval.minValue() + m_offset + i * stepSize;
    return ticks;
}
