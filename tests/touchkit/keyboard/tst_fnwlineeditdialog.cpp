/*
 * Checks a line edit dialog with an on-screen keyboard, which passes select and cancel to the
 * active input handler, or sends its own signals if there is none. init() makes a factory, takes a
 * keyboard from it and builds the dialog around that. A click on a key sends select at once, while
 * the key event reaches the line edit later through the event loop. That is why signals are
 * checked directly but typed text with QTRY_COMPARE.
 */
#include "fnwbutton.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwlineeditdialog.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {
// Returns the first key with exactly this name, upper and lower case being different, or null if
// the keyboard has none.
FNWVirtualKey *keyNamed(const FNWVirtualKeyboard *keyboard, const QString &name)
{
    for (FNWVirtualKey *key : keyboard->keys()) {
        if (key->name() == name)
            return key;
    }
    return nullptr;
}
} // namespace

class tst_FNWLineEditDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void enterSelectsBeforeKeyEventArrives();
    void relaysToActiveHandlerOnly();
    void destroyedHandlerIsNoHandler();
    void asciiKeyboardSwap();
    void autoSelect_data();
    void autoSelect();
    void defaultLengthLimit();

private:
    FNWVirtualKeyboard *keyboard() const { return m_dialog->findChild<FNWVirtualKeyboard *>(); }
    QLineEdit *lineEdit() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }
    FNWButton *button(const char *name) const { return m_dialog->findChild<FNWButton *>(QLatin1String(name)); }

    std::unique_ptr<KeyboardFactoryDefault> m_factory;
    std::unique_ptr<FNWLineEditDialog> m_dialog;
};

void tst_FNWLineEditDialog::init()
{
    m_factory.reset(new KeyboardFactoryDefault(kessaTestData(QStringLiteral("touchkit/keyboard")), QStringLiteral("en")));
    m_dialog.reset(new FNWLineEditDialog(m_factory->createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove)));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Form"));
}

void tst_FNWLineEditDialog::cleanup()
{
    // The dialog goes first because it holds a keyboard that came from the factory.
    m_dialog.reset();
    m_factory.reset();
}

void tst_FNWLineEditDialog::enterSelectsBeforeKeyEventArrives()
{
    FNWKeyboardInputHandler handler;
    m_dialog->setActiveInputHandler(&handler);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(800, 480)));
    QSignalSpy returns(lineEdit(), &QLineEdit::returnPressed);
    // Tells a select signal that never came, -1, from one that came before any return press, 0.
    int returnsAtSelect = -1;
    connect(&handler, &FNWKeyboardInputHandler::sigSelect, this, [&] { returnsAtSelect = returns.count(); });
    QTest::mouseClick(keyNamed(keyboard(), QStringLiteral("ENTER")), Qt::LeftButton);
    QCOMPARE(returnsAtSelect, 0);
    // The key event itself still has to arrive, only later than select.
    QTRY_COMPARE(returns.count(), 1);
}

