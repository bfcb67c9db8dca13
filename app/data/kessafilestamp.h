#ifndef KESSAFILESTAMP_H
#define KESSAFILESTAMP_H

#include <QString>
#include <QtGlobal>

// A file's size, modification time and inode: what tells a file that another
// program rewrote or replaced from the one read or written here. One stat.
struct KessaFileStamp
{
    qint64 size = -1; // -1: no such file, not a plain file, or not looked at
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    static KessaFileStamp of(const QString &path);

    bool isKnown() const { return size >= 0; }
    qint64 modifiedSeconds() const;
    bool operator==(const KessaFileStamp &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && inode == other.inode;
    }
    bool operator!=(const KessaFileStamp &other) const { return !(*this == other); }
};

#endif // KESSAFILESTAMP_H
