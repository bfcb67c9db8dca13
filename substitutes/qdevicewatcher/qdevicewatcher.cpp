/*
 * Keeps the last known volume list and, on each wake-up, lists the mounted volumes again and
 * signals the differences. start() takes the first list, then settles on one wake-up source: a
 * notifier on the Linux mount table or, where that is not available, a one-second timer. Both lead
 * to rescan(), which compares the lists and emits the signals.
 */
#include "qdevicewatcher.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcDeviceWatcher, "kessa.qdevicewatcher")

namespace {
const int kPollIntervalMs = 1000;
const char kMountTable[] = "/proc/self/mountinfo";
}

QDeviceWatcher::QDeviceWatcher(QObject *parent)
    : QObject(parent)
{
}

QDeviceWatcher::~QDeviceWatcher()
{
#ifdef Q_OS_LINUX
    if (m_mountTableFd >= 0)
        ::close(m_mountTableFd);
#endif
}

bool QDeviceWatcher::start()
{
    // A repeated call keeps the running watch and its known list.
    if (m_notifier || m_pollTimer)
        return true;
    // Volumes mounted before the start become the baseline and are not signalled as added.
    m_volumes = currentVolumes();
    if (watchMountTable())
        return true;
    // Without a pollable mount table, compare the volume list every second.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(kPollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &QDeviceWatcher::rescan);
    m_pollTimer->start();
    return true;
}

bool QDeviceWatcher::watchMountTable()
{
#ifdef Q_OS_LINUX
    m_mountTableFd = ::open(kMountTable, O_RDONLY | O_CLOEXEC);
    if (m_mountTableFd < 0) {
        qCDebug(lcDeviceWatcher) << "cannot open" << kMountTable << "- polling instead";
        return false;
    }
    drainMountTable();
    // The kernel marks the mount table with an exceptional condition whenever it changes.
    m_notifier = new QSocketNotifier(m_mountTableFd, QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QDeviceWatcher::mountTableActivated);
    return true;
#else
    return false;
#endif
}

// Reading the table to its end acknowledges the change, else the notifier fires again at once.
void QDeviceWatcher::drainMountTable()
{
#ifdef Q_OS_LINUX
    // The content is thrown away; seeking back to the start lets each call read the table through
    // again.
    char buffer[4096];
    ::lseek(m_mountTableFd, 0, SEEK_SET);
    while (::read(m_mountTableFd, buffer, sizeof buffer) > 0) {
    }
#endif
}

void QDeviceWatcher::mountTableActivated()
{
    // Drained before the rescan: a mount that happens while the volumes are listed marks the table
    // again and brings another call.
    drainMountTable();
    rescan();
}

void QDeviceWatcher::rescan()
{
    const QList<QDeviceWatcherVolume> volumes = currentVolumes();
    const QDeviceWatcherChanges changes = qDeviceWatcherDiff(m_volumes, volumes);
    // Stored before the signals go out, so if a slot runs an event loop and rescan() is entered
    // again, the same changes are not reported twice.
    m_volumes = volumes;
    for (const QString &root : changes.added)
        Q_EMIT deviceAdded(root);
    for (const QString &root : changes.changed)
        Q_EMIT deviceChanged(root);
    for (const QString &root : changes.removed)
        Q_EMIT deviceRemoved(root);
}

QList<QDeviceWatcherVolume> QDeviceWatcher::currentVolumes()
{
    QList<QDeviceWatcherVolume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes())
        volumes.append(QDeviceWatcherVolume::fromStorage(storage));
    return volumes;
}
