#ifndef VOLUMEINFO_H
#define VOLUMEINFO_H

#include "volumeinfo_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The mounted volumes of the system and their labels. Tests replace both with a
// list of (root, label) pairs; the override is read from any thread.
class VOLUMEINFO_EXPORT VolumeInfo
{
public:
    // Root paths of the mounted, ready volumes in the system's order.
    static QStringList drives();
    // The label of the volume at root; empty when it has none or it cannot be read.
    static QString label(const QString &root);
    // Whether a mounted, ready volume has its root at root now; the folder a volume
    // was mounted on is a plain folder once it is gone.
    static bool isMounted(const QString &root);

    // A label as udev writes it into a device name, "\xHH" escapes decoded.
    static QString decodeLabel(const QString &name);

    static void setTestVolumes(const QList<QPair<QString, QString>> &volumes);
    static void clearTestVolumes();

private:
    VolumeInfo() = delete;
};

#endif // VOLUMEINFO_H
