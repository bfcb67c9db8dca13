/*
 * Runs a shared number page whose field can be limited by a validator and a length, and masked for
 * secret entry. Callers configure it before showing it, and reset() brings those settings back to
 * their defaults between uses. OK and Cancel go out as signals and from there to the active input
 * handler.
 */
#include "fnwnumerickeypad.h"
#include "ui_fnwnumerickeypad.h"

#include "fnwinputfield_p.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwvirtualkeyboard.h"

#include <QGridLayout>
#include <QHideEvent>

namespace {
// Equals QLineEdit's own default, so reset() restores the limit of a fresh field.
const int kDefaultMaxLength = 32767;
}

FNWNumericKeypad::FNWNumericKeypad(FNWVirtualKeyboard *keyboard, QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWNumericKeypad)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &FNWButton::clicked, this, &FNWNumericKeypad::sigSelect);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWNumericKeypad::sigCancel);
    connect(this, &FNWNumericKeypad::sigSelect, this, &FNWNumericKeypad::slotInputHandlerSelect);
    connect(this, &FNWNumericKeypad::sigCancel, this, &FNWNumericKeypad::slotInputHandlerCancel);
    keyboard->setFocusWidget(m_ui->lineEdit);
    auto *grid = new QGridLayout(m_ui->widget);
    grid->addWidget(keyboard, 1, 1);
    keyboard->setPopupParent(m_ui->widget);
}

FNWNumericKeypad::~FNWNumericKeypad() = default;

void FNWNumericKeypad::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}

void FNWNumericKeypad::setValue(const QString &value)
{
    m_ui->lineEdit->setText(value);
}

QString FNWNumericKeypad::value() const
{
    return m_ui->lineEdit->text();
}

void FNWNumericKeypad::setValidator(QValidator *validator)
{
    // The line edit does not take ownership, so the caller must keep the validator alive while it
    // is set.
    m_ui->lineEdit->setValidator(validator);
}

void FNWNumericKeypad::setMaxLength(int length)
{
    // Text already longer than the limit is cut to fit.
    m_ui->lineEdit->setMaxLength(length);
}

void FNWNumericKeypad::setPasswordEntry(bool password)
{
    m_ui->lineEdit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

// Text is cleared before the echo mode returns to normal, so masked digits are gone when the field
// becomes readable. The handler is dropped as well and must be set again for the next use.
void FNWNumericKeypad::reset()
{
    m_ui->lblTitle->setText(QString());
    m_ui->lineEdit->setText(QString());
    m_autoSelect = true;
    m_handler = nullptr;
    m_ui->lineEdit->setValidator(nullptr);
    m_ui->lineEdit->setMaxLength(kDefaultMaxLength);
    setPasswordEntry(false);
}

void FNWNumericKeypad::showEvent(QShowEvent *event)
{
    FNWPageBackground::showEvent(event);
    FNWInputField::focusAtEnd(m_ui->lineEdit);
    if (m_autoSelect)
        FNWInputField::selectAllSoon(m_ui->lineEdit);
    Q_EMIT sigShown();
}

// A PIN must not wait in the shared page for the next caller to read.
void FNWNumericKeypad::hideEvent(QHideEvent *event)
{
    FNWPageBackground::hideEvent(event);
    // A spontaneous hide comes from the window system, for example on minimizing, and keeps the
    // entry. Otherwise a masked value is wiped, so the caller must read value() before hiding the
    // page.
    if (!event->spontaneous() && m_ui->lineEdit->echoMode() != QLineEdit::Normal)
        m_ui->lineEdit->setText(QString());
}

void FNWNumericKeypad::slotInputHandlerSelect()
{
    if (m_handler)
        m_handler->emitSelect();
}

void FNWNumericKeypad::slotInputHandlerCancel()
{
    if (m_handler)
        m_handler->emitCancel();
}
