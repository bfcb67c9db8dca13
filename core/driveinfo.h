#ifndef DRIVEINFO_H
#define DRIVEINFO_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QString>

// Free and total space of the drive volume that holds a path.
class QD_FENWACORE_EXPORT DriveInfo : public QObject
{
    Q_OBJECT

public:
    explicit DriveInfo(QObject *parent = nullptr);

    // All free bytes (not reduced by a per-user quota); 0 when the query fails.
    static qint64 availableDiskSpace(const QString &path);
    // The size of the volume in bytes; 0 when the query fails.
    static qint64 totalDiskSpace(const QString &path);

    void setDriveVolume(const QString &path);

public Q_SLOTS:
    void update();

Q_SIGNALS:
    void sigDriveInfo(qint64 freeSpace, qint64 totalSpace);

private:
    QString m_volume;
};

#endif // DRIVEINFO_H
