#include "kessafilestamp.h"

#include <kessanativefilename.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

KessaFileStamp KessaFileStamp::of(const QString &path)
{
    KessaFileStamp stamp;
    const QByteArray name = KessaNativeFileName::encode(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0) {
        stamp.kind = errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Unreadable;
        return stamp;
    }
    stamp.link = S_ISLNK(status.st_mode);
    // As for QDir::Files, a link counts as the file it leads to.
    if (stamp.link && ::stat(name.constData(), &status) != 0) {
        stamp.kind = Kind::Other;
        return stamp;
    }
    stamp.kind = S_ISREG(status.st_mode) ? Kind::Regular : S_ISFIFO(status.st_mode) ? Kind::Fifo : Kind::Other;
    if (stamp.kind != Kind::Regular)
        return stamp;
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = nanoseconds(status.st_mtim);
    stamp.changedNs = nanoseconds(status.st_ctim);
    stamp.inode = quint64(status.st_ino);
    return stamp;
}

// Whole seconds as QFileInfo::lastModified().toSecsSinceEpoch() gives them,
// without going through local time: that costs more than the stat itself.
qint64 KessaFileStamp::modifiedSeconds() const
{
    return modifiedNs / 1000000 / 1000;
}
