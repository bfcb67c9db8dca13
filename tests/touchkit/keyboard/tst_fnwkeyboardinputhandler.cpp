/*
 * Checks that each emit method of the handler sends its own signal once and that the edited text
 * arrives unchanged. The counts are read after all four calls, so a method that also sent another
 * one's signal would show up as a count of 2.
 */
#include "fnwkeyboardinputhandler.h"

#include <QtTest>

class tst_FNWKeyboardInputHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emitsEachSignalOnce();
};

void tst_FNWKeyboardInputHandler::emitsEachSignalOnce()
{
    FNWKeyboardInputHandler handler;
    QSignalSpy select(&handler, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy cancel(&handler, &FNWKeyboardInputHandler::sigCancel);
    QSignalSpy search(&handler, &FNWKeyboardInputHandler::sigSearch);
    QSignalSpy edited(&handler, &FNWKeyboardInputHandler::sigTextEdited);
    handler.emitSelect();
    handler.emitCancel();
    handler.emitSearch();
    handler.emitTextEdited(QStringLiteral("abc"));
    QCOMPARE(select.count(), 1);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(search.count(), 1);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("abc"));
}

// The handler is no widget, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(tst_FNWKeyboardInputHandler)
#include "tst_fnwkeyboardinputhandler.moc"
