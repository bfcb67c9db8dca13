/*
 * Checks how an FNWNumericKeypad edits its value, passes confirmation on to an input handler and
 * forgets the settings of one use before the next. Each test function gets its own factory and
 * keypad, sets the keypad up, usually shows it, and then taps virtual keys or clicks buttons.
 * Values changed by taps are awaited, because key events arrive through the event loop, whereas
 * setValue(), reset() and hide() are checked straight after the call.
 */
#include "fnwbutton.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwnumerickeypad.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

class tst_FNWNumericKeypad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void autoSelectedTextIsReplaced();
    void validatorRejectsDecimalPoint();
    void enterDoesNotConfirm();
    void resetClearsPreviousCaller();
    void hideClearsOnlyPasswordEntry_data();
    void hideClearsOnlyPasswordEntry();

private:
    void tap(const QString &name);
    QLineEdit *lineEdit() const { return m_keypad->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }

    std::unique_ptr<KeyboardFactoryDefault> m_factory;
    std::unique_ptr<FNWNumericKeypad> m_keypad;
};

void tst_FNWNumericKeypad::init()
{
    m_factory.reset(new KeyboardFactoryDefault(kessaTestData(QStringLiteral("touchkit/keyboard")), QStringLiteral("en")));
    m_keypad.reset(new FNWNumericKeypad(m_factory->createNumericKeypad()));
    // The keypad has its full size from construction on, before it is first shown.
    QCOMPARE(m_keypad->size(), QSize(876, 594));
}

void tst_FNWNumericKeypad::cleanup()
{
    // The keypad holds a keyboard made by the factory and therefore has to be deleted before it.
    m_keypad.reset();
    m_factory.reset();
}

void tst_FNWNumericKeypad::tap(const QString &name)
{
    for (FNWVirtualKey *key : m_keypad->findChild<FNWVirtualKeyboard *>()->keys()) {
        if (key->name() == name) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no key ") + name));
}

void tst_FNWNumericKeypad::autoSelectedTextIsReplaced()
{
    // The value is set before showing, so that showing selects it. The tapped 7 then replaces the
    // selection and gives "7" instead of "1237".
    m_keypad->setValue(QStringLiteral("123"));
    QVERIFY(kessaShowExposed(m_keypad.get(), QSize(876, 594)));
    QTRY_COMPARE(lineEdit()->selectedText(), QStringLiteral("123"));
    tap(QStringLiteral("7"));
    QTRY_COMPARE(m_keypad->value(), QStringLiteral("7"));
}

void tst_FNWNumericKeypad::validatorRejectsDecimalPoint()
{
    QIntValidator validator;
    m_keypad->setValidator(&validator);
    m_keypad->setAutoSelectInput(false);
    QVERIFY(kessaShowExposed(m_keypad.get(), QSize(876, 594)));
    tap(QStringLiteral("4"));
    // The key is tapped like the others, but "4." is not an integer, so the line edit refuses the
    // character and the following 2 gives "42".
    tap(QStringLiteral("."));
    tap(QStringLiteral("2"));
    QTRY_COMPARE(m_keypad->value(), QStringLiteral("42"));
}

void tst_FNWNumericKeypad::enterDoesNotConfirm()
{
    FNWKeyboardInputHandler handler;
    m_keypad->setActiveInputHandler(&handler);
    QSignalSpy select(&handler, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy returns(lineEdit(), &QLineEdit::returnPressed);
    QVERIFY(kessaShowExposed(m_keypad.get(), QSize(876, 594)));
    tap(QStringLiteral("ENTER"));
    // The key event does reach the line edit, as the single returnPressed shows, yet the handler
    // hears nothing until btnOK is clicked.
    QTRY_COMPARE(returns.count(), 1);
    QCOMPARE(select.count(), 0);
    m_keypad->findChild<FNWButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(select.count(), 1);
}

void tst_FNWNumericKeypad::resetClearsPreviousCaller()
{
    FNWKeyboardInputHandler handler;
    QSignalSpy cancel(&handler, &FNWKeyboardInputHandler::sigCancel);
    QIntValidator validator;
    // Every setting that a former caller could leave behind is changed first, so that reset() has
    // something to undo.
    m_keypad->setActiveInputHandler(&handler);
    m_keypad->setValidator(&validator);
    m_keypad->setMaxLength(2);
    m_keypad->setPasswordEntry(true);
    m_keypad->setTitle(QStringLiteral("PIN"));
    m_keypad->setValue(QStringLiteral("12"));
    m_keypad->reset();
    QCOMPARE(m_keypad->value(), QString());
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Normal);
    QVERIFY(!lineEdit()->validator());
    m_keypad->setValue(QString(40000, QLatin1Char('x')));
    // QLineEdit allows 32767 characters by default, so 40000 are cut to that number. With the old
    // limit of 2 still in force the size would be 2.
    QCOMPARE(m_keypad->value().size(), 32767);
    m_keypad->findChild<FNWButton *>(QStringLiteral("btnCancel"))->click();
    // The handler was detached by reset(), so a later cancel no longer reaches the former caller.
    QCOMPARE(cancel.count(), 0);
}

void tst_FNWNumericKeypad::hideClearsOnlyPasswordEntry_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("afterHide");
    // Only a password is wiped on hiding. An ordinary value has to survive, so that the caller can
    // still read it from the hidden keypad.
    QTest::newRow("password entry") << true << QString();
    QTest::newRow("clear entry") << false << QStringLiteral("1234");
}

void tst_FNWNumericKeypad::hideClearsOnlyPasswordEntry()
{
    QFETCH(bool, password);
    QFETCH(QString, afterHide);
    m_keypad->setPasswordEntry(password);
    m_keypad->setValue(QStringLiteral("1234"));
    QVERIFY(kessaShowExposed(m_keypad.get(), QSize(876, 594)));
    m_keypad->hide();
    QCOMPARE(m_keypad->value(), afterHide);
    // The undo history must be empty too, as undo could otherwise bring the wiped digits back.
    QVERIFY(!lineEdit()->isUndoAvailable());
}

KESSA_TEST_MAIN(tst_FNWNumericKeypad)
#include "tst_fnwnumerickeypad.moc"
