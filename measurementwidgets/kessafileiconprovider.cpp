/*
 * Sorts an entry into file, plain folder or other, sending the first two through the virtual type
 * overload.
 */
#include "kessafileiconprovider.h"

#include <QFileInfo>

KessaFileIconProvider::KessaFileIconProvider() = default;

KessaFileIconProvider::~KessaFileIconProvider() = default;

QIcon KessaFileIconProvider::icon(QFileIconProvider::IconType type) const
{
    return QFileIconProvider::icon(type);
}

QIcon KessaFileIconProvider::icon(const QFileInfo &info) const
{
    // Links to files count as files.
    if (info.isFile())
        return icon(QFileIconProvider::File);
    // isDir() follows links, so linked folders need the isSymLink() test to reach the base
    // provider.
    if (info.isDir() && !info.isRoot() && !info.isSymLink())
        return icon(QFileIconProvider::Folder);
    return QFileIconProvider::icon(info);
}
