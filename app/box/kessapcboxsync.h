#ifndef KESSAPCBOXSYNC_H
#define KESSAPCBOXSYNC_H

#include "kessaboxdriveinfo.h"
#include "machineentry.h"
#include "syncdirection.h"
#include "syncentry.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class KessaPCBoxSyncWorker;
class QThread;

// The application's link to the box: finds its volume, has the file lists built and
// files copied or deleted by one worker per request on a thread of its own, and turns
// each worker's answer into a signal of its own on the owner's thread.
class KessaPCBoxSync : public QObject
{
    Q_OBJECT

public:
    KessaPCBoxSync();
    ~KessaPCBoxSync() override;

    KessaBoxDriveInfo getBoxDriveInfo() const { return m_boxDriveInfo; }
    QHash<QString,QList<SyncEntry> > getSyncListDownload() const { return m_syncListDownload; }
    QHash<QString,QList<SyncEntry> > getSyncListUpload() const { return m_syncListUpload; }
    bool getBoxVersion(QString &product, QString &version) const;
    int busyState() const { return m_busy; }
    // Whether the last copy or delete found the box gone: unplugged or unmounted
    // since its lists were built.
    bool isBoxGone() const { return m_boxGone; }

public Q_SLOTS:
    bool scanForBox(QString boxName);
    bool createSyncList(QString localPath, QString remotePath, QList<MachineEntry> machines);
    bool createSyncList(QString localPath, QString remotePath);
    bool sync(QList<SyncEntry> entries, SyncDirection dir);
    bool download(QList<SyncEntry> entries);
    bool upload(QList<SyncEntry> entries);
    bool deleteRemote(QList<SyncEntry> entries);

Q_SIGNALS:
    void scanDone(bool boxFound);
    void syncListDone();
    void syncDone(bool success, QStringList errorList);
    void deleteRemotesDone(bool success, QStringList errorList);

private Q_SLOTS:
    void doneScanForBox(KessaPCBoxSyncWorker *worker, QString boxPath, QString boxLabel);
    void doneCreateSyncList(KessaPCBoxSyncWorker *worker,
                            QHash<QString,QList<SyncEntry> > syncListDownload,
                            QHash<QString,QList<SyncEntry> > syncListUpload);
    void doneSync(KessaPCBoxSyncWorker *worker, QStringList errorList);
    void doneDeleteRemotes(KessaPCBoxSyncWorker *worker, QStringList errorList);

private:
    KessaPCBoxSyncWorker *beginRequest(const char *refusal);
    bool post(KessaPCBoxSyncWorker *worker, bool posted, bool keepBusy);
    void startWorker(KessaPCBoxSyncWorker *worker);
    void stopWorker(KessaPCBoxSyncWorker *worker);
    bool hasPendingWorkerOnThread() const;
    void dumpSyncList(const QHash<QString,QList<SyncEntry> > &lists) const;

    std::unique_ptr<QThread> m_thread;
    int m_busy = 0;
    KessaBoxDriveInfo m_boxDriveInfo;
    // The device the box root lay on at the last listing of the box; 0 when not known.
    quint64 m_boxDevice = 0;
    // Its file system's own identity then; empty when the system gives none.
    QByteArray m_boxIdentity;
    bool m_boxGone = false;
    QHash<QString,QList<SyncEntry> > m_syncListDownload;
    QHash<QString,QList<SyncEntry> > m_syncListUpload;
    // Workers whose answer has not come; the destructor deletes them.
    QList<QPointer<KessaPCBoxSyncWorker>> m_workers;
};

#endif // KESSAPCBOXSYNC_H
