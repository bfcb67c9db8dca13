#ifndef KESSANATIVEFILENAME_H
#define KESSANATIVEFILENAME_H

#include "kessawidgets_export.h"

#include <QByteArray>
#include <QString>

// File names as the file system holds them. QFile::decodeName turns bytes that are
// no UTF-8 ("caf\xe9.tvr", written under Latin-1) into U+FFFD, and that name opens
// nothing. decode keeps each such byte as the lone surrogate U+DC80..U+DCFF instead,
// and encode gives the byte back, so the file is read and written under its own name.
// Every other name is QFile's.
class KESSAWIDGETS_EXPORT KessaNativeFileName
{
public:
    static QString decode(const QByteArray &name);
    static QByteArray encode(const QString &name);

    // What the link at path names, as it names it; empty for no link.
    static QString linkTarget(const QString &path);
    // Whether the path leads to a folder.
    static bool isFolder(const QString &path);
    // Makes the folder and its missing parents under their own bytes, where
    // QDir::mkpath would make a folder of the decoded name beside them. True when
    // the folder is there.
    static bool makePath(const QString &folder);
};

#endif // KESSANATIVEFILENAME_H
