/*
 * Checks the back-off of FNRetryTimer: a task runs at once while no failure is recorded, and
 * otherwise waits for a random delay whose window doubles with further failures up to a cap.
 * reportFailure raises the count and starts the wait, executeTask either emits timeout or leaves
 * it to that wait, and reportSuccess clears the count and stops the wait. The first tests let real
 * timers run in the event loop, with short slots where possible. The last ones call the static
 * backoffDelay with seeded generators and take no waiting time.
 */
#include "fnretrytimer.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

class tst_FNRetryTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void executeTaskEmitsAtOnceWhenIdle();
    void failureDefersTheTaskToTheRetryTimer();
    void defaultWindowAfterOneFailure();
    void successEndsTheBackOff();
    void statusCodes_data();
    void statusCodes();
    void failureCountSaturates();
    void backoffDelay_data();
    void backoffDelay();
    void backoffDelaySpreadsOverTheWholeWindow();
};

void tst_FNRetryTimer::executeTaskEmitsAtOnceWhenIdle()
{
    FNRetryTimer timer;
    QSignalSpy spy(&timer, &FNRetryTimer::timeout);
    timer.executeTask();
    // No event loop has run since the call, so timeout is emitted directly from within
    // executeTask.
    QCOMPARE(spy.count(), 1);
}

void tst_FNRetryTimer::failureDefersTheTaskToTheRetryTimer()
{
    FNRetryTimer timer;
    timer.setSlotInterval(50);
    QSignalSpy spy(&timer, &FNRetryTimer::timeout);
    timer.reportFailure();
    timer.executeTask();
    // Even a random delay of 0 ms could not have fired yet, because the event loop has not run
    // since the failure was reported.
    QCOMPARE(spy.count(), 0);
    // The first window is 4 slots: 200 ms.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
    // Longer than the whole 200 ms window, so a repeating timer or a second emission queued by
    // executeTask would show up here.
    QTest::qWait(300);
    QCOMPARE(spy.count(), 1);
}

void tst_FNRetryTimer::defaultWindowAfterOneFailure()
{
    FNRetryTimer timer;
    QSignalSpy spy(&timer, &FNRetryTimer::timeout);
    timer.reportFailure();
    // The default slot makes the first window 4000 ms; the other 2000 ms are a margin for a busy
    // machine. executeTask is not called, so the failure alone is enough to bring the retry.
    QVERIFY(spy.wait(4000 + 2000));
}

void tst_FNRetryTimer::successEndsTheBackOff()
{
    FNRetryTimer timer;
    timer.setSlotInterval(50);
    QSignalSpy spy(&timer, &FNRetryTimer::timeout);
    timer.reportFailure();
    timer.reportFailure();
    timer.reportSuccess();
    QCOMPARE(timer.getFailureCount(), quint8(0));
    // Two failures open a window of 8 slots, 400 ms. Waiting 500 ms covers all of it, so a timer
    // that was still running would have fired.
    QTest::qWait(500);
    QCOMPARE(spy.count(), 0);
    timer.executeTask();
    QCOMPARE(spy.count(), 1);
}

// The test reports one failure beforehand, so success must bring the count down to 0 and another
// failure must raise it to 2. A status that was ignored would leave 1 and fail both kinds of row.
void tst_FNRetryTimer::statusCodes_data()
{
    QTest::addColumn<bool>("useCode");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("count");
    QTest::newRow("code 0 is success") << true << 0 << 0;
    QTest::newRow("code 3 is failure") << true << 3 << 2;
    QTest::newRow("code 255 is failure") << true << 255 << 2;
    QTest::newRow("true is success") << false << 1 << 0;
    QTest::newRow("false is failure") << false << 0 << 2;
}

void tst_FNRetryTimer::statusCodes()
{
    QFETCH(bool, useCode);
    QFETCH(int, value);
    QFETCH(int, count);
    FNRetryTimer timer;
    timer.reportFailure();
    // The argument type selects the overload, and the two have opposite senses: 0 means success as
    // a code but failure as a bool. Without the quint8 cast the int would match neither overload
    // better than the other.
    if (useCode)
        timer.reportStatus(quint8(value));
    else
        timer.reportStatus(value != 0);
    QCOMPARE(int(timer.getFailureCount()), count);
}

