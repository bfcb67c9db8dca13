#include "fnapplicationwatchdog.h"

#include "fnapplicationwatchdogworker.h"
#include "fncorelogging_p.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The runtime folder belongs to the user alone: in the shared temporary folder
// another user could plant a link under the predictable name.
QString runFilePathFor(const QString &name)
{
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return runtime.absoluteFilePath(name + QStringLiteral(".run"));
}

// Creates or empties the file; never through a link.
bool touchRunFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

FNApplicationWatchdog::FNApplicationWatchdog(const QString &name, int triggerInterval, int checkInterval)
    : m_runFilePath(runFilePathFor(name))
    , m_thread(new QThread(this))
    , m_triggerTimer(new QTimer(this))
    , m_mutex(new QMutex)
    , m_worker(new FNApplicationWatchdogWorker(m_runFilePath, m_mutex.get(), checkInterval))
{
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_triggerTimer, &QTimer::timeout, this, &FNApplicationWatchdog::slotTriggerWatchdog);
    m_triggerTimer->start(triggerInterval);
    slotTriggerWatchdog();
}

FNApplicationWatchdog::~FNApplicationWatchdog()
{
    // The worker may hold the mutex: end its thread in order rather than killing
    // it, so the worker is deleted on its own thread before the mutex goes.
    if (!m_thread->isRunning())
        m_thread->start();
    // Queued behind what is already posted to the worker (its timer's registration).
    QThread *thread = m_thread;
    QMetaObject::invokeMethod(m_worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
}

void FNApplicationWatchdog::start()
{
    m_thread->start(QThread::TimeCriticalPriority);
}

QString FNApplicationWatchdog::getRunFilePath() const
{
    return m_runFilePath;
}

void FNApplicationWatchdog::slotTriggerWatchdog()
{
    QMutexLocker locker(m_mutex.get());
    if (!touchRunFile(m_runFilePath))
        qCDebug(lcCore) << "FATAL: unable to create watchdog file:" << m_runFilePath;
}
