#ifndef KESSACOORDINATETEXT_P_H
#define KESSACOORDINATETEXT_P_H

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

// Coordinates as the tracker and the marker statistics write them, in the
// default locale (the program's language) and without group separators.

inline QString kessaCoordinateNumber(double value, int decimalPlaces)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimalPlaces);
}

// With 0 places the value is truncated toward zero (12.9 -> 12, -0.7 -> 0).
inline QString kessaXText(double x, int decimalPlaces)
{
    if (decimalPlaces == 0) {
        const double whole = std::trunc(x);
        if (std::isfinite(whole) && std::fabs(whole) < 9.0e18)
            return kessaCoordinateNumber(whole, 0);
        return kessaCoordinateNumber(x, 0);
    }
    return kessaCoordinateNumber(x, decimalPlaces);
}

inline QString kessaYText(double y, int decimalPlaces)
{
    return kessaCoordinateNumber(y, decimalPlaces);
}

#endif // KESSACOORDINATETEXT_P_H
