#ifndef FNUPDATEMANAGER_H
#define FNUPDATEMANAGER_H

#include "qdfenwacore_export.h"

#include <QDir>
#include <QObject>
#include <QString>

// Looks for update files in a folder by a file-name filter and reads the outcome
// of the last installation from the status file that the platform's updater leaves.
class QD_FENWACORE_EXPORT FNUpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit FNUpdateManager(const QString &nameFilter, QObject *parent = nullptr);

    void setPath(const QString &path);
    QString getPath() const;
    // The updater's status file, "/etc/updater.result" unless set.
    void setStatusFilePath(const QString &path);
    QString getStatusFilePath() const;

    bool checkForUpdate();
    bool updateInstalled();
    int updateStatus() const;
    void updateStatusReset();

public Q_SLOTS:
    void slotCheckAutoUpdate();
    void slotStartUpdate();

Q_SIGNALS:
    void sigUpdateFound();

private:
    QDir m_updateDir;
    QString m_statusFilePath;
    int m_updateStatus = 0;
};

#endif // FNUPDATEMANAGER_H
