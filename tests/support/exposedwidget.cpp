#include "exposedwidget.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

bool kessaShowExposed(QWidget *widget, const QSize &size)
{
    widget->setFixedSize(size);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return false;
    // Let pending layout and polish requests run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    return true;
}
