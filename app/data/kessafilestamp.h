#ifndef KESSAFILESTAMP_H
#define KESSAFILESTAMP_H

#include <QString>
#include <QtGlobal>

// A file's size, modification and change times and inode: what tells a file that
// another program rewrote or replaced from the one read or written here. The
// change time is the one no program can set back (a rewrite followed by touch -r
// keeps size and mtime). One lstat, and a stat more for a link.
struct KessaFileStamp
{
    // What the path held when it was stamped.
    enum class Kind : quint8 {
        NotLooked,
        Missing,    // no such file (or no such folder on the way)
        Regular,    // a plain file, or a link to one
        Fifo,       // or a link to one
        Other,      // a device, socket or folder, or a link to one or to nothing
        Unreadable  // the stat failed for another reason than absence
    };

    qint64 size = -1; // -1 unless Regular
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    Kind kind = Kind::NotLooked;
    bool link = false; // the path is a symbolic link; the rest is of the file it leads to

    static KessaFileStamp of(const QString &path);

    bool isKnown() const { return kind == Kind::Regular; }
    qint64 modifiedSeconds() const;
    bool operator==(const KessaFileStamp &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs
               && inode == other.inode && kind == other.kind && link == other.link;
    }
    bool operator!=(const KessaFileStamp &other) const { return !(*this == other); }
};

#endif // KESSAFILESTAMP_H
