/*
 * Tests how an FNWPasswordDialog hides and reveals its text, and what it does on ENTER and when it
 * closes. The line edit's echo mode, the checked state of btnShowPassword and the keyboard's key
 * preview have to change together, whether the button or slotHidePassword() starts the change.
 * Every test function works on a new dialog, and those that depend on keyboard focus first go
 * through show(), which waits for an active window.
 */
#include "fnwbutton.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwpassworddialog.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

class tst_FNWPasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsHidden();
    void toggleShowsAndRefocuses();
    void hideWithoutSignalOrFocus();
    void hideClearsSecretAndHidesAgain();
    void enterSelectsBeforeKeyEventArrives();
    void noPreviewWhileHidden();

private:
    FNWVirtualKey *key(const QString &name) const;
    QLineEdit *lineEdit() const { return m_dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }
    FNWButton *showButton() const { return m_dialog->findChild<FNWButton *>(QStringLiteral("btnShowPassword")); }
    bool show();

    std::unique_ptr<KeyboardFactoryDefault> m_factory;
    std::unique_ptr<FNWPasswordDialog> m_dialog;
};

void tst_FNWPasswordDialog::init()
{
    m_factory.reset(new KeyboardFactoryDefault(kessaTestData(QStringLiteral("touchkit/keyboard")), QStringLiteral("en")));
    m_dialog.reset(new FNWPasswordDialog(m_factory->createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove)));
}

void tst_FNWPasswordDialog::cleanup()
{
    m_dialog.reset();
    m_factory.reset();
}

// Looks through all keys of the dialog's keyboard and returns the first with this name, or nullptr
// if there is none.
FNWVirtualKey *tst_FNWPasswordDialog::key(const QString &name) const
{
    for (FNWVirtualKey *key : m_dialog->findChild<FNWVirtualKeyboard *>()->keys()) {
        if (key->name() == name)
            return key;
    }
    return nullptr;
}

bool tst_FNWPasswordDialog::show()
{
    if (!kessaShowExposed(m_dialog.get(), QSize(724, 480)))
        return false;
    // A widget reports hasFocus() only inside the active window, so the focus checks would fail if
    // the window were merely exposed.
    m_dialog->activateWindow();
    return QTest::qWaitForWindowActive(m_dialog.get());
}

void tst_FNWPasswordDialog::startsHidden()
{
    QCOMPARE(showButton()->text(), QStringLiteral("Show"));
    // Checked means hidden, while the label names what the next click will do.
    QVERIFY(showButton()->isChecked());
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Password);
}

void tst_FNWPasswordDialog::toggleShowsAndRefocuses()
{
    QVERIFY(show());
    // Focus is moved away from the line edit first, so that finding it there afterwards proves the
    // toggle gave it back.
    showButton()->setFocus();
    showButton()->click();
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Normal);
    QVERIFY(!showButton()->isChecked());
    QVERIFY(lineEdit()->hasFocus());
    showButton()->click();
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Password);
}

void tst_FNWPasswordDialog::hideWithoutSignalOrFocus()
{
    // The password is revealed first, because hiding it would otherwise change nothing and the
    // checks below would prove little.
    m_dialog->slotHidePassword(false, false);
    QVERIFY(show());
    showButton()->setFocus();
    QSignalSpy toggled(showButton(), &FNWButton::toggled);
    m_dialog->slotHidePassword(true, false);
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Password);
    QVERIFY(showButton()->isChecked());
    // With false as second argument the button changes its state without emitting toggled, and the
    // focus stays where it was.
    QCOMPARE(toggled.count(), 0);
    QVERIFY(showButton()->hasFocus());
}

void tst_FNWPasswordDialog::hideClearsSecretAndHidesAgain()
{
    QVERIFY(show());
    // Revealing the text first shows that hide() restores the hidden state as well as clearing the
    // text.
    m_dialog->slotHidePassword(false);
    m_dialog->setText(QStringLiteral("secret"));
    m_dialog->hide();
    QCOMPARE(m_dialog->text(), QString());
    // An undo must not be able to bring the secret back.
    QVERIFY(!lineEdit()->isUndoAvailable());
    QCOMPARE(lineEdit()->echoMode(), QLineEdit::Password);
    QVERIFY(showButton()->isChecked());
}

void tst_FNWPasswordDialog::enterSelectsBeforeKeyEventArrives()
{
    FNWKeyboardInputHandler handler;
    m_dialog->setActiveInputHandler(&handler);
    QVERIFY(show());
    QSignalSpy returns(lineEdit(), &QLineEdit::returnPressed);
    // A value that cannot be typed here tells a signal that never came apart from one that came
    // with an empty text.
    QString textAtSelect = QStringLiteral("unset");
    connect(&handler, &FNWKeyboardInputHandler::sigSelect, this, [&] { textAtSelect = m_dialog->text(); });
    QTest::mouseClick(key(QStringLiteral("q")), Qt::LeftButton);
    QTRY_COMPARE(m_dialog->text(), QStringLiteral("q"));
    QTest::mouseClick(key(QStringLiteral("ENTER")), Qt::LeftButton);
    // There is no waiting here: sigSelect is emitted during the click itself, when the text is
    // already complete.
    QCOMPARE(textAtSelect, QStringLiteral("q"));
    // The return key event is still queued at this point and reaches the line edit only when
    // QTRY_COMPARE runs the event loop.
    QCOMPARE(returns.count(), 0);
    QTRY_COMPARE(returns.count(), 1);
}

void tst_FNWPasswordDialog::noPreviewWhileHidden()
{
    QVERIFY(show());
    FNWVirtualKeyboard *keyboard = m_dialog->findChild<FNWVirtualKeyboard *>();
    // The preview appears while a key is held, so press and release are sent separately.
    QTest::mousePress(key(QStringLiteral("w")), Qt::LeftButton);
    QVERIFY(keyboard->previewKey()->isHidden());
    QTest::mouseRelease(key(QStringLiteral("w")), Qt::LeftButton);
    m_dialog->slotHidePassword(false);
    QTest::mousePress(key(QStringLiteral("w")), Qt::LeftButton);
    QVERIFY(!keyboard->previewKey()->isHidden());
    QTest::mouseRelease(key(QStringLiteral("w")), Qt::LeftButton);
    // Both taps are typed, with or without a preview.
    QTRY_COMPARE(m_dialog->text(), QStringLiteral("ww"));
}

KESSA_TEST_MAIN(tst_FNWPasswordDialog)
#include "tst_fnwpassworddialog.moc"
