/*
 * Decides from a canvas' mouse events when a click counts as a point selection. A matching press
 * clears m_moved, movement sets it, and a matching release that finds it clear issues Begin,
 * Append and End together.
 */
#include "fnwtrackerpickermachine.h"

#include <qwt_event_pattern.h>

#include <QEvent>
#include <QMouseEvent>

FNWTrackerPickerMachine::FNWTrackerPickerMachine(unsigned int mousePattern)
    : QwtPickerMachine(QwtPickerMachine::PointSelection)
    , m_moved(false)
    , m_mousePattern(mousePattern)
{
}

FNWTrackerPickerMachine::~FNWTrackerPickerMachine() = default;

QList<QwtPickerMachine::Command> FNWTrackerPickerMachine::transition(
    const QwtEventPattern &eventPattern, const QEvent *event)
{
    QList<Command> commands;
    if (!event)
        return commands;

    // Only for button events, as the cast needs a QMouseEvent; the range check keeps an unknown
    // code from mouseMatch().
    const auto matches = [&]() {
        return m_mousePattern < unsigned(QwtEventPattern::MousePatternCount)
            && eventPattern.mouseMatch(QwtEventPattern::MousePatternCode(m_mousePattern),
                                       static_cast<const QMouseEvent *>(event));
    };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (matches())
            m_moved = false;
        break;
    case QEvent::MouseButtonRelease:
        if (matches() && !m_moved)
            commands << Begin << Append << End;
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        // In state 0, at the start or after Leave, the first event only sets state 1 and does not
        // count as movement.
        if (state() != 0) {
            m_moved = true;
            commands << Move;
        } else {
            setState(1);
        }
        break;
    case QEvent::Leave:
        setState(0);
        break;
    default:
        break;
    }
    return commands;
}
