/*
 * Runs a page for longer text, with a keyboard below the same input and two buttons that scroll
 * it. Changes of text or cursor lead to checkScrollAvialibility(), which enables a scroll button
 * only while there is something left in its direction. OK and Cancel travel through the page's
 * signals to the active input handler.
 */
#include "fnwmultilinedialog.h"
#include "ui_fnwmultilinedialog.h"

#include "fnwinputfield_p.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwvirtualkeyboard.h"

#include <QGridLayout>
#include <QScrollBar>

FNWMultiLineDialog::FNWMultiLineDialog(FNWVirtualKeyboard *keyboard, QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWMultiLineDialog)
{
    m_ui->setupUi(this);
    // Only the OK button confirms here; the keyboard's Enter signal is left unconnected, so Enter
    // reaches the text area as an ordinary key.
    connect(m_ui->btnOK, &FNWButton::clicked, this, &FNWMultiLineDialog::sigSelect);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWMultiLineDialog::sigCancel);
    connect(this, &FNWMultiLineDialog::sigSelect, this, &FNWMultiLineDialog::slotInputHandlerSelect);
    connect(this, &FNWMultiLineDialog::sigCancel, this, &FNWMultiLineDialog::slotInputHandlerCancel);
    keyboard->setFocusWidget(m_ui->textEdit);
    auto *grid = new QGridLayout(m_ui->widget);
    grid->addWidget(keyboard, 1, 1);
    keyboard->setPopupParent(m_ui->widget);
    connect(m_ui->btnUp, &FNWButton::clicked, this, &FNWMultiLineDialog::pageUp);
    connect(m_ui->btnDown, &FNWButton::clicked, this, &FNWMultiLineDialog::pageDown);
    // Queued: the scroll range is known only after the text area has laid out the change.
    connect(m_ui->textEdit, &QTextEdit::textChanged, this, &FNWMultiLineDialog::checkScrollAvialibility, Qt::QueuedConnection);
    connect(m_ui->textEdit, &QTextEdit::cursorPositionChanged, this, &FNWMultiLineDialog::checkScrollAvialibility,
            Qt::QueuedConnection);
    // Sets the buttons for the empty page, before a change signal has been delivered.
    checkScrollAvialibility();
}

FNWMultiLineDialog::~FNWMultiLineDialog() = default;

void FNWMultiLineDialog::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}

void FNWMultiLineDialog::setText(const QString &text)
{
    // Emits textChanged, so the scroll buttons follow without an extra call.
    m_ui->textEdit->setPlainText(text);
}

QString FNWMultiLineDialog::text() const
{
    return m_ui->textEdit->document()->toPlainText();
}

void FNWMultiLineDialog::checkScrollAvialibility()
{
    // With a range of 0 to 90, value 0 allows only down, 40 allows both and 90 only up. Text that
    // fits gives equal limits and disables both.
    const QScrollBar *bar = m_ui->textEdit->verticalScrollBar();
    m_ui->btnUp->setEnabled(bar->value() != bar->minimum());
    m_ui->btnDown->setEnabled(bar->value() != bar->maximum());
}

void FNWMultiLineDialog::pageUp()
{
    // Moves by one single step of the scroll bar, not by a whole page.
    m_ui->textEdit->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    checkScrollAvialibility();
}

void FNWMultiLineDialog::pageDown()
{
    m_ui->textEdit->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    checkScrollAvialibility();
}

void FNWMultiLineDialog::showEvent(QShowEvent *event)
{
    FNWPageBackground::showEvent(event);
    FNWInputField::focusAtEnd(m_ui->textEdit);
    // Placing the cursor at the end can scroll the text, so the buttons are checked after it.
    checkScrollAvialibility();
    Q_EMIT sigShown();
}

void FNWMultiLineDialog::slotInputHandlerSelect()
{
    if (m_handler)
        m_handler->emitSelect();
}

void FNWMultiLineDialog::slotInputHandlerCancel()
{
    if (m_handler)
        m_handler->emitCancel();
}
