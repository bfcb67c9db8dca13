/*
 * Checks the line edit dialog with a search button, which shows a number of hits and passes typed
 * text on to the active handler. Each test gets a new factory, a keyboard from it and a dialog
 * around that keyboard. Keys are tapped with the mouse by name; the text they type arrives later
 * through the event loop, while select is sent at once.
 */
#include "fnwbutton.h"
#include "fnwkeyboardinputhandler.h"
#include "fnwlineeditsearchdialog.h"
#include "fnwvirtualkey.h"
#include "fnwvirtualkeyboard.h"
#include "keyboardfactorydefault.h"

#include <QtTest>

#include <memory>

#include "exposedwidget.h"
#include "kessatest.h"

class tst_FNWLineEditSearchDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void searchCount_data();
    void searchCount();
    void typedKeysReachHandlerAsEdits();
    void enterSelectsWithoutSearch();

private:
    void tap(const QString &name);
    FNWButton *button(const char *name) const { return m_dialog->findChild<FNWButton *>(QLatin1String(name)); }

    std::unique_ptr<KeyboardFactoryDefault> m_factory;
    std::unique_ptr<FNWLineEditSearchDialog> m_dialog;
};

void tst_FNWLineEditSearchDialog::init()
{
    m_factory.reset(new KeyboardFactoryDefault(kessaTestData(QStringLiteral("touchkit/keyboard")), QStringLiteral("en")));
    m_dialog.reset(new FNWLineEditSearchDialog(m_factory->createKeyboard(FNWVirtualKeyboardFactoryIntf::PopupAbove)));
}

void tst_FNWLineEditSearchDialog::cleanup()
{
    // The dialog is deleted before the factory that made its keyboard.
    m_dialog.reset();
    m_factory.reset();
}

void tst_FNWLineEditSearchDialog::tap(const QString &name)
{
    for (FNWVirtualKey *key : m_dialog->findChild<FNWVirtualKeyboard *>()->keys()) {
        if (key->name() == name) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    // Fails the test when the name is unknown, but returns from tap() only; the calling test goes
    // on.
    QFAIL(qPrintable(QStringLiteral("no key ") + name));
}

void tst_FNWLineEditSearchDialog::searchCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // -1 means that there is no count and leaves the button empty, while 0 is a real result and is
    // shown.
    QTest::newRow("none") << -1 << QString();
    QTest::newRow("zero") << 0 << QStringLiteral("0");
    QTest::newRow("four digits") << 1234 << QStringLiteral("1234");
}

void tst_FNWLineEditSearchDialog::searchCount()
{
    QFETCH(int, count);
    QFETCH(QString, text);
    // Sets another number first, so that the empty text in the row with -1 has to come from
    // clearing it and not from a new button.
    m_dialog->setSearchCount(7);
    m_dialog->setSearchCount(count);
    QCOMPARE(button("btnSearch")->text(), text);
}

void tst_FNWLineEditSearchDialog::typedKeysReachHandlerAsEdits()
{
    FNWKeyboardInputHandler handler;
    m_dialog->setActiveInputHandler(&handler);
    QSignalSpy edited(&handler, &FNWKeyboardInputHandler::sigTextEdited);
    QSignalSpy search(&handler, &FNWKeyboardInputHandler::sigSearch);
    m_dialog->setText(QStringLiteral("ab"));
    // Text set by code is not an edit and must not reach the handler.
    QCOMPARE(edited.count(), 0);
    // With automatic selection the "q" would replace the selected "ab"; without it the result is
    // "abq".
    m_dialog->setAutoSelect(false);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(892, 531)));
    tap(QStringLiteral("q"));
    // The key event is still queued at this point, so the edit is reported only after the event
    // loop has run.
    QCOMPARE(edited.count(), 0);
    QTRY_COMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("abq"));
    button("btnSearch")->click();
    QCOMPARE(search.count(), 1);
}

void tst_FNWLineEditSearchDialog::enterSelectsWithoutSearch()
{
    FNWKeyboardInputHandler handler;
    m_dialog->setActiveInputHandler(&handler);
    QSignalSpy select(&handler, &FNWKeyboardInputHandler::sigSelect);
    QSignalSpy search(m_dialog.get(), &FNWLineEditSearchDialog::sigSearch);
    QVERIFY(kessaShowExposed(m_dialog.get(), QSize(892, 531)));
    tap(QStringLiteral("ENTER"));
    QCOMPARE(select.count(), 1);
    // Lets the key event of ENTER arrive, which must not start a search either.
    QTest::qWait(20);
    QCOMPARE(search.count(), 0);
}

KESSA_TEST_MAIN(tst_FNWLineEditSearchDialog)
#include "tst_fnwlineeditsearchdialog.moc"
