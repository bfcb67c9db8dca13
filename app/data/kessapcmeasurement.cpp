#include "kessapcmeasurement.h"

#include "kessameasurementfilename.h"

#include <kessapclog.h>

#include <QDir>
#include <QFileInfo>

#include <kessabardata.h>
#include <kessafailurereason.h>
#include <kessanativefilename.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Differences of bar values near the 32-bit limits do not fit an item's value:
// computed in 64 bits, they are stored at the largest value an item holds.
int clampedValue(qint64 value)
{
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// Fails where to already names something, as QFile::rename does. Where the file
// system cannot refuse that itself (EINVAL: no RENAME_NOREPLACE), it is looked
// at first.
bool renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat status;
    if (::lstat(to.constData(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

KessaPCMeasurement::KessaPCMeasurement(QObject *parent)
    : QObject(parent)
    , m_statisticsBars(barsFingerprint())
{
}

KessaPCMeasurement::KessaPCMeasurement(const KessaMeasurement &measurement)
    : QObject(nullptr)
    , KessaMeasurement(measurement)
    , m_statisticsBars(barsFingerprint())
{
}

KessaPCMeasurement::~KessaPCMeasurement() = default;

int KessaPCMeasurement::barCount() const
{
    return getBarData()->data.size();
}

int KessaPCMeasurement::barValue(int index) const
{
    return getBarData()->data.at(index).value;
}

// Without bars the items start again from empty ones: results of bars that are gone
// would be shown and saved as this measurement's.
void KessaPCMeasurement::updateStatistics()
{
    updateMeasuredNrBars();
    updateTir();
    updateMbtb();
    updateLowpoint();
    m_statisticsBars = barsFingerprint();
}

void KessaPCMeasurement::updateStatisticsOfChangedBars()
{
    if (barsFingerprint() != m_statisticsBars)
        updateStatistics();
}

// FNV-1a, by words, over what the items are made of: the kinds of details held and
// every bar's value. Details of neither kind that become slip-ring details
// get the results of their bars.
quint64 KessaPCMeasurement::barsFingerprint() const
{
    // A word at a time: every file read takes one, and its bars are many.
    quint64 hash = 14695981039346656037ULL;
    const auto add = [&hash](quint32 word) {
        hash ^= word;
        hash *= 1099511628211ULL;
    };
    add((hasCommutatorDetails ? 1u : 0u) | (hasSlipRingDetails ? 2u : 0u));
    const QSharedPointer<KessaBarData> bars = getBarData();
    add(quint32(bars->data.size()));
    for (const auto &bar : bars->data)
        add(quint32(bar.value));
    return hash;
}

void KessaPCMeasurement::updateMeasuredNrBars()
{
    commutatorDetails.measuredNrBars = static_cast<unsigned int>(barCount());
}

void KessaPCMeasurement::updateTir()
{
    const int hi = getMaxBarIndex();
    const int lo = getMinBarIndex();
    KessaInfoItem &item = hasCommutatorDetails ? commutatorDetails.tirItem : slipRingDetails.tirItem;
    if (hasCommutatorDetails) {
        item.position = static_cast<unsigned int>(qMin(hi, lo));
        item.reserved = qMax(hi, lo);
        item.length = static_cast<unsigned int>(std::abs(hi - lo) + 1);
    } else {
        KessaSlipRingDetails::placeOnSegments(item, static_cast<unsigned int>(qMin(hi, lo)),
                                              static_cast<unsigned int>(qMax(hi, lo)));
        item.reserved = static_cast<int>(item.position + item.length - 1);
    }
    item.value = barCount() < 1 ? 0 : clampedValue(qint64(barValue(hi)) - barValue(lo));
    if (!hasCommutatorDetails)
        hasSlipRingDetails = true;
}

void KessaPCMeasurement::updateMbtb()
{
    if (!hasCommutatorDetails)
        return;
    const int i = getMbtbIndex();
    const int j = i + 1 < barCount() ? i + 1 : 0;
    KessaInfoItem &item = commutatorDetails.mbtbItem;
    item.position = static_cast<unsigned int>(i);
    item.length = 2;
    // The pair of the last and the first bar ends one past the list, as the box stores it.
    item.reserved = i + 1;
    item.value = barCount() < 1 ? 0 : clampedValue(std::llabs(qint64(barValue(i)) - barValue(j)));
}

void KessaPCMeasurement::updateLowpoint()
{
    if (hasCommutatorDetails)
        return;
    const int lo = getMinBarIndex();
    KessaInfoItem &item = slipRingDetails.lowPointItem;
    KessaSlipRingDetails::placeOnSegments(item, static_cast<unsigned int>(lo), static_cast<unsigned int>(lo));
    item.reserved = static_cast<int>(item.position + item.length - 1);
    item.value = barCount() < 1 ? 0 : barValue(lo);
    hasSlipRingDetails = true;
}

int KessaPCMeasurement::getMaxBarIndex() const
{
    int best = 0;
    int highest = INT_MIN;
    for (int i = 0; i < barCount(); ++i) {
        if (barValue(i) > highest) {
            highest = barValue(i);
            best = i;
        }
    }
    return best;
}

int KessaPCMeasurement::getMinBarIndex() const
{
    int best = 0;
    int lowest = INT_MAX;
    for (int i = 0; i < barCount(); ++i) {
        if (barValue(i) < lowest) {
            lowest = barValue(i);
            best = i;
        }
    }
    return best;
}

int KessaPCMeasurement::getMbtbIndex() const
{
    const int n = barCount();
    int best = 0;
    long long largest = -1;
    for (int i = 0; i < n; ++i) {
        const long long d = std::llabs(static_cast<long long>(barValue(i)) - barValue((i + 1) % n));
        if (d > largest) {
            largest = d;
            best = i;
        }
    }
    return best;
}

// By the file's own bytes: through QFile a name of no UTF-8 is decoded into
// another one, which may name another file. The drive is looked at before: after
// it went away the path leads to the mount point's folder on the computer's own
// disk, or to another drive mounted there.
bool KessaPCMeasurement::removeFile(QString *error)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!isOnItsDrive(folder)) {
        if (error)
            *error = KessaFolderMount::unavailableText(QDir::cleanPath(folder));
        return false;
    }
    if (::unlink(KessaNativeFileName::encode(filePath).constData()) == 0)
        return true;
    const int reason = errno;
    // Gone already, by another program's hand, from a folder still there on its
    // drive: what the user asked for holds.
    if (reason == ENOENT && KessaNativeFileName::isFolder(folder) && isOnItsDrive(folder)) {
        qCDebug(lcPc) << filePath << "was removed already";
        return true;
    }
    const QString text =
        reason == ENOENT ? KessaFolderMount::unavailableText(QDir::cleanPath(folder)) : KessaFailureReason::of(reason);
    qCDebug(lcPc) << "removing" << filePath << "failed:" << text;
    if (error)
        *error = text;
    return false;
}

bool KessaPCMeasurement::isOnItsDrive(const QString &folder) const
{
    return !folderMount.isKnown() || folderMount.isSame(KessaFolderMount::of(folder));
}

void KessaPCMeasurement::rename(const QString &newName)
{
    const QString name = KessaMeasurementFileName::withExtension(newName);
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return;
    const QString newPath = filePath.left(slash + 1) + name;
    if (!KessaMeasurementFileName::isAcceptable(newName)) {
        qCDebug(lcPc) << "ERROR: renaming failed: " << QStringLiteral("Invalid file name");
        return;
    }
    // The rename sets the file's change time: an unchanged file is stamped again,
    // so that the program's own rename is not taken for another program's change.
    const bool wasCurrent = fileStamp.isKnown() && !changedOnDisk();
    if (!renameNoReplace(KessaNativeFileName::encode(filePath), KessaNativeFileName::encode(newPath))) {
        qCDebug(lcPc) << "ERROR: renaming failed: " << KessaFailureReason::of(errno);
        return;
    }
    fileName = name;
    filePath = newPath;
    if (wasCurrent)
        recordFileStamp();
    Q_EMIT changed();
}

void KessaPCMeasurement::recordFileStamp()
{
    fileStamp = KessaFileStamp::of(filePath);
}

// A file never stamped, or gone, has nothing on disk to be overwritten unseen.
bool KessaPCMeasurement::changedOnDisk() const
{
    if (!fileStamp.isKnown())
        return false;
    // Gone, it is written again; anything else there now (a link that was not
    // there, a FIFO, what cannot be looked at) is no file this program read.
    const KessaFileStamp now = KessaFileStamp::of(filePath);
    return now.kind != KessaFileStamp::Kind::Missing && now != fileStamp;
}
