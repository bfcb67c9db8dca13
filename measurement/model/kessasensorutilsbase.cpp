/*
 * Converts between sensor counts and micrometres with a gain and an offset held per object, and
 * between pulses and millimetres with a fixed pulse length. The conversions compute in double and
 * round at the end through roundToInt, which saturates at the int limits; results that stand for
 * an absolute count are also clamped to 0 .. 4095. setCalibrationData stores its values unchecked,
 * so convertsSamples is the way to learn whether they are usable.
 */
#include "kessasensorutilsbase.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

const double DefaultGain = 0.495;
const double DefaultOffset = -0.336;
const int AdcOffset = 2048;
const int AdcMin = 0;
const int AdcMax = 4095;

// qRound (halves toward positive infinity), made safe for values that do not
// fit an int: a zero gain divides to infinity, which must not become UB.
int roundToInt(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return qRound(d);
}

int clampToAdc(double d)
{
    if (std::isnan(d))
        return AdcMin;
    // Infinity first saturates to the largest int and then ends at 4095, so the order of the two
    // steps matters.
    return qBound(AdcMin, roundToInt(d), AdcMax);
}

} // namespace

KessaSensorUtilsBase::KessaSensorUtilsBase()
    : m_gain(DefaultGain)
    , m_offset(DefaultOffset)
{
}

void KessaSensorUtilsBase::resetCalibrationDefaults()
{
    m_gain = DefaultGain;
    m_offset = DefaultOffset;
}

void KessaSensorUtilsBase::getCalibrationDefaults(double &ax, double &b)
{
    ax = DefaultGain;
    b = DefaultOffset;
}

void KessaSensorUtilsBase::setCalibrationData(double ax, double b)
{
    m_gain = ax;
    m_offset = b;
}

void KessaSensorUtilsBase::getCalibrationData(double &ax, double &b) const
{
    ax = m_gain;
    b = m_offset;
}

bool KessaSensorUtilsBase::convertsSamples() const
{
    // The farthest count lies 2048 from the middle: with the defaults the reach is 2048 * 0.495 +
    // 0.336 = 1014.096.
    const double reach = double(AdcOffset) * std::fabs(m_gain) + std::fabs(m_offset);
    return std::isfinite(m_gain) && std::isfinite(m_offset) && m_gain != 0.0 && std::isfinite(1.0 / m_gain)
        && reach < double(std::numeric_limits<int>::max());
}

int KessaSensorUtilsBase::adc2um(int adc) const
{
    // With the defaults, count 4095 gives 2047 * 0.495 - 0.336 = 1012.929, rounded to 1013.
    return roundToInt((double(adc) - AdcOffset) * m_gain + m_offset);
}

int KessaSensorUtilsBase::adc2um_shape(int adc) const
{
    // Leaves out the offset, so the middle count 2048 gives exactly 0.
    return roundToInt((double(adc) - AdcOffset) * m_gain);
}

int KessaSensorUtilsBase::adcDelta2um(int delta) const
{
    return roundToInt(double(delta) * m_gain);
}

int KessaSensorUtilsBase::um2adc(int um) const
{
    return clampToAdc((double(um) - m_offset) / m_gain + AdcOffset);
}

int KessaSensorUtilsBase::um2adc_shape(int um) const
{
    return clampToAdc(double(um) / m_gain + AdcOffset);
}

int KessaSensorUtilsBase::umDelta2adc(int delta) const
{
    // A difference may be negative, so it is not clamped to the count range.
    return roundToInt(double(delta) / m_gain);
}

int KessaSensorUtilsBase::getAdcOffset()
{
    return AdcOffset;
}

int KessaSensorUtilsBase::mm2pulses(double mm)
{
    return roundToInt(mm / segmentSize());
}

double KessaSensorUtilsBase::pulses2mm(unsigned int pulses)
{
    return double(pulses) * segmentSize();
}

double KessaSensorUtilsBase::pulses2mm_precise(double pulses)
{
    return pulses * segmentSize();
}
