#include "fnapplicationwatchdogworker.h"

#include "fncorelogging_p.h"

#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarkerFile = QStringLiteral("we.gotit");

} // namespace

FNApplicationWatchdogWorker::FNApplicationWatchdogWorker(const QString &runFilePath, QMutex *mutex,
                                                         int checkInterval)
    : m_checkTimer(new QTimer(this))
    , m_runFilePath(runFilePath)
    , m_mutex(mutex)
{
    connect(m_checkTimer, &QTimer::timeout, this, &FNApplicationWatchdogWorker::slotCheckWatchdog);
    m_checkTimer->start(checkInterval);
}

void FNApplicationWatchdogWorker::slotCheckWatchdog()
{
    QMutexLocker locker(m_mutex);
    if (QFile::exists(m_runFilePath)) {
        const QString backup = m_runFilePath + QStringLiteral(".bak");
        QFile::remove(backup);
        QFile::rename(m_runFilePath, backup);
        m_missCount = 0;
        return;
    }
    if (++m_missCount <= kMaxMisses)
        return;
    // Never through a planted link, and never blocked by a planted FIFO or device:
    // the working folder may be shared. O_TRUNC only empties a regular file.
    const int fd = ::open(QFile::encodeName(kMarkerFile).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat status;
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
            static_cast<void>(::ftruncate(fd, 0));
        else
            qCDebug(lcCore) << "Watchdog marker is no regular file:" << kMarkerFile;
        ::close(fd);
    }
    qCDebug(lcCore) << "Missed Watchdog trigger";
    // The C library's exit, so that the process's exit handlers still run.
    std::exit(1);
}
