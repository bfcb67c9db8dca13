#ifndef QDEVICEWATCHERDIFF_H
#define QDEVICEWATCHERDIFF_H

#include "qdevicewatcher_global.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QStorageInfo;

// What the watcher compares of one mounted volume.
struct QDEVICEWATCHER_EXPORT QDeviceWatcherVolume
{
    QString rootPath;
    QByteArray device;
    QString label;

    static QDeviceWatcherVolume fromStorage(const QStorageInfo &storage);
    bool operator==(const QDeviceWatcherVolume &other) const;
};

// Root paths of the volumes that appeared, changed (device or label) or disappeared
// between two lists, each in the order of the list it was found in.
struct QDEVICEWATCHER_EXPORT QDeviceWatcherChanges
{
    QStringList added;
    QStringList changed;
    QStringList removed;

    bool isEmpty() const { return added.isEmpty() && changed.isEmpty() && removed.isEmpty(); }
};

// Volumes are matched by root path.
QDEVICEWATCHER_EXPORT QDeviceWatcherChanges qDeviceWatcherDiff(const QList<QDeviceWatcherVolume> &before,
                                                                const QList<QDeviceWatcherVolume> &after);

Q_DECLARE_METATYPE(QDeviceWatcherVolume)

#endif // QDEVICEWATCHERDIFF_H
