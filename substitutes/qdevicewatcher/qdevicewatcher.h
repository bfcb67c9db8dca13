#ifndef QDEVICEWATCHER_H
#define QDEVICEWATCHER_H

#include "qdevicewatcher_global.h"
#include "qdevicewatcherdiff.h"

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// Watches the mounted volumes and signals each one that was mounted, changed or
// unmounted, with its mount point. On Linux it follows the mount table rather than raw
// devices, so a signal comes once a drive can be read.
class QDEVICEWATCHER_EXPORT QDeviceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit QDeviceWatcher(QObject *parent = nullptr);
    ~QDeviceWatcher() override;

    // Takes the current volumes as known and starts watching; false when it cannot.
    bool start();

Q_SIGNALS:
    void deviceAdded(const QString &device);
    void deviceChanged(const QString &device);
    void deviceRemoved(const QString &device);

private Q_SLOTS:
    void mountTableActivated();
    void rescan();

private:
    bool watchMountTable();
    void drainMountTable();
    static QList<QDeviceWatcherVolume> currentVolumes();

    QList<QDeviceWatcherVolume> m_volumes;
    int m_mountTableFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_pollTimer = nullptr;
};

#endif // QDEVICEWATCHER_H
