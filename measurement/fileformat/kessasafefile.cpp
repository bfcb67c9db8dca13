#include "kessasafefile.h"

#include "kessafailurereason.h"
#include "kessanativefilename.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed-length names: the target's own name may already use all 255 bytes.
const char kTemporaryPrefix[] = ".kessa-save-";
const int kRandomCharacters = 6;
const int kNameAttempts = 100;
// As the kernel's own limit on the links of one path.
const int kMaxLinks = 40;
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

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Where a chain of links at path ends, by the links' own bytes (a name of no
// UTF-8 among them, decoded, would name another file); path itself when it is
// no link.
QByteArray linkEnd(QByteArray path)
{
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof(target));
        if (length < 0)
            return path;
        const QByteArray next(target, int(length));
        path = next.startsWith('/') ? next : folderOf(path) + '/' + next;
    }
    return path;
}

// Like QSaveFile, a folder or a file the user may not write is not replaced.
// keepMode tells whether an existing file's mode is to be kept: a link or a FIFO
// replaced itself gives none (a link's 0777 would make the file everyone's).
bool mayReplace(const QByteArray &target, KessaSafeFile::Links links, bool &keepMode, mode_t &mode)
{
    struct stat old;
    const bool follow = links == KessaSafeFile::Links::Follow;
    if ((follow ? ::stat(target.constData(), &old) : ::lstat(target.constData(), &old)) != 0) {
        keepMode = false;
        return errno == ENOENT;
    }
    if (S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    keepMode = S_ISREG(old.st_mode);
    mode = old.st_mode & 07777;
    return !keepMode || ::access(target.constData(), W_OK) == 0;
}

// A file system that keeps no modes (FAT through FUSE says ENOSYS, others
// EOPNOTSUPP or EPERM) cannot keep the old file's either: the save goes on, as
// cp and mv do there.
bool copyMode(int fd, mode_t mode)
{
    if (::fchmod(fd, mode) == 0)
        return true;
    return errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM;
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

KessaSafeFile::Result KessaSafeFile::replace(const QString &path, const QByteArray &bytes, QString *errorString,
                                             Links links)
{
    const QByteArray given = KessaNativeFileName::encode(path);
    const QByteArray target = links == Links::Follow ? linkEnd(given) : given;
    const QByteArray folder = folderOf(target);

    bool keepMode = false;
    mode_t mode = 0;
    if (!mayReplace(target, links, keepMode, mode))
        return fail(Result::CreateFailed, errorString);
    QByteArray temporary;
    bool named = false;
    Descriptor file(openTemporary(folder, temporary, named));
    if (file.fd() < 0)
        return fail(Result::CreateFailed, errorString);

    bool ok = writeAll(file.fd(), bytes) && (!keepMode || copyMode(file.fd(), mode)) && ::fdatasync(file.fd()) == 0;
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
