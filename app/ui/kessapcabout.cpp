#include "kessapcabout.h"

#include "ui_kessapcabout.h"

#include <kessaversionservice.h>

#include <QCoreApplication>

// The resources live in the program's static library, which no linker keeps alive on its own.
static void initResources()
{
    Q_INIT_RESOURCE(kessa14pc);
}

KessaPCAbout::KessaPCAbout(KessaUpdateChecker *updateChecker, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KessaPCAbout)
    , m_updateChecker(updateChecker)
{
    initResources();
    m_ui->setupUi(this);
    m_ui->lblVersion->setText(
        tr("Version: %1 (%2)").arg(QCoreApplication::applicationVersion(), QStringLiteral(__DATE__)));
    // Every update text is markup, with the link already escaped.
    m_ui->lblUpdate->setTextFormat(Qt::RichText);
    setSizeGripEnabled(false);
    if (m_updateChecker)
        connect(m_updateChecker, &KessaUpdateChecker::sigTovrinStatus, this, &KessaPCAbout::slotTovrinStatus);
}

KessaPCAbout::~KessaPCAbout() = default;

void KessaPCAbout::slotTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink)
{
    switch (status) {
    case KessaUpdateChecker::NewVersion:
        m_ui->lblUpdate->setText(newVersionText(upgradeLink));
        break;
    case KessaUpdateChecker::UpToDate:
        m_ui->lblUpdate->setText(tr("Tovrin-14 is up to date"));
        break;
    default:
        m_ui->lblUpdate->setText(tr("Checking for updates..."));
        break;
    }
}

// The link comes from the network: shown escaped, and clickable only as a web address.
QString KessaPCAbout::newVersionText(const QUrl &upgradeLink) const
{
    const QString shown = upgradeLink.toString().toHtmlEscaped();
    if (kessaIsWebLink(upgradeLink))
        return tr("A new version is available at: <a href=\"%1\">%1</a>").arg(shown);
    return tr("A new version is available at: %1").arg(shown);
}
