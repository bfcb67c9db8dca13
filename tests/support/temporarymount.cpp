/*
 * Mounts file systems for tests through the Linux mount calls: a tmpfs, a bind mount, or an ext4
 * image behind a loop device. unmount() makes a plain unmount, which fails while something is in
 * use, whereas the destructors detach the mount lazily as a last cleanup. For an image the order
 * is make the file, attach it, mount it, and on the way out unmount before the loop device is
 * freed.
 */
#include "temporarymount.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

TemporaryMount::TemporaryMount(const QString &folder, const QString &bindSource)
    : m_folder(folder)
    , m_bind(!bindSource.isEmpty())
{
    if (bindSource.isEmpty()) {
        m_mounted = ::mount("kessa-test", QFile::encodeName(folder).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=4m,mode=0700") == 0;
    } else {
        m_mounted = ::mount(QFile::encodeName(bindSource).constData(), QFile::encodeName(folder).constData(),
                            nullptr, MS_BIND, nullptr) == 0;
    }
    if (!m_mounted)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

TemporaryMount::~TemporaryMount()
{
    // Detached, so that a test that failed with a file still open leaves no mount.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool TemporaryMount::unmount()
{
    // On failure, such as EBUSY while a file is open, m_mounted stays true and the destructor
    // still detaches the mount.
    if (m_mounted && ::umount2(QFile::encodeName(m_folder).constData(), 0) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_mounted = false;
    return true;
}

bool TemporaryMount::remountReadOnly()
{
    // For a bind mount, MS_BIND limits the change to this one mount; without it the request would
    // go to the whole file system, which the source folder shares.
    if (m_mounted
        && ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY | (m_bind ? MS_BIND : 0), nullptr)
               == 0)
        return true;
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

TemporaryLoopImage::TemporaryLoopImage(const QString &imagePath, const QString &uuid)
    : m_image(imagePath)
{
    // Root's PATH has the sbin folders; another's may not.
    QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4"));
    if (mkfs.isEmpty())
        mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (mkfs.isEmpty()) {
        m_error = QStringLiteral("no mkfs.ext4 (e2fsprogs)");
        return;
    }
    QFile image(imagePath);
    // WriteOnly empties a file already there; resize() then gives it 8388608 bytes, and mkfs fits
    // the file system to that size.
    if (!image.open(QIODevice::WriteOnly) || !image.resize(8 * 1024 * 1024)) {
        m_error = image.errorString();
        return;
    }
    image.close();
    QProcess process;
    // -F goes ahead although the target is a plain file and not a block device; -U sets the UUID.
    process.start(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-U"), uuid, imagePath});
    m_made = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
             && process.exitCode() == 0;
    if (!m_made)
        m_error = QStringLiteral("mkfs.ext4 failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
}

TemporaryLoopImage::~TemporaryLoopImage()
{
    if (isMounted()) {
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        // Detached: the device frees itself once the last user lets go.
        ::ioctl(m_loopFd, LOOP_CLR_FD, 0);
        ::close(m_loopFd);
    }
}

bool TemporaryLoopImage::fail(const QString &what)
{
    // Reads errno, so call it straight after the failed system call and before any close(). It
    // returns false so that callers can return its result directly.
    m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool TemporaryLoopImage::mount(const QString &folder, const QString &loopDevice)
{
    if (!m_made || isMounted())
        return false;
    // Still set after unmount(), so loopDevice() can be handed to the next image.
    m_loopDevice = loopDevice;
    if (m_loopDevice.isEmpty()) {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int number = control < 0 ? -1 : ::ioctl(control, LOOP_CTL_GET_FREE);
        if (control >= 0)
            ::close(control);
        if (number < 0)
            return fail(QStringLiteral("no free loop device"));
        m_loopDevice = QStringLiteral("/dev/loop%1").arg(number);
    }
    const int loop = ::open(QFile::encodeName(m_loopDevice).constData(), O_RDWR | O_CLOEXEC);
    if (loop < 0)
        return fail(QStringLiteral("cannot open ") + m_loopDevice);
    const int image = ::open(QFile::encodeName(m_image).constData(), O_RDWR | O_CLOEXEC);
    // Once attached, the loop device keeps its own hold on the image file, so this descriptor can
    // be closed below.
    if (image < 0 || ::ioctl(loop, LOOP_SET_FD, image) != 0) {
        fail(QStringLiteral("cannot attach the image to ") + m_loopDevice);
        if (image >= 0)
            ::close(image);
        ::close(loop);
        return false;
    }
    ::close(image);
    if (::mount(QFile::encodeName(m_loopDevice).constData(), QFile::encodeName(folder).constData(), "ext4",
                MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr)
        != 0) {
        fail(QStringLiteral("cannot mount ") + m_loopDevice);
        ::ioctl(loop, LOOP_CLR_FD, 0);
        ::close(loop);
        return false;
    }
    m_folder = folder;
    // Makes isMounted() true, hence set only after the mount worked; LOOP_CLR_FD needs the
    // descriptor again later.
    m_loopFd = loop;
    return true;
}

bool TemporaryLoopImage::unmount()
{
    if (!isMounted())
        return true;
    if (::umount2(QFile::encodeName(m_folder).constData(), 0) != 0)
        return fail(QStringLiteral("cannot unmount ") + m_folder);
    // The file system may hold the device a moment longer after the unmount.
    bool cleared = false;
    // Up to 100 tries 20 ms apart make about 2 seconds; an error other than EBUSY ends the wait at
    // once.
    for (int attempt = 0; attempt < 100 && !cleared; ++attempt) {
        cleared = ::ioctl(m_loopFd, LOOP_CLR_FD, 0) == 0;
        if (!cleared && errno != EBUSY)
            break;
        if (!cleared)
            QThread::msleep(20);
    }
    // close() may overwrite errno, and fail() below is to report the reason of the ioctl.
    const int reason = errno;
    ::close(m_loopFd);
    // The file system is unmounted even if freeing the device failed, so isMounted() is false from
    // here.
    m_loopFd = -1;
    errno = reason;
    return cleared || fail(QStringLiteral("cannot free ") + m_loopDevice);
}

bool keepOtherMountsOut()
{
    // Moves the calling thread, and threads or processes it starts later follow, so call this
    // before other threads exist.
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Without this the namespace would still receive the mounts made beside it.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
