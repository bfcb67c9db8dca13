#ifndef KESSAPCABOUT_H
#define KESSAPCABOUT_H

#include <kessaupdatechecker.h>

#include <QDialog>
#include <QUrl>

#include <memory>

namespace Ui {
class KessaPCAbout;
}

// The About box: logo, product, copyright, version with build date, and whether a
// newer version of the program exists, as the update checker reports it.
class KessaPCAbout : public QDialog
{
    Q_OBJECT

public:
    KessaPCAbout(KessaUpdateChecker *updateChecker, QWidget *parent = nullptr);
    ~KessaPCAbout() override;

private Q_SLOTS:
    void slotTovrinStatus(KessaUpdateChecker::UpdateStatus status, QUrl upgradeLink);

private:
    QString newVersionText(const QUrl &upgradeLink) const;

    std::unique_ptr<Ui::KessaPCAbout> m_ui;
    KessaUpdateChecker *m_updateChecker;
};

#endif // KESSAPCABOUT_H
