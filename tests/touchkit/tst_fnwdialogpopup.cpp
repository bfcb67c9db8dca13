/*
 * Checks how a modal popup ends a blocking wait: by its accept button, its reject button, a call
 * to reset, or the deletion of the popup itself. Since exec and info block the test, a test that
 * waits first queues a timer, whose lambda runs inside the wait's event loop and gives the answer.
 * Once the wait has returned, the test looks at the result, the visibility and the button states.
 * The other tests cover reset outside a wait, the throbber marker in the third text line, and
 * clearing the text.
 */
#include "fnwbutton.h"
#include "fnwdialogpopup.h"
#include "fnwtextlabel.h"
#include "fnwthrobber.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "hangguard.h"
#include "kessatest.h"

class tst_FNWDialogPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execResult_data();
    void execResult();
    void infoWithDisabledAcceptEndsOnlyByReset();
    void infoWaitsForAccept();
    void deletedWhileWaiting_data();
    void deletedWhileWaiting();
    void resetWithoutLoopOnlyHides();
    void nestedWaits_data();
    void nestedWaits();
    void throbberLine_data();
    void throbberLine();
    void clearText();
};

namespace {
// The object name must match the one set in the popup: findChild returns null for an unknown name,
// and the callers use the result at once.
FNWButton *accepted(FNWDialogPopup &popup)
{
    return popup.findChild<FNWButton *>(QStringLiteral("btnAccepted"));
}

FNWButton *rejected(FNWDialogPopup &popup)
{
    return popup.findChild<FNWButton *>(QStringLiteral("btnRejected"));
}
} // namespace

void tst_FNWDialogPopup::execResult_data()
{
    // The answer column picks the action inside the wait: 0 clicks accept, 1 clicks reject, 2
    // calls reset. Only the accept row expects true.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("expected");
    QTest::newRow("accepted") << 0 << true;
    QTest::newRow("rejected") << 1 << false;
    QTest::newRow("reset") << 2 << false;
}

void tst_FNWDialogPopup::execResult()
{
    QFETCH(int, answer);
    QFETCH(bool, expected);
    FNWDialogPopup popup;
    QCOMPARE(accepted(popup)->size(), QSize(75, 75));
    // A previous accept must not leak into the next exec.
    QTimer::singleShot(0, &popup, [&] { accepted(popup)->click(); });
    QVERIFY(popup.exec());
    // Queued before exec because exec does not return until something answers it. Visibility and
    // modality are checked here, as they only hold during the wait.
    QTimer::singleShot(0, &popup, [&] {
        QVERIFY(popup.isVisible());
        QVERIFY(popup.isModal());
        if (answer == 0)
            accepted(popup)->click();
        else if (answer == 1)
            rejected(popup)->click();
        else
            popup.reset();
    });
    QCOMPARE(popup.exec(), expected);
    QVERIFY(popup.isHidden());
}

void tst_FNWDialogPopup::infoWithDisabledAcceptEndsOnlyByReset()
{
    FNWDialogPopup popup;
    bool bothDisabled = false;
    // Clicking a disabled button does nothing in Qt, so neither click may end the wait; the reset
    // 50 ms later does. The button states are stored in a local because they must be read during
    // the wait, and reject is enabled again afterwards.
    QTimer::singleShot(0, &popup, [&] {
        bothDisabled = !accepted(popup)->isEnabled() && !rejected(popup)->isEnabled();
        accepted(popup)->click();
        rejected(popup)->click();
        QTimer::singleShot(50, &popup, &FNWDialogPopup::reset);
    });
    popup.info(true);
    QVERIFY(bothDisabled);
    QVERIFY(popup.isHidden());
    QVERIFY(rejected(popup)->isEnabled());
}

void tst_FNWDialogPopup::infoWaitsForAccept()
{
    FNWDialogPopup popup;
    bool rejectDisabled = false;
    // Without the argument only reject is blocked. Its click is ignored, the wait goes on, and the
    // accept click 20 ms later ends it.
    QTimer::singleShot(0, &popup, [&] {
        rejectDisabled = !rejected(popup)->isEnabled();
        rejected(popup)->click();
        QTimer::singleShot(20, &popup, [&] { accepted(popup)->click(); });
    });
    popup.info();
    QVERIFY(rejectDisabled);
    QVERIFY(popup.isHidden());
    QVERIFY(rejected(popup)->isEnabled());
}

void tst_FNWDialogPopup::deletedWhileWaiting_data()
{
    QTest::addColumn<bool>("useExec");
    QTest::newRow("exec") << true;
    QTest::newRow("info(true)") << false;
}

// Deleting the popup from elsewhere ends the wait; the caller reads no destroyed object.
void tst_FNWDialogPopup::deletedWhileWaiting()
{
    QFETCH(bool, useExec);
    // QPointer turns null when its object is destroyed, so the last check shows that the deletion
    // really happened during the wait.
    QPointer<FNWDialogPopup> popup = new FNWDialogPopup;
    // The context object is the test, not the popup, because the popup dies inside this lambda.
    QTimer::singleShot(0, this, [&] { delete popup.data(); });
    if (useExec)
        QVERIFY(!popup->exec());
    else
        popup->info(true);
    QVERIFY(!popup);
}

