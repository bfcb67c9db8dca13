#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

// Runs body in a child process in which no file may grow beyond limit bytes
// (writes past it fail with EFBIG instead of raising a signal) and returns the
// child's exit code, or -1 when it did not exit normally.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            _exit(100);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Checks that a write that fails midway keeps the old file: write() runs in a
// child under a file-size limit and returns 0 when it reported the failure the
// way it should. Afterwards path must hold its old bytes and its folder nothing
// it did not hold before (no temporary file). Returns what went wrong, or an
// empty string.
inline QString failedWriteKeepsFile(const QString &path, rlim_t limit, const std::function<int()> &write)
{
    QFile before(path);
    if (!before.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1 before the write").arg(path);
    const QByteArray oldBytes = before.readAll();
    before.close();
    const QDir folder = QFileInfo(path).absoluteDir();
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList oldEntries = folder.entryList(all, QDir::Name);

    const int result = runWithFileSizeLimit(limit, write);
    if (result != 0)
        return QStringLiteral("the limited write gave %1, not a reported failure").arg(result);

    QFile after(path);
    if (!after.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 is gone after the failed write").arg(path);
    if (after.readAll() != oldBytes)
        return QStringLiteral("%1 changed in the failed write").arg(path);
    const QStringList newEntries = folder.entryList(all, QDir::Name);
    if (newEntries != oldEntries)
        return QStringLiteral("the folder holds %1 after the failed write, %2 before")
            .arg(newEntries.join(QLatin1Char(' ')), oldEntries.join(QLatin1Char(' ')));
    return QString();
}

#endif // FILESIZELIMIT_H
