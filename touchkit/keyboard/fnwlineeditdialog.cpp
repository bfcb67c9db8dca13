/*
 * Lets the user edit one line of text with a main keyboard and an optional ASCII keyboard, both of
 * which type into the same line edit. OK and the enter key of either keyboard lead to sigSelect,
 * Cancel to sigCancel. The dialog listens to these two signals itself and passes them on to
 * m_handler if there is one. Neither of them closes the dialog here.
 */
#include "fnwlineeditdialog.h"
#include "ui_fnwlineeditdialog.h"

#include "fnwinputfield_p.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwtouchkitlogging_p.h"
#include "fnwvirtualkeyboard.h"

#include <QGridLayout>

FNWLineEditDialog::FNWLineEditDialog(FNWVirtualKeyboard *keyboard, QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWLineEditDialog)
    , m_keyboard(keyboard)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &FNWButton::clicked, this, &FNWLineEditDialog::sigSelect);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWLineEditDialog::sigCancel);
    // The keyboard is used unchecked from here on, so it must not be null.
    connect(keyboard, &FNWVirtualKeyboard::sigKey_enter, this, &FNWLineEditDialog::sigSelect);
    // Connected in the constructor, so the handler hears of the outcome before receivers that
    // connect to the dialog later.
    connect(this, &FNWLineEditDialog::sigSelect, this, &FNWLineEditDialog::slotInputHandlerSelect);
    connect(this, &FNWLineEditDialog::sigCancel, this, &FNWLineEditDialog::slotInputHandlerCancel);
    keyboard->setFocusWidget(m_ui->lineEdit);
    m_keyboardGrid = new QGridLayout(m_ui->widget);
    m_keyboardGrid->addWidget(keyboard, 1, 1);
    keyboard->setPopupParent(m_ui->widget);
}

FNWLineEditDialog::~FNWLineEditDialog() = default;

void FNWLineEditDialog::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}

void FNWLineEditDialog::setText(const QString &text)
{
    m_ui->lineEdit->setText(text);
}

QString FNWLineEditDialog::text() const
{
    return m_ui->lineEdit->text();
}

void FNWLineEditDialog::setStringLengthLimit(int limit)
{
    m_ui->lineEdit->setMaxLength(limit);
}

int FNWLineEditDialog::getStringLengthLimit() const
{
    return m_ui->lineEdit->maxLength();
}

void FNWLineEditDialog::setAsciiKeyboard(FNWVirtualKeyboard *keyboard)
{
    if (!keyboard) {
        // The factory may have no ASCII keyboard; the main keyboard then stays alone.
        qCDebug(lcTouchKit) << "setAsciiKeyboard" << "called without a keyboard";
        return;
    }
    if (m_asciiKeyboard)
        m_keyboardGrid->removeWidget(m_asciiKeyboard);
    m_asciiKeyboard = keyboard;
    connect(keyboard, &FNWVirtualKeyboard::sigKey_enter, this, &FNWLineEditDialog::sigSelect);
    keyboard->setFocusWidget(m_ui->lineEdit);
    m_keyboardGrid->addWidget(keyboard, 0, 0);
    keyboard->setPopupParent(m_ui->widget);
    // Stays hidden until setAsciiInputMode(true) swaps it with the main keyboard.
    keyboard->hide();
}

void FNWLineEditDialog::setAsciiInputMode(bool ascii)
{
    // Going on would hide the main keyboard with nothing to take its place.
    if (!m_asciiKeyboard) {
        qCDebug(lcTouchKit) << "setAsciiInputMode" << "called, without a ascii keyboard set";
        return;
    }
    m_asciiKeyboard->setVisible(ascii);
    m_keyboard->setVisible(!ascii);
}

void FNWLineEditDialog::showEvent(QShowEvent *event)
{
    FNWPageBackground::showEvent(event);
    // Focus comes first: the press it posts must be handled before the text is selected.
    FNWInputField::focusAtEnd(m_ui->lineEdit);
    if (m_autoSelect)
        FNWInputField::selectAllSoon(m_ui->lineEdit);
    Q_EMIT sigShown();
}

void FNWLineEditDialog::slotInputHandlerSelect()
{
    if (m_handler)
        m_handler->emitSelect();
}

void FNWLineEditDialog::slotInputHandlerCancel()
{
    if (m_handler)
        m_handler->emitCancel();
}
