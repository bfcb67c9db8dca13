/*
 * Checks in the background whether newer software exists for this program and for a connected box,
 * and offers each download in a message box. A timer and device events lead to trigger(), which
 * asks the version checker about the program and starts a box scan; boxScanDone() then asks about
 * the box it found. Answers to both questions arrive in versionCheckerResult(), which stores the
 * status and emits it. The class listens to its own status signals, and offerDownload() does the
 * prompting.
 */
#include "kessaupdatechecker.h"

#include "kessaversionchecker.h"
#include "kessaversionservice.h"

#include <kessapclog.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <qdevicewatcher.h>

namespace {

const QString kTovrinProduct = QStringLiteral("Tovrin14");
const QString kBoxScanText = QStringLiteral("KES");
// In milliseconds: one run a minute, the first one second after construction.
constexpr int kRepeatInterval = 60000;
constexpr int kFirstRunDelay = 1000;

} // namespace

KessaUpdateChecker::KessaUpdateChecker(KessaVersionChecker *versionChecker, QObject *parent)
    : QObject(parent)
    , m_versionChecker(versionChecker)
    , m_deviceWatcher(new QDeviceWatcher(this))
{
    // A queued connection can carry the enum only once its type is registered.
    qRegisterMetaType<KessaUpdateChecker::UpdateStatus>();

    auto *timer = new QTimer(this);
    timer->setInterval(kRepeatInterval);
    connect(timer, &QTimer::timeout, this, &KessaUpdateChecker::trigger);
    timer->start();
    QTimer::singleShot(kFirstRunDelay, this, &KessaUpdateChecker::trigger);

    // Without a version checker the timer and the box scans still run, but no version is asked
    // for.
    if (m_versionChecker)
        connect(m_versionChecker, &KessaVersionChecker::sigResult, this, &KessaUpdateChecker::versionCheckerResult);
    connect(this, &KessaUpdateChecker::sigTovrinStatus, this, &KessaUpdateChecker::slotTovrinStatus);
    connect(this, &KessaUpdateChecker::sigKessaStatus, this, &KessaUpdateChecker::slotKessaStatus);
    connect(&m_boxSync, &KessaPCBoxSync::scanDone, this, &KessaUpdateChecker::boxScanDone);
    connect(m_deviceWatcher, &QDeviceWatcher::deviceAdded, this, &KessaUpdateChecker::trigger);
    connect(m_deviceWatcher, &QDeviceWatcher::deviceChanged, this, &KessaUpdateChecker::trigger);
    connect(m_deviceWatcher, &QDeviceWatcher::deviceRemoved, this, &KessaUpdateChecker::trigger);
    // Started last, when the device signals are already connected.
    m_deviceWatcher->start();
}

void KessaUpdateChecker::trigger()
{
    // The program's version is asked for at each run until a usable answer has set the time; from
    // then on the stored status is only announced again.
    if (m_tovrinAnswerTime.isNull()) {
        m_tovrinStatus = NoStatus;
        if (m_versionChecker)
            m_versionChecker->checkVersion(kTovrinProduct, QCoreApplication::applicationVersion());
    } else {
        Q_EMIT sigTovrinStatus(m_tovrinStatus, m_tovrinUpgradeLink);
    }
    // A refused scan (the last one still runs) leaves the box for the next run.
    m_boxSync.scanForBox(kBoxScanText);
}

KessaUpdateChecker::UpdateStatus KessaUpdateChecker::statusOf(const QString &status)
{
    // Null means no answer, which differs from an empty text: that one, like anything but
    // "deprecated", counts as UpToDate.
    if (status.isNull())
        return NoStatus;
    return status == QLatin1String("deprecated") ? NewVersion : UpToDate;
}

void KessaUpdateChecker::versionCheckerResult(QString productName, QString versionStr, QString status,
                                              QString upgradeLink)
{
    // Release candidates are never offered nor reported.
    if (versionStr.contains(QLatin1String("RC"), Qt::CaseSensitive))
        return;
    if (productName == kTovrinProduct) {
        m_tovrinStatus = statusOf(status);
        // A null status clears the time, so the next trigger() asks again.
        m_tovrinAnswerTime = status.isNull() ? QDateTime() : QDateTime::currentDateTime();
        m_tovrinUpgradeLink = QUrl(upgradeLink);
        Q_EMIT sigTovrinStatus(m_tovrinStatus, m_tovrinUpgradeLink);
    }
    // A late answer about a box that has since been replaced is dropped here.
    if (productName == m_boxProduct) {
        m_kessaStatus = statusOf(status);
        m_kessaUpgradeLink = QUrl(upgradeLink);
        Q_EMIT sigKessaStatus(m_kessaStatus, m_kessaUpgradeLink);
    }
}

void KessaUpdateChecker::boxScanDone(bool boxFound)
{
    QString product;
    QString version;
    if (!boxFound) {
        qCDebug(lcPc) << "KessaUpdateChecker: Box: No box found";
    } else if (!m_boxSync.getBoxVersion(product, version)) {
        qCDebug(lcPc) << "KessaUpdateChecker: Box: Failed to get version";
    } else {
        qCDebug(lcPc) << "KessaUpdateChecker: Box version:" << product << version;
    }
    // QString treats null and empty as equal, so nullness is compared too. The same box found
    // again a minute later ends here and causes no second query.
    if (product == m_boxProduct && version == m_boxVersion && product.isNull() == m_boxProduct.isNull()
        && version.isNull() == m_boxVersion.isNull())
        return;
    // Stored before the query, because versionCheckerResult() accepts only an answer whose product
    // matches m_boxProduct.
    m_boxProduct = product;
    m_boxVersion = version;
    if (product.isNull() || version.isNull()) {
        m_kessaStatus = NoStatus;
        m_kessaUpgradeLink = QUrl();
        Q_EMIT sigKessaStatus(NoStatus, QUrl());
    } else if (m_versionChecker) {
        m_versionChecker->checkVersion(product, version);
    }
}

void KessaUpdateChecker::slotTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink)
{
    // Program and box keep separate flags, so a prompt for one doesn't suppress the other's.
    offerDownload(m_tovrinPrompted, status, upgradeLink, tr("A new Tovrin-14 software version is available."));
}

void KessaUpdateChecker::slotKessaStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink)
{
    offerDownload(m_kessaPrompted, status, upgradeLink, tr("A new Kessa-14 software version is available."));
}

void KessaUpdateChecker::offerDownload(bool &asked, UpdateStatus status, const QUrl &upgradeLink,
                                       const QString &text)
{
    // The link comes from the network: anything but a web page could run something here.
    if (asked || status != NewVersion || !kessaIsWebLink(upgradeLink))
        return;
    // Set before exec(), whose event loop keeps the timer running: a status announced meanwhile
    // would otherwise open a second box.
    asked = true;

    QMessageBox box;
    box.setText(text);
    // This call creates the label looked up below, so it has to come first.
    box.setInformativeText(tr("Do you want to download this now?") + QLatin1String("\n\n")
                           + upgradeLink.toDisplayString());
    // Show the link as it is, never as markup.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        QDesktopServices::openUrl(upgradeLink);
}
