/*
 * Formats power values, maps a flow to an arrow speed and builds the version texts, all without
 * stored state.
 */
#include "fnwutils.h"

#include <QtMath>

const double FNWUtils::c_kW = 1000.0;

namespace {
enum Speed { kStopped = 0, kSlow = 1, kMedium = 2, kFast = 3 };
}

QString FNWUtils::getDescription()
{
    return QStringLiteral("FNW Graphical Components, %1 %2")
        .arg(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
}

QString FNWUtils::getVersion()
{
    return QStringLiteral("%1.%2.%3").arg(2).arg(1).arg(1);
}

QString FNWUtils::wattToString(double watt, bool kilo)
{
    // Drops the sign; %L1 then applies the default locale's separators.
    const double value = qAbs(watt);
    if (kilo)
        return QStringLiteral("%L1 kW").arg(value / c_kW, 0, 'f', 1);
    return QStringLiteral("%L1 W").arg(value, 0, 'f', 0);
}

QString FNWUtils::wattToStringAutoScale(double watt)
{
    // Decided on the signed value: negative flows are always shown in watts.
    return wattToString(watt, watt >= c_kW);
}

int FNWUtils::calculateSpeed(double max, double value)
{
    // Avoids a division by zero: without a reference, a nonzero value gets medium speed.
    if (max == 0.0)
        return value != 0.0 ? kMedium : kStopped;
    // Both magnitudes count, not signs: max 2000 and value -500 give 25 %, so slow. Shares above
    // 100 % stay fast.
    const double percent = qAbs(value) * 100.0 / qAbs(max);
    if (percent <= 0.5)
        return kStopped;
    if (percent <= 33.3)
        return kSlow;
    if (percent <= 66.6)
        return kMedium;
    return kFast;
}
