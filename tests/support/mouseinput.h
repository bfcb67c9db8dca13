#ifndef MOUSEINPUT_H
#define MOUSEINPUT_H

#include <QPoint>
#include <Qt>

class QWidget;

// Mouse events sent straight to a widget (through its event filters), with
// the held buttons set as a real mouse would: QTest::mouseMove sends moves
// without buttons, which is not what a drag looks like to a picker.
namespace KessaMouse {

void press(QWidget *widget, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void release(QWidget *widget, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// held: the buttons that are down during the move
void move(QWidget *widget, const QPoint &pos, Qt::MouseButtons held = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Press and release at one place, no move in between.
void click(QWidget *widget, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Press at from, steps moves with the button held ending at to, then release at to.
void drag(QWidget *widget, const QPoint &from, const QPoint &to,
          Qt::MouseButton button = Qt::LeftButton, int steps = 4,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same without the release, to look at a band while it is dragged.
void dragWithoutRelease(QWidget *widget, const QPoint &from, const QPoint &to,
                        Qt::MouseButton button = Qt::LeftButton, int steps = 4,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void enter(QWidget *widget, const QPoint &pos);
void leave(QWidget *widget);

} // namespace KessaMouse

#endif // MOUSEINPUT_H
