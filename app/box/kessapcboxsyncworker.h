#ifndef KESSAPCBOXSYNCWORKER_H
#define KESSAPCBOXSYNCWORKER_H

#include "machineentry.h"
#include "syncdirection.h"
#include "syncentry.h"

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

    // Opens the source of a copy, not yet open; by default the file at that path.
    // Tests hand in a device that fails part-way.
    using SourceOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
    void setSourceOpener(SourceOpener opener) { m_openSource = std::move(opener); }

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
                                                    SyncDirection direction) const;
    QList<SyncEntry> createSyncListForDir(const QString &localDir, const QString &remoteDir,
                                          SyncDirection direction) const;
    bool copyFile(const QString &source, const QString &targetDir, const QString &targetName,
                  bool overwrite) const;
    bool replaceWithCopy(const QString &sourcePath, const QString &targetPath) const;

    SourceOpener m_openSource;
};

#endif // KESSAPCBOXSYNCWORKER_H
