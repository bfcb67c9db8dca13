#include "kessafoldermount.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <kessanativefilename.h>

#include <fcntl.h>
#include <sys/stat.h>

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

// mountinfo writes a space, a tab, a newline and a backslash in a path as an
// octal escape ("\040").
QByteArray unescaped(const QByteArray &field)
{
    QByteArray text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        bool ok = false;
        const int code = field.at(i) == '\\' && i + 3 < field.size() ? field.mid(i + 1, 3).toInt(&ok, 8) : 0;
        if (ok) {
            text.append(char(code));
            i += 3;
        } else {
            text.append(field.at(i));
        }
    }
    return text;
}

// The mount's line: "36 35 98:0 /mnt1 /mnt/parent rw ..." (id, parent, device, root, mount point).
bool readMountInfo(qint64 id, QString *root, QString *point)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        bool ok = false;
        if (fields.size() > 4 && fields.at(0).toLongLong(&ok) == id && ok) {
            *root = KessaNativeFileName::decode(unescaped(fields.at(3)));
            *point = KessaNativeFileName::decode(unescaped(fields.at(4)));
            return true;
        }
    }
    return false;
}

bool exists(const QString &path)
{
    struct stat status;
    return ::stat(KessaNativeFileName::encode(path).constData(), &status) == 0;
}

} // namespace

KessaFolderMount KessaFolderMount::of(const QString &folder)
{
    // By the folder's own bytes: a name of no UTF-8, decoded by QFileInfo, is missing
    // (or another folder).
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
    if (id == now.id && point == now.point && root == now.root)
        return true;
    if (point.isEmpty() || isMounted())
        return false;
    return point == now.point && root == now.root;
}
