#include "fnwdialogpopup.h"

#include "ui_fnwdialogpopup.h"

#include <QEventLoop>

#include <algorithm>

namespace {
const char kThrobberMarker[] = "<throbber>";
} // namespace

FNWDialogPopup::FNWDialogPopup(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWDialogPopup)
{
    m_ui->setupUi(this);
    connect(m_ui->btnAccepted, &FNWButton::clicked, this, &FNWDialogPopup::btn_accepted_clicked);
    connect(m_ui->btnRejected, &FNWButton::clicked, this, &FNWDialogPopup::btn_rejected_clicked);
}

// A caller may still wait in exec() or info(): let its loop end; it notices
// through its guarded pointer that the popup is gone.
FNWDialogPopup::~FNWDialogPopup()
{
    while (!m_waits.isEmpty())
        leaveLoop();
}

void FNWDialogPopup::setTextLine1(const QString &text) { m_ui->textLine1->setText(text); }
void FNWDialogPopup::setTextLine2(const QString &text) { m_ui->textLine2->setText(text); }

void FNWDialogPopup::setTextLine3(const QString &text)
{
    const bool throbber = text == QLatin1String(kThrobberMarker);
    if (!throbber)
        m_ui->textLine3->setText(text);
    m_ui->textLine3->setVisible(!throbber);
    showThrobber(throbber);
}

void FNWDialogPopup::clearText()
{
    m_ui->textLine1->clear();
    m_ui->textLine2->clear();
    m_ui->textLine3->clear();
    m_ui->textLine3->show();
    showThrobber(false);
}

void FNWDialogPopup::showThrobber(bool show)
{
    m_ui->throbber->setVisible(show);
    if (show)
        m_ui->throbber->start();
    else
        m_ui->throbber->stop();
}

void FNWDialogPopup::info()
{
    info(false);
}

void FNWDialogPopup::info(bool disableAcceptButton)
{
    // The flag disables the accept button outright: left as it was, a fresh
    // popup's enabled button would end a wait that only reset() may end.
    m_ui->btnRejected->setEnabled(false);
    m_ui->btnAccepted->setEnabled(!disableAcceptButton);
    QPointer<FNWDialogPopup> self(this);
    showModalAndWait();
    if (self && m_waits.isEmpty())
        m_ui->btnRejected->setEnabled(true);
}

bool FNWDialogPopup::exec()
{
    m_ui->btnAccepted->setEnabled(true);
    m_ui->btnRejected->setEnabled(true);
    QPointer<FNWDialogPopup> self(this);
    m_result = false;
    showModalAndWait();
    if (!self)
        return false;
    // The answer belongs to this wait alone, not to one around it.
    const bool result = m_result;
    m_result = false;
    return result;
}

// May return after the popup was deleted: touches no member after the loop.
// An inner wait hides the popup when it ends; a wait still open around it
// shows it again with its own buttons, or the user would have nothing to answer.
void FNWDialogPopup::showModalAndWait()
{
    setAttribute(Qt::WA_ShowModal, true);
    show();
    QPointer<FNWDialogPopup> self(this);
    QEventLoop loop;
    m_waits.append({&loop, m_ui->btnAccepted->isEnabled(), m_ui->btnRejected->isEnabled()});
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return;
    m_waits.erase(std::remove_if(m_waits.begin(), m_waits.end(),
                                 [&loop](const Wait &wait) { return wait.loop == &loop; }),
                  m_waits.end());
    if (m_waits.isEmpty())
        return;
    m_ui->btnAccepted->setEnabled(m_waits.last().acceptEnabled);
    m_ui->btnRejected->setEnabled(m_waits.last().rejectEnabled);
    show();
}

// Ends the innermost wait; an outer one goes on until it is ended in turn.
void FNWDialogPopup::leaveLoop()
{
    while (!m_waits.isEmpty()) {
        const QPointer<QEventLoop> loop = m_waits.takeLast().loop;
        if (loop) {
            loop->exit(0);
            return;
        }
    }
}

void FNWDialogPopup::btn_accepted_clicked()
{
    m_result = true;
    hide();
    leaveLoop();
}

void FNWDialogPopup::btn_rejected_clicked()
{
    m_result = false;
    hide();
    leaveLoop();
}

void FNWDialogPopup::reset()
{
    leaveLoop();
    if (isVisible())
        hide();
}
