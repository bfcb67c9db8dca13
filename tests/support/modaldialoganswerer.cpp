/*
 * Polls for the active modal widget with a timer, which keeps ticking inside the event loop that a
 * blocking exec() runs. A new one is noted first and then passed to the action, whose job is to
 * close it so that exec() can return.
 */
#include "modaldialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

ModalDialogAnswerer::ModalDialogAnswerer(Action action, QObject *parent)
    : QObject(parent)
    , m_action(std::move(action))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogAnswerer::poll);
    m_timer.start(10);
}

ModalDialogAnswerer *ModalDialogAnswerer::pressing(QMessageBox::StandardButton button,
                                                   QObject *parent)
{
    return new ModalDialogAnswerer(
        [button](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                // button() is null when the box lacks that button; rejecting it instead still ends
                // its exec().
                if (QAbstractButton *b = box->button(button)) {
                    b->click();
                    return;
                }
                box->reject();
            } else if (auto *d = qobject_cast<QDialog *>(dialog)) {
                d->reject();
            }
        },
        parent);
}

void ModalDialogAnswerer::pressEscape(QWidget *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

void ModalDialogAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // An open dialog is seen again at the next tick, so m_last keeps it from being answered twice.
    if (!modal || modal == m_last)
        return;
    m_last = modal;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_titles.append(box->windowTitle());
        m_texts.append(box->text());
    } else {
        m_titles.append(modal->windowTitle());
        // An empty entry keeps titles and texts in step, index for index.
        m_texts.append(QString());
    }
    ++m_answered;
    m_action(modal);
}
