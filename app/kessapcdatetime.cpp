#include "kessapcdatetime.h"

#include <QRegularExpression>

namespace {

QLocale &programLocale()
{
    static QLocale s_locale(QLocale::English, QLocale::UnitedKingdom);
    return s_locale;
}

// The short time forms of most locales stop at minutes; two measurements of one
// machine are often recorded within the same minute. The seconds follow the minutes
// with the locale's own separator ("13.02.03" in Finnish).
QString withSeconds(QString timeFormat)
{
    if (timeFormat.contains(QLatin1String("ss")))
        return timeFormat;
    const int minutes = timeFormat.indexOf(QLatin1String("mm"));
    if (minutes < 0)
        return timeFormat + QLatin1String(":ss");
    QChar separator = minutes > 0 ? timeFormat.at(minutes - 1) : QChar();
    // A quote would open a literal; a space or a letter reads badly between numbers.
    if (!separator.isPunct() || separator == QLatin1Char('\''))
        separator = QLatin1Char(':');
    return timeFormat.insert(minutes + 2, QString(separator) + QLatin1String("ss"));
}

// Short date forms of some locales ("dd.MM.yy", "M/d/yy") give the year in two digits,
// which leaves a list of measurements over decades ambiguous.
QString withFullYear(QString dateFormat)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return dateFormat.replace(shortYear, QStringLiteral("yyyy"));
}

} // namespace

QLocale KessaPCDateTime::locale()
{
    return programLocale();
}

void KessaPCDateTime::setLocale(const QLocale &locale)
{
    programLocale() = locale;
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
}

QString KessaPCDateTime::longText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return programLocale().toString(dateTime, QLocale::LongFormat);
}

QString KessaPCDateTime::shortText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return programLocale().toString(dateTime, shortFormat());
}

QString KessaPCDateTime::shortFormat()
{
    const QLocale &l = programLocale();
    return withFullYear(l.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
           + withSeconds(l.timeFormat(QLocale::ShortFormat));
}
