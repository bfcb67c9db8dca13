#ifndef KESSAPCMESSAGEBOX_H
#define KESSAPCMESSAGEBOX_H

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

// The program's message box: frameless, and always a window of its own. A parent
// only centres it and makes it modal to that window (the frameless hint alone
// would turn a parented box into a child widget). Returns the button pressed.
int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok, QWidget *parent = nullptr);

// A button of a box's own: its text and its role.
using KessaMessageBoxButton = QPair<QString, QMessageBox::ButtonRole>;

// Framed keeps the ordinary window frame, for the few boxes whose title must show.
enum class KessaMessageBoxFrame { Frameless, Framed };

// The same box with an informative text and buttons of its own, added in the
// given order. Returns the index of the button pressed, -1 when the box was
// closed without one.
int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QString &informativeText, const QList<KessaMessageBoxButton> &buttons,
                    QWidget *parent, KessaMessageBoxFrame frame = KessaMessageBoxFrame::Frameless);

// Names as the boxes list them: " - a\n - b\n".
QString kessaListed(const QStringList &items);

#endif // KESSAPCMESSAGEBOX_H
