/*
 * Finds the name to show for a file held on either side, asking the file system first for the
 * local path and then for the box path.
 */
#include "syncentry.h"

#include <kessanativefilename.h>

#include <QFileInfo>

#include <sys/stat.h>

namespace {

bool exists(const QString &path)
{
    struct stat info;
    // lstat does not follow links, so a dangling link still counts as existing.
    return !path.isEmpty() && ::lstat(KessaNativeFileName::encode(path).constData(), &info) == 0;
}

} // namespace

QString SyncEntry::getFileName() const
{
    if (exists(localPath))
        return shownName(QFileInfo(localPath).fileName());
    if (exists(remotePath))
        return shownName(QFileInfo(remotePath).fileName());
    return QStringLiteral("UNINITIALIZED");
}

QString SyncEntry::shownName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (int at = 0; at < name.size(); ++at) {
        // A low surrogate after a high one belongs to a pair and stays; a lone 0xDCE9 becomes
        // "\xe9".
        const ushort c = name.at(at).unicode();
        // A lone low surrogate: a byte kept from a name that is no UTF-8.
        if (c >= 0xDC80 && c <= 0xDCFF && (at == 0 || !name.at(at - 1).isHighSurrogate()))
            shown += QStringLiteral("\\x") + QString::number(c - 0xDC00, 16).rightJustified(2, QLatin1Char('0'));
        else
            shown += name.at(at);
    }
    return shown;
}
