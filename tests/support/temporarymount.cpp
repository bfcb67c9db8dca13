#include "temporarymount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

TemporaryMount::TemporaryMount(const QString &folder, const QString &bindSource)
    : m_folder(folder)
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
    if (m_mounted && ::umount2(QFile::encodeName(m_folder).constData(), 0) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_mounted = false;
    return true;
}

bool keepOtherMountsOut()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Without this the namespace would still receive the mounts made beside it.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
