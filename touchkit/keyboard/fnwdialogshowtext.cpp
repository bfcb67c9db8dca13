/*
 * Blocks the caller of exec() in a local event loop while the dialog stays usable. Waits can be
 * nested, each with its own loop in m_loops; the buttons, reset() and the destructor end them
 * through leaveLoop(). The result is m_accepted, which the OK and edit buttons set.
 */
#include "fnwdialogshowtext.h"
#include "ui_fnwdialogshowtext.h"

#include <QEventLoop>
#include <QScrollBar>

namespace {
const int kPlainFontSize = 22;
}

FNWDialogShowText::FNWDialogShowText(QWidget *parent)
    : FNWPageBackground(parent)
    , m_ui(new Ui::FNWDialogShowText)
{
    m_ui->setupUi(this);
    connect(m_ui->btnAccepted, &FNWButton::clicked, this, &FNWDialogShowText::btn_accepted_clicked);
    connect(m_ui->btnPgUp, &FNWButton::clicked, this, &FNWDialogShowText::btn_pg_up_clicked);
    connect(m_ui->btnPgDown, &FNWButton::clicked, this, &FNWDialogShowText::btn_pg_down_clicked);
    connect(m_ui->btnEdit, &FNWButton::clicked, this, &FNWDialogShowText::btn_accepted_clicked);
    // Slots run in the order of connection, so the dialog is accepted and hidden before this
    // signal goes out. exec() returns after both, because exit() only tells the loop to stop.
    connect(m_ui->btnEdit, &FNWButton::clicked, this, &FNWDialogShowText::sigBtnEditClicked);
    m_ui->btnEdit->hide();
    m_ui->lblTitle->hide();
}

// A deleted dialog must not leave its callers waiting in exec().
FNWDialogShowText::~FNWDialogShowText()
{
    while (!m_loops.isEmpty())
        leaveLoop();
}

void FNWDialogShowText::setText(const QString &text)
{
    m_ui->textBrowser->setText(text);
}

void FNWDialogShowText::setTitle(const QString &title)
{
    m_ui->lblTitle->setText(title);
    m_ui->lblTitle->setVisible(!title.isEmpty());
}

void FNWDialogShowText::setTextFontSize(int size)
{
    QFont font = m_ui->textBrowser->font();
    font.setPointSize(size);
    m_ui->textBrowser->setFont(font);
}

// Also takes back the edit button, title and font size, so that one use of the dialog does not
// leak into the next.
void FNWDialogShowText::clearText()
{
    m_ui->textBrowser->clear();
    m_ui->btnEdit->hide();
    m_ui->lblTitle->hide();
    setTextFontSize(kPlainFontSize);
}

void FNWDialogShowText::setBtnEditVisible(bool visible)
{
    m_ui->btnEdit->setVisible(visible);
}

bool FNWDialogShowText::exec()
{
    QPointer<FNWDialogShowText> self(this);
    m_ui->btnAccepted->setEnabled(true);
    setAttribute(Qt::WA_ShowModal, true);
    show();
    m_ui->textBrowser->verticalScrollBar()->setValue(0);
    updatePagingButtons();
    // Cleared before the wait, so that one ended by reset() returns false.
    m_accepted = false;
    showModalAndWait();
    // The guard is null if the dialog was deleted during the wait; that counts as not accepted.
    return self ? m_accepted : false;
}

// May return after the dialog was deleted: touches no member after the loop.
// A wait still open around this one shows the dialog again when this one ends.
void FNWDialogShowText::showModalAndWait()
{
    QPointer<FNWDialogShowText> self(this);
    QEventLoop loop;
    m_loops.append(&loop);
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return;
    // leaveLoop() has normally taken the loop out already. One that ended otherwise, as when the
    // application quits, would look like an outer wait still open.
    m_loops.removeAll(&loop);
    if (!m_loops.isEmpty())
        show();
}

// Ends the innermost wait; an outer one goes on until it is ended in turn.
void FNWDialogShowText::leaveLoop()
{
    while (!m_loops.isEmpty()) {
        const QPointer<QEventLoop> loop = m_loops.takeLast();
        if (loop) {
            loop->exit(0);
            return;
        }
    }
}

void FNWDialogShowText::reset()
{
    leaveLoop();
    if (isVisible())
        hide();
}

void FNWDialogShowText::btn_accepted_clicked()
{
    m_accepted = true;
    hide();
    leaveLoop();
}

void FNWDialogShowText::btn_pg_up_clicked()
{
    m_ui->textBrowser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    updatePagingButtons();
}

void FNWDialogShowText::btn_pg_down_clicked()
{
    m_ui->textBrowser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    updatePagingButtons();
}

void FNWDialogShowText::updatePagingButtons()
{
    const QScrollBar *bar = m_ui->textBrowser->verticalScrollBar();
    // A text that fits on one page has equal minimum and maximum, which disables both buttons.
    m_ui->btnPgDown->setEnabled(bar->value() != bar->maximum());
    m_ui->btnPgUp->setEnabled(bar->value() != bar->minimum());
}
