#ifndef KESSAPCDATETIME_H
#define KESSAPCDATETIME_H

#include <QDateTime>
#include <QLocale>
#include <QString>

// Measurement dates as the views and the reports show them, in the language the program
// runs in (not the system's), so one report or one window never mixes two formats.
class KessaPCDateTime
{
public:
    // The locale of the program's language; the language manager sets it when it
    // installs a translation. Until then, English. Setting it makes it Qt's default
    // too, without group separators, so that the widgets, the chart's scales and
    // every view write numbers with the language's decimal mark, not the desktop's.
    static QLocale locale();
    static void setLocale(const QLocale &locale);

    // The locale's long form, as the Info tab shows a measurement's date.
    static QString longText(const QDateTime &dateTime);
    // The locale's short date with the time to the second: the plot list, summary,
    // legend and the reports' tables.
    static QString shortText(const QDateTime &dateTime);
    static QString shortFormat();
};

#endif // KESSAPCDATETIME_H