void tst_FNWDialogPopup::resetWithoutLoopOnlyHides()
{
    FNWDialogPopup popup;
    popup.show();
    // No wait is running here, so there is no loop to end. The second call meets a popup that is
    // already hidden and must leave it so.
    popup.reset();
    QVERIFY(popup.isHidden());
    popup.reset();
    QVERIFY(popup.isHidden());
}

void tst_FNWDialogPopup::nestedWaits_data()
{
    // acceptOuter is also the result expected from the outer exec: true for an accept, false for a
    // reset. innerInfo starts the inner wait with info() instead of exec().
    QTest::addColumn<bool>("acceptOuter");
    QTest::addColumn<bool>("innerInfo");
    QTest::newRow("outer accepted") << true << false;
    QTest::newRow("outer reset") << false << false;
    QTest::newRow("info inside, outer accepted") << true << true;
}

// A wait started inside another used to take the outer wait's loop: the outer
// exec() then never ended. Each wait ends by its own answer, innermost first.
// The inner answer hid the popup while the outer wait went on, leaving the user
// nothing to answer: it shows again, with the outer wait's buttons.
void tst_FNWDialogPopup::nestedWaits()
{
    QFETCH(bool, acceptOuter);
    QFETCH(bool, innerInfo);
    FNWDialogPopup popup;
    HangGuard guard;
    bool inner = false;
    bool shownForOuter = false;
    bool outerButtons = false;
    // Runs in the outer wait's loop. It queues the accept click first, then blocks in the inner
    // wait, which that click ends. Only then can it record what the outer wait shows.
    QTimer::singleShot(0, &popup, [&] {
        QTimer::singleShot(0, &popup, [&] { accepted(popup)->click(); });
        if (innerInfo) {
            popup.info();
            // info() returns nothing, so reaching this line is the proof that the inner wait
            // ended.
            inner = true;
        } else {
            inner = popup.exec();
        }
        shownForOuter = popup.isVisible();
        outerButtons = accepted(popup)->isEnabled() && rejected(popup)->isEnabled();
        // Queued rather than called directly, so the outer answer arrives after this lambda has
        // returned to the outer wait's loop.
        QTimer::singleShot(0, &popup, [&] {
            if (acceptOuter)
                accepted(popup)->click();
            else
                popup.reset();
        });
    });
    const bool outer = popup.exec();
    QVERIFY(!guard.hung());
    QVERIFY(inner);
    QVERIFY(shownForOuter);
    QVERIFY(outerButtons);
    QCOMPARE(outer, acceptOuter);
    QVERIFY(popup.isHidden());
}

void tst_FNWDialogPopup::throbberLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("throbber");
    QTest::newRow("marker") << QStringLiteral("<throbber>") << true;
    QTest::newRow("text") << QStringLiteral("Even geduld") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_FNWDialogPopup::throbberLine()
{
    QFETCH(QString, text);
    QFETCH(bool, throbber);
    FNWDialogPopup popup;
    // Starting from the marker makes the text and empty rows test the way back from throbber to
    // label, not just the initial state.
    popup.setTextLine3(QStringLiteral("<throbber>"));
    popup.setTextLine3(text);
    auto *line3 = popup.findChild<FNWTextLabel *>(QStringLiteral("textLine3"));
    auto *spinner = popup.findChild<FNWThrobber *>(QStringLiteral("throbber"));
    // The popup is never shown, so isVisible would be false for both children. isHidden still
    // tells which one was hidden explicitly.
    QCOMPARE(line3->isHidden(), throbber);
    QCOMPARE(spinner->isHidden(), !throbber);
    QCOMPARE(spinner->pixmap(Qt::ReturnByValue).isNull(), !throbber);
    if (!throbber)
        QCOMPARE(line3->text(), text);
}

void tst_FNWDialogPopup::clearText()
{
    FNWDialogPopup popup;
    QCOMPARE(popup.findChild<FNWTextLabel *>(QStringLiteral("textLine1"))->text(), QStringLiteral("Are you sure?"));
    // Puts the third line in its throbber state first, so clearText has to bring the label back as
    // well as empty it.
    popup.setTextLine3(QStringLiteral("<throbber>"));
    popup.clearText();
    for (const char *name : {"textLine1", "textLine2", "textLine3"}) {
        auto *line = popup.findChild<FNWTextLabel *>(QLatin1String(name));
        QVERIFY(line->text().isEmpty());
        QVERIFY(!line->isHidden());
    }
    QVERIFY(popup.findChild<FNWThrobber *>(QStringLiteral("throbber"))->isHidden());
}

KESSA_TEST_MAIN(tst_FNWDialogPopup)
#include "tst_fnwdialogpopup.moc"
