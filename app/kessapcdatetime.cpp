#include "kessapcdatetime.h"

namespace {

QLocale &programLocale()
{
    static QLocale s_locale(QLocale::English, QLocale::UnitedKingdom);
    return s_locale;
}

// The short time forms of most locales stop at minutes; two measurements of one
// machine are often recorded within the same minute.
QString withSeconds(QString timeFormat)
{
    if (timeFormat.contains(QLatin1String("ss")))
        return timeFormat;
    const int minutes = timeFormat.indexOf(QLatin1String("mm"));
    if (minutes < 0)
        return timeFormat + QLatin1String(":ss");
    return timeFormat.insert(minutes + 2, QLatin1String(":ss"));
}

} // namespace

QLocale KessaPCDateTime::locale()
{
    return programLocale();
}

void KessaPCDateTime::setLocale(const QLocale &locale)
{
    programLocale() = locale;
}

QString KessaPCDateTime::longText(const QDateTime &dateTime)
{
    return programLocale().toString(dateTime, QLocale::LongFormat);
}

QString KessaPCDateTime::shortText(const QDateTime &dateTime)
{
    return programLocale().toString(dateTime, shortFormat());
}

QString KessaPCDateTime::shortFormat()
{
    const QLocale &l = programLocale();
    return l.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + withSeconds(l.timeFormat(QLocale::ShortFormat));
}