void tst_FNWLineEditDialog::relaysToActiveHandlerOnly()
{
    // No handler is set yet, so the OK button must show up as the dialog's own signal.
    QSignalSpy ownSelect(m_dialog.get(), &FNWLineEditDialog::sigSelect);
    button("btnOK")->click();
    QCOMPARE(ownSelect.count(), 1);
    FNWKeyboardInputHandler first;
    FNWKeyboardInputHandler second;
    QSignalSpy firstSelect(&first, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy secondSelect(&second, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy secondCancel(&second, &FNWKeyboardInputHandler::sigCancel);
    m_dialog->setActiveInputHandler(&first);
    // Replaces the first handler, which must not hear anything from now on.
    m_dialog->setActiveInputHandler(&second);
    button("btnOK")->click();
    button("btnCancel")->click();
    QCOMPARE(firstSelect.count(), 0);
    QCOMPARE(secondSelect.count(), 1);
    QCOMPARE(secondCancel.count(), 1);
}

void tst_FNWLineEditDialog::destroyedHandlerIsNoHandler()
{
    auto *handler = new FNWKeyboardInputHandler;
    m_dialog->setActiveInputHandler(handler);
    // Deletes the handler while it is still the active one, without telling the dialog. The dialog
    // has to notice and send its own signals again.
    delete handler;
    QSignalSpy ownCancel(m_dialog.get(), &FNWLineEditDialog::sigCancel);
    button("btnCancel")->click();
    QCOMPARE(ownCancel.count(), 1);
}

void tst_FNWLineEditDialog::asciiKeyboardSwap()
{
    // Must be registered before the call that logs it. It also makes the test fail if the message
    // does not come.
    QTest::ignoreMessage(QtDebugMsg, "setAsciiInputMode called, without a ascii keyboard set");
    m_dialog->setAsciiInputMode(true);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^setAsciiKeyboard ")));
    m_dialog->setAsciiKeyboard(nullptr);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(800, 480)));
    // Neither the mode without a keyboard nor the null keyboard may take away the main keyboard.
    QVERIFY(keyboard()->isVisible());

    FNWVirtualKeyboard *ascii = m_factory->createAsciiKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove);
    QVERIFY(ascii);
    // Fetched before the second keyboard is set, as findChild() could return either of the two
    // afterwards.
    FNWVirtualKeyboard *main = keyboard();
    m_dialog->setAsciiKeyboard(ascii);
    // Setting the keyboard does not show it: the earlier request for ASCII mode is not carried
    // over and has to be made again.
    QVERIFY(ascii->isHidden());
    m_dialog->setAsciiInputMode(true);
    QVERIFY(ascii->isVisible());
    QVERIFY(main->isHidden());
    QSignalSpy select(m_dialog.get(), &FNWLineEditDialog::sigSelect);
    QTest::mouseClick(keyNamed(ascii, QStringLiteral("c")), Qt::LeftButton);
    QTest::mouseClick(keyNamed(ascii, QStringLiteral("ENTER")), Qt::LeftButton);
    QCOMPARE(select.count(), 1);
    QTRY_COMPARE(m_dialog->text(), QStringLiteral("c"));
    m_dialog->setAsciiInputMode(false);
    QVERIFY(ascii->isHidden());
    QVERIFY(main->isVisible());
}

void tst_FNWLineEditDialog::autoSelect_data()
{
    QTest::addColumn<bool>("autoSelect");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_FNWLineEditDialog::autoSelect()
{
    QFETCH(bool, autoSelect);
    m_dialog->setAutoSelect(autoSelect);
    m_dialog->setText(QStringLiteral("hello"));
    // Puts the cursor at the start, so that position 5, the end of "hello", can only come from
    // showing the dialog. This holds with and without automatic selection.
    lineEdit()->setCursorPosition(0);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(800, 480)));
    QTRY_COMPARE(lineEdit()->cursorPosition(), 5);
    if (autoSelect) {
        QTRY_COMPARE(lineEdit()->selectedText(), QStringLiteral("hello"));
    } else {
        // A selection that must not happen cannot be polled for, so a late one gets 50 ms to
        // appear before the check.
        QTest::qWait(50);
        QVERIFY(!lineEdit()->hasSelectedText());
    }
}

void tst_FNWLineEditDialog::defaultLengthLimit()
{
    // This is the default maximum length of a QLineEdit.
    QCOMPARE(m_dialog->getStringLengthLimit(), 32767);
    m_dialog->setStringLengthLimit(3);
    // Text set by code is cut as well: "abcdef" becomes "abc" with a limit of 3.
    m_dialog->setText(QStringLiteral("abcdef"));
    QCOMPARE(m_dialog->text(), QStringLiteral("abc"));
    QCOMPARE(m_dialog->getStringLengthLimit(), 3);
}

KESSA_TEST_MAIN(tst_FNWLineEditDialog)
#include "tst_fnwlineeditdialog.moc"
