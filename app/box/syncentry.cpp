#include "syncentry.h"

#include <QFileInfo>

QString SyncEntry::getFileName() const
{
    const QFileInfo local(localPath);
    if (!localPath.isEmpty() && local.exists())
        return local.fileName();
    const QFileInfo remote(remotePath);
    if (!remotePath.isEmpty() && remote.exists())
        return remote.fileName();
    return QStringLiteral("UNINITIALIZED");
}