void tst_FNRetryTimer::failureCountSaturates()
{
    FNRetryTimer timer;
    timer.setMaxInterval(100);
    // Started before the failures, so a late start on a busy machine cannot
    // shorten the measured wait below the cap.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i)
        timer.reportFailure();
    // Twenty failures were reported, but the count stops at 15, which also limits how far the
    // window can double.
    QCOMPARE(timer.getFailureCount(), quint8(15));
    // The window is far beyond the cap, so the retry comes at the cap.
    QSignalSpy spy(&timer, &FNRetryTimer::timeout);
    QVERIFY(spy.wait(3000));
    // Somewhat less than the cap of 100 ms, because a coarse Qt timer may fire up to 5 % early.
    QVERIFY(clock.elapsed() >= 90);
}

// The window is slot * 2^(count + 1), limited to the maximum: one failure gives 1000 * 4 = 4000
// ms, two give 8000 ms, and 15 would give 65,536,000 ms but are held at 120000.
void tst_FNRetryTimer::backoffDelay_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("window");
    QTest::newRow("first failure") << 1 << 1000 << 120000 << 4000;
    QTest::newRow("second failure") << 2 << 1000 << 120000 << 8000;
    QTest::newRow("capped") << 15 << 1000 << 120000 << 120000;
    QTest::newRow("small cap") << 3 << 1000 << 500 << 500;
    // 1000000 * 65536 is over 65 thousand million, so the product needs 64 bits before it is
    // compared with the maximum.
    QTest::newRow("window past 32 bits") << 15 << 1000000 << 2000000000 << 2000000000;
    // A window of 1 allows only the delay 0: a slot of zero must not lead to drawing from an empty
    // range.
    QTest::newRow("zero slot") << 5 << 0 << 120000 << 1;
}

void tst_FNRetryTimer::backoffDelay()
{
    QFETCH(int, count);
    QFETCH(int, slot);
    QFETCH(int, maximum);
    QFETCH(int, window);
    QRandomGenerator generator(42);
    for (int i = 0; i < 2000; ++i) {
        const int delay = FNRetryTimer::backoffDelay(quint8(count), slot, maximum, generator);
        QVERIFY(delay >= 0);
        // A draw beyond the maximum is cut to the maximum itself, hence the equality. Other delays
        // lie strictly below the window.
        QVERIFY2(delay < window || delay == maximum, qPrintable(QString::number(delay)));
    }
}

void tst_FNRetryTimer::backoffDelaySpreadsOverTheWholeWindow()
{
    // With 15 failures the window is 65,536 s: most draws exceed 32,767 ms and hit the cap.
    QRandomGenerator generator(7);
    int capped = 0;
    int aboveShortRange = 0;
    for (int i = 0; i < 1000; ++i) {
        const int delay = FNRetryTimer::backoffDelay(15, 1000, 120000, generator);
        capped += delay == 120000;
        aboveShortRange += delay > 32767;
    }
    // Only draws below 120,000 out of 65,536,000 escape the cap, about 0.2 %, so some 998 of 1000
    // are expected to be capped.
    QVERIFY(capped > 990);
    QVERIFY(aboveShortRange > 990);
    // After one failure the draws cover 0..3999 roughly evenly.
    int upperHalf = 0;
    for (int i = 0; i < 1000; ++i)
        upperHalf += FNRetryTimer::backoffDelay(1, 1000, 120000, generator) >= 2000;
    // About 500 are expected. With 1000 draws the standard deviation is near 16, so the limits
    // fail for a skewed spread but not for ordinary chance, and the seed makes the run repeatable.
    QVERIFY(upperHalf > 400 && upperHalf < 600);
}

QTEST_GUILESS_MAIN(tst_FNRetryTimer)
#include "tst_fnretrytimer.moc"
