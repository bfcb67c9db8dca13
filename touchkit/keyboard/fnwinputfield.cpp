/*
 * Focuses an input field at once and sets its cursor and selection later, from the event loop.
 */
#include "fnwinputfield_p.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {
const int kSecondSelectMs = 500;
}

void FNWInputField::focusAtEnd(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    const QPointF corner(field->width() - 1, field->height() - 1);
    QCoreApplication::postEvent(field, new QMouseEvent(QEvent::MouseButtonPress, corner, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
}

void FNWInputField::selectAllSoon(QLineEdit *lineEdit)
{
    // Queued, so it runs after a press posted earlier by focusAtEnd(), which would otherwise clear
    // the selection.
    QMetaObject::invokeMethod(lineEdit, &QLineEdit::selectAll, Qt::QueuedConnection);
    QTimer::singleShot(kSecondSelectMs, lineEdit, &QLineEdit::selectAll);
}
