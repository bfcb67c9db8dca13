#ifndef KESSAPCMESSAGEBOX_H
#define KESSAPCMESSAGEBOX_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// The program's message box: frameless, and always a window of its own. A parent
// only centres it and makes it modal to that window (the frameless hint alone
// would turn a parented box into a child widget). Returns the button pressed.
int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok, QWidget *parent = nullptr);

// Names as the boxes list them: " - a\n - b\n".
QString kessaListed(const QStringList &items);

#endif // KESSAPCMESSAGEBOX_H
