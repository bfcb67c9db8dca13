/*
 * Reports the free and total bytes of a volume, by direct call or, through update(), as a signal
 * for the path set before. Both queries look the volume up afresh and turn a failure into 0.
 */
#include "driveinfo.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace {

// A path that does not exist stands for a drive without a medium.
QStorageInfo volumeOf(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QStorageInfo();
    return QStorageInfo(path);
}

// QStorageInfo gives -1 for an invalid volume, which becomes 0 here.
qint64 validBytes(const QStorageInfo &volume, qint64 bytes)
{
    return volume.isValid() && volume.isReady() && bytes > 0 ? bytes : 0;
}

} // namespace

DriveInfo::DriveInfo(QObject *parent)
    : QObject(parent)
{
}

qint64 DriveInfo::availableDiskSpace(const QString &path)
{
    const QStorageInfo volume = volumeOf(path);
    return validBytes(volume, volume.bytesFree());
}

qint64 DriveInfo::totalDiskSpace(const QString &path)
{
    const QStorageInfo volume = volumeOf(path);
    return validBytes(volume, volume.bytesTotal());
}

void DriveInfo::setDriveVolume(const QString &path)
{
    m_volume = path;
}

// Without a path set, both values are 0.
void DriveInfo::update()
{
    Q_EMIT sigDriveInfo(availableDiskSpace(m_volume), totalDiskSpace(m_volume));
}
