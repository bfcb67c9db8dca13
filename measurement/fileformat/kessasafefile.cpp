#include "kessasafefile.h"

#include "kessafailurereason.h"
#include "kessanativefilename.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed-length names: the target's own name may already use all 255 bytes.
const char kTemporaryPrefix[] = ".kessa-save-";
const int kRandomCharacters = 6;
const int kNameAttempts = 100;
// A new file gets the usual mode less the umask; open() applies it, which
// reading the umask could not do safely beside other threads.
const mode_t kNewFileMode = 0666;

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { release(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd() const { return m_fd; }
    bool release()
    {
        const bool ok = m_fd < 0 || ::close(m_fd) == 0;
        m_fd = -1;
        return ok;
    }

private:
    int m_fd;
};

// The reason in the program's words: it is shown to the user.
KessaSafeFile::Result fail(KessaSafeFile::Result result, QString *errorString)
{
    if (errorString)
        *errorString = KessaFailureReason::of(errno);
    return result;
}

QByteArray temporaryName(const QByteArray &folder)
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + '/' + kTemporaryPrefix;
    for (int i = 0; i < kRandomCharacters; ++i)
        name += kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
    return name;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= size_t(n);
    }
    return true;
}

// Like QSaveFile, a folder or a file the user may not write is not replaced.
// keepMode tells whether an existing file's mode is to be kept.
bool mayReplace(const QByteArray &target, bool &keepMode, mode_t &mode)
{
    struct stat old;
    keepMode = ::stat(target.constData(), &old) == 0;
    if (!keepMode)
        return errno == ENOENT;
    if (S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    mode = old.st_mode & 07777;
    return ::access(target.constData(), W_OK) == 0;
}

// An unnamed file in the folder, where the file system has them: nothing is
// left behind if the save stops half-way. Otherwise a named one (named tells).
int openTemporary(const QByteArray &folder, QByteArray &temporary, bool &named)
{
    named = false;
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
#endif
    named = true;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = temporaryName(folder);
        const int namedFd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kNewFileMode);
        if (namedFd >= 0 || errno != EEXIST)
            return namedFd;
    }
    return -1;
}

// Gives the unnamed file a free temporary name beside the target.
bool linkUnnamed(int fd, const QByteArray &folder, QByteArray &temporary)
{
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = temporaryName(folder);
        if (::linkat(AT_FDCWD, procPath.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// The rename is a change of the folder: synced, the new file keeps its name through
// a power cut. Best effort, as some file systems refuse to sync a folder.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

KessaSafeFile::Result KessaSafeFile::replace(const QString &path, const QByteArray &bytes, QString *errorString)
{
    // A link is followed, so that the file it names gets the new contents.
    const QFileInfo info(path);
    const QString resolved = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray target = KessaNativeFileName::encode(resolved);
    const QByteArray folder = KessaNativeFileName::encode(QFileInfo(resolved).absolutePath());

    bool keepMode = false;
    mode_t mode = 0;
    if (!mayReplace(target, keepMode, mode))
        return fail(Result::CreateFailed, errorString);
    QByteArray temporary;
    bool named = false;
    Descriptor file(openTemporary(folder, temporary, named));
    if (file.fd() < 0)
        return fail(Result::CreateFailed, errorString);

    bool ok = writeAll(file.fd(), bytes) && (!keepMode || ::fchmod(file.fd(), mode) == 0)
              && ::fdatasync(file.fd()) == 0;
    if (ok && !named)
        named = ok = linkUnnamed(file.fd(), folder, temporary);
    ok = file.release() && ok;
    if (ok && ::rename(temporary.constData(), target.constData()) == 0) {
        syncFolder(folder);
        return Result::Saved;
    }
    const int reason = errno;
    if (named)
        ::unlink(temporary.constData());
    errno = reason;
    return fail(Result::WriteFailed, errorString);
}
