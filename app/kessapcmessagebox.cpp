/*
 * Builds each message box on the stack and blocks in exec until the user closes it. The form with
 * standard buttons returns the value of the one pressed; the other returns a position in the
 * caller's list.
 */
#include "kessapcmessagebox.h"

#include <QPushButton>

namespace {
const Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::FramelessWindowHint;
} // namespace

int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QWidget *parent)
{
    QMessageBox box(icon, title, text, buttons, parent, kBoxFlags);
    return box.exec();
}

int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QString &informativeText, const QList<KessaMessageBoxButton> &buttons,
                    QWidget *parent, KessaMessageBoxFrame frame)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent,
                    frame == KessaMessageBoxFrame::Framed ? Qt::WindowFlags(Qt::Dialog) : kBoxFlags);
    box.setInformativeText(informativeText);
    // Filled in the order of buttons, so a position here is also one in the caller's list: the
    // second button gives 1.
    QList<QAbstractButton *> added;
    for (const KessaMessageBoxButton &button : buttons)
        added << box.addButton(button.first, button.second);
    box.exec();
    return added.indexOf(box.clickedButton());
}

QString kessaListed(const QStringList &items)
{
    // Each item ends its own line, the last one too; an empty list gives an empty text.
    QString lines;
    for (const QString &item : items)
        lines += QStringLiteral(" - ") + item + QLatin1Char('\n');
    return lines;
}
