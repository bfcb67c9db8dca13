/*
 * Holds one process-wide object with facts taken at its creation, and static helpers for times,
 * folders and host names. Date-time texts are read as UTC, as local time or with a zone offset,
 * depending on how they end. Folder removal is a recursion: removeDirectory() clears the entries,
 * which calls it again for each subfolder, and then removes the emptied folder itself.
 */
#include "fncore.h"

#include "fnnetwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kUtcFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss.zzzZ");
const QString kLocalFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz");
const QString kOffsetFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
// Past this position a dash belongs to a zone offset, not to the date.
const int kLastDateDash = 15;
const int kOtherHostProductNr = 1111111;

// Seconds the local clock is ahead of UTC, from one clock reading: two readings
// can straddle a second and make the epoch round trip miss by one.
qint64 localOffsetSeconds()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

QFileInfoList directoryEntries(const QDir &dir)
{
    return dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::DirsFirst | QDir::Name);
}

bool removeEntry(const QFileInfo &entry)
{
    // isDir() is also true for a link to a folder: a link goes as a link, never followed.
    if (entry.isDir() && !entry.isSymLink()) {
        QDir sub(entry.absoluteFilePath());
        return FNCore::removeDirectory(sub);
    }
    return QFile::remove(entry.absoluteFilePath());
}

// Stops at the first failure; what was removed before stays removed.
bool removeEntries(const QFileInfoList &entries)
{
    for (const QFileInfo &entry : entries) {
        if (!removeEntry(entry))
            return false;
    }
    return true;
}

// Takes the offset off to reach UTC: 12:00:00+01:00 has sign -1 and gives 11:00, 12:00:00-0130 has
// sign 1 and gives 13:30.
QDateTime parseWithOffset(const QString &text)
{
    int start = text.indexOf(QLatin1Char('+'));
    int sign = -1;
    if (start < 0) {
        start = text.lastIndexOf(QLatin1Char('-'));
        sign = 1;
    }
    QDateTime result = QDateTime::fromString(text.left(start), kOffsetFormat);
    if (!result.isValid())
        return QDateTime();
    // Relabels the parsed clock time as UTC without shifting it. This comes before the offset is
    // applied, so that no daylight-saving change of the local zone can disturb the sum.
    result.setTimeSpec(Qt::UTC);
    return result.addSecs(qint64(sign) * FNCore::offsetMinutes(text.mid(start + 1)) * 60);
}

} // namespace

FNCore *FNCore::s_instance = nullptr;

FNCore::FNCore()
    : m_startUpTime(QDateTime::currentDateTimeUtc())
    , m_productNr(_getProductNr())
    , m_machineName(FNNetwork::getHostName())
{
}

// The first call fixes the start-up time, so it belongs early in the program. Creation takes no
// lock, and destroy() ends the life of the references the getters gave out.
FNCore *FNCore::instance()
{
    if (!s_instance)
        s_instance = new FNCore;
    return s_instance;
}

void FNCore::destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

const QDateTime &FNCore::getStartUpTime() const
{
    return m_startUpTime;
}

int FNCore::getProductNr() const
{
    return m_productNr;
}

const QString &FNCore::getMachineName() const
{
    return m_machineName;
}

QString FNCore::toDateTimeString(const QDateTime &dateTime)
{
    return dateTime.toString(dateTime.timeSpec() == Qt::UTC ? kUtcFormat : kLocalFormat);
}

QDateTime FNCore::fromDateTimeString(const QString &text)
{
    if (text.endsWith(QLatin1Char('Z'))) {
        QDateTime utc = QDateTime::fromString(text, kUtcFormat);
        if (utc.isValid()) {
            // The format matches Z as plain text, so the parsed time comes out as local and needs
            // the label UTC.
            utc.setTimeSpec(Qt::UTC);
            return utc;
        }
    }
    // The date's own dashes stand at positions 4 and 7, an offset's dash at 19, after the seconds.
    if (!text.contains(QLatin1Char('+')) && text.lastIndexOf(QLatin1Char('-')) <= kLastDateDash) {
        QDateTime local = QDateTime::fromString(text, kLocalFormat);
        if (local.isValid())
            local.setTimeSpec(Qt::LocalTime);
        return local;
    }
    return parseWithOffset(text);
}

// 0130 and 01:30 give 90, 01 gives 60; a text of another shape gives 0.
int FNCore::offsetMinutes(const QString &offset)
{
    if (offset.contains(QLatin1Char(':'))) {
        const QStringList parts = offset.split(QLatin1Char(':'));
        return parts.size() == 2 ? parts.at(0).toInt() * 60 + parts.at(1).toInt() : 0;
    }
    if (offset.size() == 4)
        return offset.leftRef(2).toInt() * 60 + offset.midRef(2).toInt();
    if (offset.size() == 2)
        return offset.toInt() * 60;
    return 0;
}

// Adds the offset valid now, not the one at dateTime: with +3600, epoch 1000 becomes 4600.
// convertFromLocalEpoch() takes it off again, which is exact while the offset stays the same.
quint32 FNCore::convertToLocalEpoch(const QDateTime &dateTime)
{
    return quint32(dateTime.toSecsSinceEpoch() + localOffsetSeconds());
}

QDateTime FNCore::convertFromLocalEpoch(unsigned int seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds) - localOffsetSeconds(), Qt::LocalTime);
}

bool FNCore::removeDirectory(QDir &dir)
{
    if (!dir.exists())
        return false;
    if (!removeEntries(directoryEntries(dir)))
        return false;
    return QDir().rmdir(dir.absolutePath());
}

// Keeps the folder itself; the result is false also when there was nothing to remove.
bool FNCore::removeDirectoryContents(QDir &dir)
{
    if (!dir.exists())
        return false;
    const QFileInfoList entries = directoryEntries(dir);
    return !entries.isEmpty() && removeEntries(entries);
}

int FNCore::_getProductNr()
{
    return productNrFromHostName(FNNetwork::getHostName());
}

// qd12a3 gives 123, as digits are collected from the whole name. A matching name without digits
// gives 0.
int FNCore::productNrFromHostName(const QString &hostName)
{
    const QString name = hostName.toLower();
    if (!name.startsWith(QLatin1String("qd")) && !name.startsWith(QLatin1String("ulmar")))
        return kOtherHostProductNr;
    QString digits;
    for (const QChar c : name) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return int(digits.toUInt());
}
