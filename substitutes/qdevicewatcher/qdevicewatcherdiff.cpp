/*
 * Reduces each mounted volume to root path, device and label, and compares two lists of them by
 * looking up each root path of one list in the other.
 */
#include "qdevicewatcherdiff.h"

#include <QStorageInfo>

QDeviceWatcherVolume QDeviceWatcherVolume::fromStorage(const QStorageInfo &storage)
{
    return QDeviceWatcherVolume{storage.rootPath(), storage.device(), storage.name()};
}

bool QDeviceWatcherVolume::operator==(const QDeviceWatcherVolume &other) const
{
    return rootPath == other.rootPath && device == other.device && label == other.label;
}

namespace {

// The result points into the given list, so it must not outlive it; null means no match.
const QDeviceWatcherVolume *findByRoot(const QList<QDeviceWatcherVolume> &volumes, const QString &rootPath)
{
    for (const QDeviceWatcherVolume &volume : volumes) {
        if (volume.rootPath == rootPath)
            return &volume;
    }
    return nullptr;
}

} // namespace

QDeviceWatcherChanges qDeviceWatcherDiff(const QList<QDeviceWatcherVolume> &before,
                                         const QList<QDeviceWatcherVolume> &after)
{
    QDeviceWatcherChanges changes;
    // A new label at /mnt/a gives one changed entry; the same device moved to /mnt/b gives /mnt/b
    // as added and /mnt/a as removed.
    for (const QDeviceWatcherVolume &volume : after) {
        const QDeviceWatcherVolume *old = findByRoot(before, volume.rootPath);
        if (!old)
            changes.added.append(volume.rootPath);
        else if (!(*old == volume))
            changes.changed.append(volume.rootPath);
    }
    for (const QDeviceWatcherVolume &volume : before) {
        if (!findByRoot(after, volume.rootPath))
            changes.removed.append(volume.rootPath);
    }
    return changes;
}
