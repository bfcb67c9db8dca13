/*
 * Runs a shared page for secrets in which slotHidePassword() keeps the toggle button and the
 * field's echo mode in step. Showing the page focuses the field, and hiding it wipes the text and
 * masks the field again. OK, Cancel and the keyboard's Enter become page signals that are then
 * passed to the active input handler.
 */
#include "fnwpassworddialog.h"
#include "ui_fnwpassworddialog.h"

#include "fnwinputfield_p.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwvirtualkeyboard.h"

#include <QGridLayout>
#include <QHideEvent>

FNWPasswordDialog::FNWPasswordDialog(FNWVirtualKeyboard *keyboard, QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWPasswordDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &FNWButton::clicked, this, &FNWPasswordDialog::sigSelect);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWPasswordDialog::sigCancel);
    connect(keyboard, &FNWVirtualKeyboard::sigKey_enter, this, &FNWPasswordDialog::sigSelect);
    connect(this, &FNWPasswordDialog::sigSelect, this, &FNWPasswordDialog::slotInputHandlerSelect);
    connect(this, &FNWPasswordDialog::sigCancel, this, &FNWPasswordDialog::slotInputHandlerCancel);
    keyboard->setFocusWidget(m_ui->lineEdit);
    auto *grid = new QGridLayout(m_ui->widget);
    grid->addWidget(keyboard, 1, 1);
    keyboard->setPopupParent(m_ui->widget);
    // A checked button means hidden, despite its name. The lambda passes on just the state, so the
    // default argument returns the focus to the field after a click.
    connect(m_ui->btnShowPassword, &QAbstractButton::toggled, this, [this](bool hide) { slotHidePassword(hide); });
    // Secrets start hidden, so a new page never shows what is typed.
    slotHidePassword(true, false);
}

FNWPasswordDialog::~FNWPasswordDialog() = default;

void FNWPasswordDialog::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}

void FNWPasswordDialog::setText(const QString &text)
{
    m_ui->lineEdit->setText(text);
}

QString FNWPasswordDialog::text() const
{
    return m_ui->lineEdit->text();
}

void FNWPasswordDialog::slotHidePassword(bool hide, bool setFocus)
{
    // Without the block, setChecked() would emit toggled and call this slot again with setFocus
    // true, even where the caller asked for no focus change.
    const bool blocked = m_ui->btnShowPassword->blockSignals(true);
    m_ui->btnShowPassword->setChecked(hide);
    m_ui->btnShowPassword->blockSignals(blocked);
    m_ui->lineEdit->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    if (setFocus)
        setFocusToLineedit();
}

void FNWPasswordDialog::setFocusToLineedit()
{
    FNWInputField::focusAtEnd(m_ui->lineEdit);
}

void FNWPasswordDialog::showEvent(QShowEvent *event)
{
    FNWPageBackground::showEvent(event);
    setFocusToLineedit();
    if (m_autoSelect)
        FNWInputField::selectAllSoon(m_ui->lineEdit);
    Q_EMIT sigShown();
}

// The page is shared: the next caller must neither see nor read the previous secret.
void FNWPasswordDialog::hideEvent(QHideEvent *event)
{
    FNWPageBackground::hideEvent(event);
    // The window system hid the page, for example on minimizing, so the user's entry is kept.
    if (event->spontaneous())
        return;
    // text() is empty from here on, so the caller must fetch the secret before hiding the page.
    m_ui->lineEdit->setText(QString());
    // Takes no focus, because the page is no longer visible.
    slotHidePassword(true, false);
}

void FNWPasswordDialog::slotInputHandlerSelect()
{
    if (m_handler)
        m_handler->emitSelect();
}

void FNWPasswordDialog::slotInputHandlerCancel()
{
    if (m_handler)
        m_handler->emitCancel();
}
