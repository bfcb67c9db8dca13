#include "kessapcmessagebox.h"

int kessaMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                    QMessageBox::StandardButtons buttons, QWidget *parent)
{
    QMessageBox box(icon, title, text, buttons, parent, Qt::Dialog | Qt::FramelessWindowHint);
    return box.exec();
}

QString kessaListed(const QStringList &items)
{
    QString lines;
    for (const QString &item : items)
        lines += QStringLiteral(" - ") + item + QLatin1Char('\n');
    return lines;
}
