/*
 * Compares the year of the system date with the year in which this source was compiled. Only years
 * count, so a January date passes in a library built in March of the same year.
 */
#include "fnrtcmanager.h"

#include <QString>

FNRTCManager::FNRTCManager(QObject *parent)
    : QObject(parent)
{
}

bool FNRTCManager::isValid()
{
    return isValidAt(buildDate(), QDate::currentDate());
}

void FNRTCManager::set(const QDate &date, const QTime &time)
{
    Q_UNUSED(date)
    Q_UNUSED(time)
}

bool FNRTCManager::save()
{
    return true;
}

bool FNRTCManager::isValidAt(const QString &buildDate, const QDate &today)
{
    bool ok = false;
    const int buildYear = buildDate.right(4).toInt(&ok);
    // A text that does not end in a number gives no year to compare with, so the date is accepted.
    if (!ok)
        return true;
    return today.year() >= buildYear;
}

QString FNRTCManager::buildDate()
{
    return QStringLiteral(__DATE__);
}
