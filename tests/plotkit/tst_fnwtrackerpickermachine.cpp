/*
 * Feeds events straight into the picker's state machine, without a plot or widget, and compares
 * the commands it returns and the state it ends in. Each data row is spelled in letters:
 * makeEvent() turns a letter into a Qt event, transition() answers with a list of commands, and
 * letters() spells that list for comparison. State 0 holds after creation or a leave, state 1
 * after an enter or a move. The answers of a row are joined, so a row fixes their order but not
 * which event caused which.
 */
#include "fnwtrackerpickermachine.h"

#include "kessatest.h"

#include <qwt_event_pattern.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <memory>

// Events are written as letters: P/R press/release of the left button (the
// first selection pattern), p/r of the right button, M move, E enter,
// L leave, K a key press. Commands come back as B(egin) A(ppend) V (move)
// X (remove) E(nd).
class tst_FNWTrackerPickerMachine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transitions_data();
    void transitions();
    void isAPointSelectionMachine();
};

static std::unique_ptr<QEvent> makeEvent(QChar code)
{
    // Every event has the same position, so a drag can be told only by a move event between press
    // and release, not by the distance covered.
    const QPointF pos(10, 10);
    switch (code.toLatin1()) {
    case 'P':
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case 'R':
        // The held buttons are empty because the released one is already up; it is named only as
        // the button that caused the event.
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    case 'p':
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    case 'r':
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    case 'M':
        // Reports the left button as held even in rows that have not pressed it, such as "EMPR".
        return std::make_unique<QMouseEvent>(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    case 'E':
        return std::make_unique<QEvent>(QEvent::Enter);
    case 'L':
        return std::make_unique<QEvent>(QEvent::Leave);
    // Any letter not listed above becomes a right arrow press, K among them.
    default:
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    }
}

static QString letters(const QList<QwtPickerMachine::Command> &commands)
{
    QString result;
    for (QwtPickerMachine::Command command : commands) {
        switch (command) {
        case QwtPickerMachine::Begin: result += 'B'; break;
        case QwtPickerMachine::Append: result += 'A'; break;
        case QwtPickerMachine::Move: result += 'V'; break;
        case QwtPickerMachine::Remove: result += 'X'; break;
        case QwtPickerMachine::End: result += 'E'; break;
        }
    }
    return result;
}

void tst_FNWTrackerPickerMachine::transitions_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("state");

    QTest::newRow("still click selects") << "EPR" << "BAE" << 1;
    QTest::newRow("click before any move selects") << "PR" << "BAE" << 0;
    // The move in state 1 gives V and spoils the click, so the release gives nothing.
    QTest::newRow("drag selects nothing") << "EPMR" << "V" << 1;
    // The spoiling lasts only until the next press: the second P and R give BAE again.
    QTest::newRow("click after a drag selects again") << "EPMRPR" << "VBAE" << 1;
    QTest::newRow("moves before the press do not cancel") << "EMPR" << "VBAE" << 1;
    // In state 0 the move only leads to state 1: it gives no V and does not spoil the press, so
    // the release still selects.
    QTest::newRow("first move only arms the machine") << "PMR" << "BAE" << 1;
    QTest::newRow("other button selects nothing") << "Epr" << "" << 1;
    QTest::newRow("release without its press after a move") << "EMR" << "V" << 1;
    QTest::newRow("leave goes back to state 0") << "EL" << "" << 0;
    QTest::newRow("enter after leave arms again") << "ELE" << "" << 1;
    QTest::newRow("keys are ignored") << "EK" << "" << 1;
}

void tst_FNWTrackerPickerMachine::transitions()
{
    QFETCH(QString, events);
    QFETCH(QString, commands);
    QFETCH(int, state);

    FNWTrackerPickerMachine machine(QwtEventPattern::MouseSelect1);
    // Default patterns, in which the left button is the first selection and the right button the
    // second.
    const QwtEventPattern pattern;
    QString produced;
    for (QChar code : events) {
        // Owns the event until the end of this pass, so the raw pointer given to transition()
        // stays valid during the call.
        const std::unique_ptr<QEvent> event = makeEvent(code);
        produced += letters(machine.transition(pattern, event.get()));
    }
    QCOMPARE(produced, commands);
    QCOMPARE(machine.state(), state);
}

void tst_FNWTrackerPickerMachine::isAPointSelectionMachine()
{
    FNWTrackerPickerMachine machine(QwtEventPattern::MouseSelect2);
    QCOMPARE(machine.selectionType(), QwtPickerMachine::PointSelection);
    QCOMPARE(machine.state(), 0);

    // The second selection pattern is the right button.
    const QwtEventPattern pattern;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    machine.transition(pattern, &press);
    // Only the answer to the release is compared: the whole selection comes at once there, when it
    // is known that no drag came between.
    QCOMPARE(letters(machine.transition(pattern, &release)), QStringLiteral("BAE"));
}

KESSA_TEST_MAIN(tst_FNWTrackerPickerMachine)
#include "tst_fnwtrackerpickermachine.moc"
