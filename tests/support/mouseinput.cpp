/*
 * Builds mouse, enter and leave events and delivers them synchronously, so the widget has handled
 * an event when the call returns. Press, release and move go through send(), which derives the
 * window and screen positions from the widget's own; click and drag are sequences of these. The
 * widget has to outlive the whole sequence, as its pointer is used again for the next event.
 */
#include "mouseinput.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

void send(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPointF local(pos);
    // Goes by way of the screen, so a position in a nested child comes out relative to its
    // top-level window.
    const QPointF window(widget->window()->mapFromGlobal(widget->mapToGlobal(pos)));
    const QPointF screen(widget->mapToGlobal(pos));
    QMouseEvent event(type, local, window, screen, button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void interpolatedMoves(QWidget *widget, const QPoint &from, const QPoint &to,
                       Qt::MouseButton button, int steps, Qt::KeyboardModifiers modifiers)
{
    // With 0 or fewer steps one move still goes out, so a drag reaches its end point.
    const int count = qMax(1, steps);
    for (int i = 1; i <= count; ++i) {
        // Counting starts at 1 because the press was already at from, and i = count lands exactly
        // on to. In whole pixels, x from 0 to 10 in 4 steps gives 2, 5, 7, 10.
        const QPoint pos(from.x() + (to.x() - from.x()) * i / count,
                         from.y() + (to.y() - from.y()) * i / count);
        KessaMouse::move(widget, pos, button, modifiers);
    }
}

} // namespace

namespace KessaMouse {

void press(QWidget *widget, const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    send(widget, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

void release(QWidget *widget, const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // buttons() tells what is down after the event, hence none here, while a press includes its
    // own button.
    send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

void move(QWidget *widget, const QPoint &pos, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    send(widget, QEvent::MouseMove, pos, Qt::NoButton, held, modifiers);
}

void click(QWidget *widget, const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(widget, pos, button, modifiers);
    release(widget, pos, button, modifiers);
}

void drag(QWidget *widget, const QPoint &from, const QPoint &to, Qt::MouseButton button, int steps,
          Qt::KeyboardModifiers modifiers)
{
    dragWithoutRelease(widget, from, to, button, steps, modifiers);
    release(widget, to, button, modifiers);
}

void dragWithoutRelease(QWidget *widget, const QPoint &from, const QPoint &to, Qt::MouseButton button,
                        int steps, Qt::KeyboardModifiers modifiers)
{
    press(widget, from, button, modifiers);
    interpolatedMoves(widget, from, to, button, steps, modifiers);
}

void enter(QWidget *widget, const QPoint &pos)
{
    QEnterEvent event(QPointF(pos), QPointF(widget->window()->mapFromGlobal(widget->mapToGlobal(pos))),
                      QPointF(widget->mapToGlobal(pos)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace KessaMouse
