#include "kessaaxistext.h"

#include <cmath>

bool kessaReadAxisNumber(const QString &text, double *value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('-')))
        return false;
    *value = number;
    return true;
}
