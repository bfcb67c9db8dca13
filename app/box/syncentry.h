#ifndef SYNCENTRY_H
#define SYNCENTRY_H

#include <QMetaType>
#include <QString>

// One measurement file of one machine folder, seen from the computer and the box.
// A path is empty when that side has no file of the name.
class SyncEntry
{
public:
    QString localPath;
    QString remotePath;

    // The name of the local file if it exists, else of the box file if that exists,
    // else "UNINITIALIZED", as shownName shows it; asks the file system at each call.
    QString getFileName() const;

    // A name as the user sees it: each byte of a name that is no UTF-8 (kept by
    // KessaNativeFileName) written "\xff", as udev writes such bytes.
    static QString shownName(const QString &name);
};
Q_DECLARE_METATYPE(SyncEntry)

#endif // SYNCENTRY_H
