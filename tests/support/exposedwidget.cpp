/*
 * Shows widgets for tests and reads their pixels back, running the event queue first so that
 * neither geometry nor pixels are stale.
 */
#include "exposedwidget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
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

QImage kessaShownPixels(QWidget *widget)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    // A widget that was never shown may have no native window; the result is then a null image.
    if (!window)
        return QImage();
    // Grabbing counts from the window's corner, so a child's position has to be mapped first.
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
