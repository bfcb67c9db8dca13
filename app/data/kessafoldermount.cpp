#include "kessafoldermount.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <kessanativefilename.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace {

// -1 where the system does not say (a kernel before 5.8).
qint64 mountIdOf(const QString &path)
{
    struct statx status;
    if (::statx(AT_FDCWD, KessaNativeFileName::encode(path).constData(), AT_STATX_SYNC_AS_STAT, STATX_MNT_ID,
                &status) != 0
        || !(status.stx_mask & STATX_MNT_ID))
        return -1;
    return qint64(status.stx_mnt_id);
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// A mount id as the kernel writes it: decimal digits only.
bool isMountId(const QByteArray &field, qint64 id)
{
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    return field.toLongLong(&ok) == id && ok;
}

bool readMountInfo(qint64 id, QString *root, QString *point)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return KessaFolderMount::parseMountInfo(file.readAll(), id, root, point);
}

} // namespace

// mountinfo writes a space, a tab, a newline and a backslash in a path as a
// backslash and three octal digits ("\040"); anything else stands for itself.
QByteArray KessaFolderMount::unescapedMountField(const QByteArray &field)
{
    QByteArray text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size() && field.at(i + 1) >= '0' && field.at(i + 1) <= '3'
            && isOctalDigit(field.at(i + 2)) && isOctalDigit(field.at(i + 3))) {
            text.append(char((field.at(i + 1) - '0') * 64 + (field.at(i + 2) - '0') * 8 + (field.at(i + 3) - '0')));
            i += 3;
        } else {
            text.append(field.at(i));
        }
    }
    return text;
}

// The mount's line: "36 35 98:0 /mnt1 /mnt/parent rw ..." (id, parent, device, root, mount point).
bool KessaFolderMount::parseMountInfo(const QByteArray &mountInfo, qint64 id, QString *root, QString *point)
{
    const QList<QByteArray> lines = mountInfo.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && isMountId(fields.at(0), id)) {
            *root = KessaNativeFileName::decode(unescapedMountField(fields.at(3)));
            *point = KessaNativeFileName::decode(unescapedMountField(fields.at(4)));
            return true;
        }
    }
    return false;
}

namespace {

// The file systems whose f_fsid comes from their UUID (ext2, ext3 and ext4 share
// one magic number).
bool fsidIsOwnIdentity(__fsword_t type)
{
    constexpr __fsword_t kExt4 = 0xEF53;
    constexpr __fsword_t kXfs = 0x58465342;
    constexpr __fsword_t kBtrfs = 0x9123683E;
    return type == kExt4 || type == kXfs || type == kBtrfs;
}

QByteArray uuidLinkTo(dev_t device, const QString &uuidLinks)
{
    DIR *folder = ::opendir(QFile::encodeName(uuidLinks).constData());
    if (!folder)
        return {};
    QByteArray found;
    const QByteArray prefix = QFile::encodeName(uuidLinks) + '/';
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat target;
        if (::stat((prefix + name).constData(), &target) == 0 && S_ISBLK(target.st_mode)
            && target.st_rdev == device) {
            found = name;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace

QByteArray KessaFolderMount::identityOf(const QString &path, const QString &uuidLinks)
{
    const QByteArray native = KessaNativeFileName::encode(path);
    struct stat status;
    if (path.isEmpty() || ::stat(native.constData(), &status) != 0)
        return {};
    const QByteArray uuid = uuidLinkTo(status.st_dev, uuidLinks);
    if (!uuid.isEmpty())
        return "uuid:" + uuid;
    struct statfs system;
    if (::statfs(native.constData(), &system) != 0 || !fsidIsOwnIdentity(system.f_type))
        return {};
    const int *fsid = reinterpret_cast<const int *>(&system.f_fsid);
    if (fsid[0] == 0 && fsid[1] == 0)
        return {};
    return "fsid:" + QByteArray::number(uint(fsid[0]), 16) + ':' + QByteArray::number(uint(fsid[1]), 16);
}

QByteArray KessaFolderMount::identityOf(const QString &path)
{
    return identityOf(path, QStringLiteral("/dev/disk/by-uuid"));
}

namespace {

// By the path's own bytes: a name of no UTF-8, decoded by QFileInfo, is missing
// (or another folder).
bool exists(const QString &path)
{
    struct stat status;
    return ::stat(KessaNativeFileName::encode(path).constData(), &status) == 0;
}

} // namespace

KessaFolderMount KessaFolderMount::of(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return {};
        path = parent;
    }
    KessaFolderMount mount;
    mount.id = mountIdOf(path);
    if (mount.isKnown())
        readMountInfo(mount.id, &mount.root, &mount.point);
    mount.identity = identityOf(path);
    return mount;
}

bool KessaFolderMount::isMounted() const
{
    QString nowRoot;
    QString nowPoint;
    return isKnown() && readMountInfo(id, &nowRoot, &nowPoint) && nowPoint == point && nowRoot == root;
}

// A mount id is given again once its mount is gone, so an id alone is the same
// mount only together with its place.
bool KessaFolderMount::isSame(const KessaFolderMount &now) const
{
    if (!isKnown() || !now.isKnown())
        return false;
    if (!identity.isEmpty() && now.identity != identity)
        return false;
    if (id == now.id && point == now.point && root == now.root)
        return true;
    if (point.isEmpty() || isMounted())
        return false;
    return point == now.point && root == now.root;
}

QString KessaFolderMount::unavailableText(const QString &folder)
{
    return QCoreApplication::translate("KessaMeasurementSaver",
                                       "the folder %1 is no longer available (the drive may have been removed)")
        .arg(QDir::toNativeSeparators(folder));
}
