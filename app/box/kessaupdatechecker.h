#ifndef KESSAUPDATECHECKER_H
#define KESSAUPDATECHECKER_H

#include "kessapcboxsync.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class KessaVersionChecker;
class QDeviceWatcher;

// Tells whether newer versions of the program and of the box software exist: asks the
// version service one second after start, then every minute and on every device
// change, and offers the download once per run of the program for each of the two.
class KessaUpdateChecker : public QObject
{
    Q_OBJECT

public:
    // Any int may arrive in a signal, so the type holds every one.
    enum UpdateStatus : int {
        NoStatus = 0,  // no answer yet, a failed query, or no box software version read
        UpToDate = 1,
        NewVersion = 2 // the service answered "deprecated"
    };
    Q_ENUM(UpdateStatus)

    // Without a version checker nothing is asked; the box is still scanned.
    explicit KessaUpdateChecker(KessaVersionChecker *versionChecker, QObject *parent = nullptr);

public Q_SLOTS:
    void trigger();

Q_SIGNALS:
    void sigTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);
    void sigKessaStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);

private Q_SLOTS:
    void versionCheckerResult(QString productName, QString versionStr, QString status, QString upgradeLink);
    void slotTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);
    void slotKessaStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);
    void boxScanDone(bool boxFound);

private:
    static UpdateStatus statusOf(const QString &status);
    // Asks once whether to open the link; asked is set before the question shows.
    static void offerDownload(bool &asked, UpdateStatus status, const QUrl &upgradeLink, const QString &text);

    KessaVersionChecker *m_versionChecker;
    QDateTime m_tovrinAnswerTime;
    UpdateStatus m_tovrinStatus = NoStatus;
    QUrl m_tovrinUpgradeLink;
    bool m_tovrinPrompted = false;
    KessaPCBoxSync m_boxSync;
    UpdateStatus m_kessaStatus = NoStatus;
    QUrl m_kessaUpgradeLink;
    QString m_boxProduct;
    QString m_boxVersion;
    bool m_kessaPrompted = false;
    QDeviceWatcher *m_deviceWatcher;
};

#endif // KESSAUPDATECHECKER_H
