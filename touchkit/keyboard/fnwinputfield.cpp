#include "fnwinputfield_p.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {
const int kSecondSelectMs = 500;
}

void FNWInputField::focusAtEnd(QLineEdit *lineEdit)
{
    lineEdit->setFocus(Qt::OtherFocusReason);
    const QPointF corner(lineEdit->width() - 1, lineEdit->height() - 1);
    QCoreApplication::postEvent(lineEdit, new QMouseEvent(QEvent::MouseButtonPress, corner, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
}

void FNWInputField::selectAllSoon(QLineEdit *lineEdit)
{
    QMetaObject::invokeMethod(lineEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
    QTimer::singleShot(kSecondSelectMs, lineEdit, &QLineEdit::selectAll);
}
