/*
 * Checks a text dialog whose exec() waits in an event loop until a button, reset() or the deletion
 * of the dialog ends it. Since exec() blocks, the tests that call it first queue their action with
 * a zero timer, which fires once that loop runs. init() makes a new dialog for every test and data
 * row.
 */
#include "fnwbutton.h"
#include "fnwdialogshowtext.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "hangguard.h"
#include "kessatest.h"

class tst_FNWDialogShowText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void execResult_data();
    void execResult();
    void deletedWhileWaiting();
    void nestedWaits();
    void pagingLongText();
    void titleVisibility();

private:
    FNWButton *button(const char *name) const { return m_dialog->findChild<FNWButton *>(QLatin1String(name)); }

    std::unique_ptr<FNWDialogShowText> m_dialog;
};

void tst_FNWDialogShowText::init()
{
    m_dialog.reset(new FNWDialogShowText);
    // font() gives the family that was asked for, so this holds on systems without that font too.
    QCOMPARE(m_dialog->findChild<QTextBrowser *>()->font().family(), QStringLiteral("MS Shell Dlg 2"));
}

void tst_FNWDialogShowText::cleanup()
{
    m_dialog.reset();
}

void tst_FNWDialogShowText::execResult_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("editSignals");
    QTest::newRow("OK") << QStringLiteral("btnAccepted") << true << 0;
    QTest::newRow("edit") << QStringLiteral("btnEdit") << true << 1;
    // An empty action stands for a call of reset(), the one way here to end the wait with false.
    // The edit button ends it with true, like OK, and also sends its own signal.
    QTest::newRow("reset") << QString() << false << 0;
}

void tst_FNWDialogShowText::execResult()
{
    QFETCH(QString, action);
    QFETCH(bool, result);
    QFETCH(int, editSignals);
    m_dialog->setBtnEditVisible(true);
    QSignalSpy edit(m_dialog.get(), &FNWDialogShowText::sigBtnEditClicked);
    QTimer::singleShot(0, this, [&] {
        if (action.isEmpty())
            m_dialog->reset();
        else
            m_dialog->findChild<FNWButton *>(action)->click();
    });
    QCOMPARE(m_dialog->exec(), result);
    QCOMPARE(edit.count(), editSignals);
    QVERIFY(m_dialog->isHidden());
}

void tst_FNWDialogShowText::deletedWhileWaiting()
{
    QTimer::singleShot(0, this, [&] { m_dialog.reset(); });
    FNWDialogShowText *dialog = m_dialog.get();
    // The timer deletes the dialog while its own exec() is running. Afterwards the pointer is
    // dangling, and only the returned value may be used.
    QVERIFY(!dialog->exec());
    QVERIFY(!m_dialog);
}

// The dialog kept one loop: a wait inside another took the outer one's loop, so
// the outer exec() never ended, and the inner answer left the outer wait hidden.
void tst_FNWDialogShowText::nestedWaits()
{
    HangGuard guard;
    bool inner = false;
    bool shownForOuter = false;
    // Runs inside the outer wait. It queues a click for the inner wait, starts that wait, and
    // after it has ended queues a second click for the outer one.
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(0, this, [&] { button("btnAccepted")->click(); });
        inner = m_dialog->exec();
        // Has to be read here, between the two answers: once the outer wait has ended the dialog
        // is hidden again.
        shownForOuter = m_dialog->isVisible();
        QTimer::singleShot(0, this, [&] { button("btnAccepted")->click(); });
    });
    const bool outer = m_dialog->exec();
    QVERIFY(!guard.hung());
    QVERIFY(inner);
    QVERIFY(shownForOuter);
    QVERIFY(outer);
    QVERIFY(m_dialog->isHidden());
}

void tst_FNWDialogShowText::pagingLongText()
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("line %1").arg(i);
    m_dialog->setText(lines.join(QLatin1Char('\n')));
    m_dialog->resize(640, 480);
    // The buttons are checked during exec(), when the dialog is shown and the text has been laid
    // out.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(!button("btnPgUp")->isEnabled());
        QVERIFY(button("btnPgDown")->isEnabled());
        // Ends when the last page is reached, as the button is disabled there.
        while (button("btnPgDown")->isEnabled())
            button("btnPgDown")->click();
        QVERIFY(button("btnPgUp")->isEnabled());
        m_dialog->reset();
    });
    QVERIFY(!m_dialog->exec());
}

void tst_FNWDialogShowText::titleVisibility()
{
    auto *title = m_dialog->findChild<QLabel *>(QStringLiteral("lblTitle"));
    QCOMPARE(title->text(), QStringLiteral("Title"));
    // isHidden() is used because the dialog itself is not shown in this test, so isVisible() would
    // be false for every child.
    QVERIFY(title->isHidden());
    m_dialog->setTitle(QStringLiteral("Notes"));
    QVERIFY(!title->isHidden());
    m_dialog->setTitle(QString());
    QVERIFY(title->isHidden());
    m_dialog->setBtnEditVisible(true);
    m_dialog->setTitle(QStringLiteral("Notes"));
    m_dialog->setTextFontSize(30);
    // Clears more than the text: the title and the edit button are hidden again, and the font size
    // goes from 30 back to 22.
    m_dialog->clearText();
    QVERIFY(title->isHidden());
    QVERIFY(button("btnEdit")->isHidden());
    QCOMPARE(m_dialog->findChild<QTextBrowser *>()->font().pointSize(), 22);
}

KESSA_TEST_MAIN(tst_FNWDialogShowText)
#include "tst_fnwdialogshowtext.moc"
