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
    // else "UNINITIALIZED"; asks the file system at each call.
    QString getFileName() const;
};
Q_DECLARE_METATYPE(SyncEntry)

#endif // SYNCENTRY_H
