#ifndef KESSACOORDINATETEXT_P_H
#define KESSACOORDINATETEXT_P_H

#include <QString>

#include <cmath>
#include <limits>

// Coordinates as the tracker and the marker statistics write them.

// With 0 places the value is truncated toward zero (12.9 -> 12, -0.7 -> 0).
inline QString kessaXText(double x, int decimalPlaces)
{
    if (decimalPlaces == 0) {
        const double whole = std::trunc(x);
        if (std::isfinite(whole) && std::fabs(whole) < 9.0e18)
            return QString::number(static_cast<qlonglong>(whole));
        return QString::number(x, 'f', 0);
    }
    return QString::number(x, 'f', decimalPlaces);
}

inline QString kessaYText(double y, int decimalPlaces)
{
    return QString::number(y, 'f', decimalPlaces);
}

#endif // KESSACOORDINATETEXT_P_H
