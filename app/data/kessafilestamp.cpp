#include "kessafilestamp.h"

#include <kessanativefilename.h>

#include <sys/stat.h>

KessaFileStamp KessaFileStamp::of(const QString &path)
{
    KessaFileStamp stamp;
    struct stat status;
    if (::stat(KessaNativeFileName::encode(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.inode = quint64(status.st_ino);
    return stamp;
}

// Whole seconds as QFileInfo::lastModified().toSecsSinceEpoch() gives them,
// without going through local time: that costs more than the stat itself.
qint64 KessaFileStamp::modifiedSeconds() const
{
    return modifiedNs / 1000000 / 1000;
}
