#ifndef KESSAFOLDERMOUNT_H
#define KESSAFOLDERMOUNT_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The mount a folder lies on: its mount id, and its mount point and root as
// /proc/self/mountinfo names them. A drive removed, or a bind mount undone,
// leaves a folder below it missing and its mount point a plain folder of the
// mount beneath, on the same device for a bind mount: only the mount tells the
// drive's folder from the computer's own disk. Another drive mounted at the
// same point, though, may even get the same device number and mount id: where
// the file system names itself, its identity tells the two apart.
struct KessaFolderMount
{
    qint64 id = -1; // -1: unknown (no folder at all, or a system without mount ids)
    QString point;
    QString root; // the folder of its file system mounted there ("/" but for a bind mount)
    // The file system's own identity, empty where the system gives none (see identityOf).
    QByteArray identity;

    // The mount of the folder or, while it is missing, of its nearest existing parent.
    static KessaFolderMount of(const QString &folder);
    // The identity of the file system that holds the existing path: "uuid:" and the
    // name of the link in uuidLinks (udev's /dev/disk/by-uuid) that leads to its
    // device, or else "fsid:" and statfs' f_fsid where the file system derives that
    // from its UUID (ext2/3/4, xfs, btrfs; FAT and tmpfs derive it from the device
    // number, which another drive may get too). Empty where neither is there.
    static QByteArray identityOf(const QString &path, const QString &uuidLinks);
    static QByteArray identityOf(const QString &path);

    bool isKnown() const { return id >= 0; }
    // Whether now, a mount found now, is still this one: the same mount while this
    // one is mounted, and once it is gone one mounted again at its mount point from
    // the same root (a drive mounted again where it was is the same drive to the user);
    // where this one's identity is known, only with that identity.
    bool isSame(const KessaFolderMount &now) const;
    // Whether this mount is still mounted at its mount point.
    bool isMounted() const;

    // The reason a write into folder fails once its drive is gone, translated.
    static QString unavailableText(const QString &folder);

    // The root and mount point of the mount with this id in a text of
    // /proc/self/mountinfo's form; false when no line names it.
    static bool parseMountInfo(const QByteArray &mountInfo, qint64 id, QString *root, QString *point);
    static QByteArray unescapedMountField(const QByteArray &field);
};

#endif // KESSAFOLDERMOUNT_H
