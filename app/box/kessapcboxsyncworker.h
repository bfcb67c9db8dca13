#ifndef KESSAPCBOXSYNCWORKER_H
#define KESSAPCBOXSYNCWORKER_H

#include "machineentry.h"
#include "syncdirection.h"
#include "syncentry.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Does the blocking file work of the box synchronisation on the controller's
// thread: finds the box, builds the lists of both sides, copies and deletes.
// One worker serves one request and answers with one signal.
class KessaPCBoxSyncWorker : public QObject
{
    Q_OBJECT

public:
    KessaPCBoxSyncWorker();
    ~KessaPCBoxSyncWorker() override;

    static bool removeFile(const QString &path);

    // Opens the source of a copy, not yet open; by default the file at that path,
    // which opens only as a regular file and never waits. Tests hand in a device
    // that fails part-way.
    using SourceOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
    void setSourceOpener(SourceOpener opener) { m_openSource = std::move(opener); }

    // The box's root, the device it lay on when its lists were built (0 when not
    // known) and its file system's identity then (empty when not known). Once set,
    // every copy and delete first checks that the box is still mounted there: a gone
    // box leaves an empty folder on the computer's own disk, and another box may
    // land on the same device and mount point.
    void setBox(const QString &root, quint64 device, const QByteArray &identity = QByteArray());
    // The remote root of this worker's listing, the device it lay on (0 when it was
    // not found) and its file system's identity (empty when the system gives none).
    QString listedRoot() const { return m_listedRoot; }
    quint64 listedBoxDevice() const { return m_listedBoxDevice; }
    QByteArray listedBoxIdentity() const { return m_listedBoxIdentity; }
    // Whether an entry failed because the box was no longer there.
    bool isBoxGone() const { return m_boxGone; }

public Q_SLOTS:
    void scanForBox(QString boxName);
    void createAllSyncLists(QString rootLocalPath, QString rootRemotePath, QList<MachineEntry> machines);
    void createDownloadSyncLists(QString rootLocalPath, QString rootRemotePath, QList<MachineEntry> machines);
    void createUploadSyncLists(QString rootLocalPath, QString rootRemotePath, QList<MachineEntry> machines);
    void sync(QList<SyncEntry> entries, QString targetRootDir, SyncDirection direction);
    void deleteRemotes(QList<SyncEntry> entries);

Q_SIGNALS:
    void doneScanForBox(KessaPCBoxSyncWorker *worker, QString boxPath, QString boxLabel);
    void doneCreatingSyncList(KessaPCBoxSyncWorker *worker,
                              QHash<QString,QList<SyncEntry> > syncListDownload,
                              QHash<QString,QList<SyncEntry> > syncListUpload);
    void doneSync(KessaPCBoxSyncWorker *worker, QStringList errorList);
    void doneDeleteRemotes(KessaPCBoxSyncWorker *worker, QStringList errorList);

private:
    QString getVolumeLabel(const QString &root) const;
    QHash<QString, QList<SyncEntry>> createSyncList(const QString &local, const QString &remote,
                                                    const QList<MachineEntry> &machines,
                                                    SyncDirection direction);
    QList<SyncEntry> createSyncListForDir(const QString &localDir, const QString &remoteDir,
                                          SyncDirection direction) const;
    // On failure reason gets why, translated, where that is known.
    bool copyFile(const QString &source, const QString &targetDir, const QString &targetName,
                  bool overwrite, QString *reason) const;
    bool replaceWithCopy(const QString &sourcePath, const QString &targetPath, QString *reason) const;
    bool boxIsThere();

    SourceOpener m_openSource;
    QString m_boxRoot;
    quint64 m_boxDevice = 0;
    QByteArray m_boxIdentity;
    QString m_listedRoot;
    quint64 m_listedBoxDevice = 0;
    QByteArray m_listedBoxIdentity;
    bool m_boxGone = false;
};

#endif // KESSAPCBOXSYNCWORKER_H
