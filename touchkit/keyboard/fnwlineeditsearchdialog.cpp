/*
 * Runs a search page in which button clicks, the keyboard's Enter and text edits become signals of
 * the page itself. The select, cancel, search and edit signals are also wired to private slots
 * that pass them to the active input handler. Outside listeners and the handler therefore see the
 * same events, and the handler can be swapped between two uses without reconnecting anything.
 */
#include "fnwlineeditsearchdialog.h"
#include "ui_fnwlineeditsearchdialog.h"

#include "fnwinputfield_p.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwvirtualkeyboard.h"

#include <QGridLayout>

FNWLineEditSearchDialog::FNWLineEditSearchDialog(FNWVirtualKeyboard *keyboard, QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWLineEditSearchDialog)
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &FNWButton::clicked, this, &FNWLineEditSearchDialog::sigSelect);
    connect(m_ui->btnCancel, &FNWButton::clicked, this, &FNWLineEditSearchDialog::sigCancel);
    connect(m_ui->btnSearch, &FNWButton::clicked, this, &FNWLineEditSearchDialog::sigSearch);
    // textEdited reports changes made by the user but not setText(), so presetting a text does not
    // start a search.
    connect(m_ui->lineEdit, &QLineEdit::textEdited, this, &FNWLineEditSearchDialog::sigTextEdited);
    connect(keyboard, &FNWVirtualKeyboard::sigKey_enter, this, &FNWLineEditSearchDialog::sigSelect);
    // Connected in the constructor, so the handler is told before slots that outside code connects
    // to the same signal later.
    connect(this, &FNWLineEditSearchDialog::sigSelect, this, &FNWLineEditSearchDialog::slotInputHandlerSelect);
    connect(this, &FNWLineEditSearchDialog::sigCancel, this, &FNWLineEditSearchDialog::slotInputHandlerCancel);
    connect(this, &FNWLineEditSearchDialog::sigSearch, this, &FNWLineEditSearchDialog::slotInputHandlerSearch);
    connect(this, &FNWLineEditSearchDialog::sigTextEdited, this, &FNWLineEditSearchDialog::slotInputHandlerTextEdited);
    keyboard->setFocusWidget(m_ui->lineEdit);
    auto *grid = new QGridLayout(m_ui->widget);
    grid->addWidget(keyboard, 1, 1);
    // Popups get the keyboard's own parent, because the keyboard places them in that widget's
    // coordinates.
    keyboard->setPopupParent(m_ui->widget);
}

FNWLineEditSearchDialog::~FNWLineEditSearchDialog() = default;

void FNWLineEditSearchDialog::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
}

void FNWLineEditSearchDialog::setText(const QString &text)
{
    m_ui->lineEdit->setText(text);
}

QString FNWLineEditSearchDialog::text() const
{
    return m_ui->lineEdit->text();
}

void FNWLineEditSearchDialog::setSearchCount(int count)
{
    // A negative count clears the label, while 0 is shown as "0", so "no count" and "no hits" stay
    // distinct.
    m_ui->btnSearch->setText(count < 0 ? QString() : QString::number(count));
}

void FNWLineEditSearchDialog::showEvent(QShowEvent *event)
{
    FNWPageBackground::showEvent(event);
    FNWInputField::focusAtEnd(m_ui->lineEdit);
    if (m_autoSelect)
        FNWInputField::selectAllSoon(m_ui->lineEdit);
    Q_EMIT sigShown();
}

void FNWLineEditSearchDialog::slotInputHandlerSelect()
{
    // Null when no handler was set or the handler has been destroyed; the signal alone then
    // carries the event.
    if (m_handler)
        m_handler->emitSelect();
}

void FNWLineEditSearchDialog::slotInputHandlerCancel()
{
    if (m_handler)
        m_handler->emitCancel();
}

void FNWLineEditSearchDialog::slotInputHandlerSearch()
{
    if (m_handler)
        m_handler->emitSearch();
}

void FNWLineEditSearchDialog::slotInputHandlerTextEdited(const QString &text)
{
    if (m_handler)
        m_handler->emitTextEdited(text);
}
