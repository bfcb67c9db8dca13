/*
 * Screens out half-typed numbers, then leaves the parsing to kessaReadNumber.
 */
#include "kessaaxistext.h"

#include "kessanumbertext.h"

#include <kessapcdatetime.h>

bool kessaReadAxisNumber(const QString &text, double *value)
{
    const QString trimmed = text.trimmed();
    const QString decimalPoint = KessaPCDateTime::locale().decimalPoint();
    // Returning here leaves *value unwritten, so "12." keeps the caller's number.
    if (trimmed.endsWith(QLatin1Char('.')) || trimmed.endsWith(decimalPoint) || trimmed.endsWith(QLatin1Char('-')))
        return false;
    return kessaReadNumber(text, value);
}
