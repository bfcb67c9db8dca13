/*
 * Converts between numbers and text in the program's locale; reading falls back to the C locale.
 */
#include "kessanumbertext.h"

#include <kessapcdatetime.h>

#include <QLocale>

#include <cmath>

namespace {

// The locale is taken by value, so the stricter option stays in this copy and isGrouped() can
// still parse leniently with the caller's.
bool readWith(QLocale locale, const QString &text, double *value)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

bool isGrouped(const QLocale &locale, const QString &text)
{
    bool ok = false;
    locale.toDouble(text, &ok);
    return ok;
}

} // namespace

bool kessaReadNumber(const QString &text, double *value)
{
    const QLocale program = KessaPCDateTime::locale();
    if (readWith(program, text, value))
        return true;
    // Taken with its group separators, it is a number of the program's language.
    if (isGrouped(program, text))
        return false;
    return readWith(QLocale::c(), text, value);
}

QString kessaNumberText(double value, char format, int precision)
{
    QLocale program = KessaPCDateTime::locale();
    program.setNumberOptions(QLocale::OmitGroupSeparator);
    return program.toString(value, format, precision);
}
