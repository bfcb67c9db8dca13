#ifndef FNUPDATEMANAGERINTERNET_H
#define FNUPDATEMANAGERINTERNET_H

#include "qdfenwacore_export.h"

#include <QObject>
#include <QProcess>

// Drives the external updater program "AutoUpdater" through its commands "check",
// "fetch" and "install" and reports the outcome by signals. Verifying what it
// fetches is the updater's own job; nothing downloaded is run here.
class QD_FENWACORE_EXPORT FNUpdateManagerInternet : public QObject
{
    Q_OBJECT

public:
    explicit FNUpdateManagerInternet(QObject *parent = nullptr);

    bool checkForUpdate();
    bool updateInstalled() const;
    int updateStatus() const;
    void updateStatusReset();

public Q_SLOTS:
    void slotCheckAutoUpdate();
    void slotStartUpdate();

Q_SIGNALS:
    void sigUpdateFound();
    void sigUpdateNotFound();
    void sigUpdateSuccess();
    void sigUpdateError();
    void sigUpdateFinished();

private Q_SLOTS:
    void updateCheckProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void updateFetchProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void updateInstallProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    using FinishedHandler = void (FNUpdateManagerInternet::*)(int, QProcess::ExitStatus);

    void startUpdater(QProcess *&slot, const QString &command, FinishedHandler handler);
    static void release(QProcess *&process);

    QProcess *m_checkProcess = nullptr;
    QProcess *m_fetchProcess = nullptr;
    QProcess *m_installProcess = nullptr;
    bool m_installed = false;
    int m_updateStatus = -1;
};

#endif // FNUPDATEMANAGERINTERNET_H
