/*
 * Checks a timer that fires on wall-clock boundaries, the multiples of an interval shifted by an
 * offset, instead of counting from its start. The calculation of the next boundary is tested with
 * fixed times. The running timer is tested with real waiting and by looking at the QTimer inside
 * it, which shows whether it is armed and for how long. The other cases cover early and late
 * expiry, changes while stopped or running, and intervals that are not positive.
 */
#include "fnsyncedtimer.h"

#include "messagecapture.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

class tst_FNSyncedTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getTargetTime_data();
    void getTargetTime();
    void getTargetTimeOfNow();
    void firesOnBoundaries_data();
    void firesOnBoundaries();
    void earlyExpiryRearmsWithoutSignal();
    void lateExpiryEmitsOnceAndCatchesUp();
    void changesOnStoppedTimerDoNotStartIt();
    void intervalChangeOnRunningTimerRetargets();
    void nonPositiveIntervalKeepsTimerStopped_data();
    void nonPositiveIntervalKeepsTimerStopped();
    void nonPositiveIntervalStopsRunningTimer();

private:
    static bool running(const FNSyncedTimer &timer);
};

// Reads the state from the QTimer among the object's children, so it depends on the timer keeping
// one there.
bool tst_FNSyncedTimer::running(const FNSyncedTimer &timer)
{
    return timer.findChild<QTimer *>()->isActive();
}

void tst_FNSyncedTimer::getTargetTime_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<qint64>("target");
    const qint64 noon = QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("inside a second") << 1000 << 0 << noon + 300 << noon + 1000;
    QTest::newRow("on a boundary goes to the next") << 1000 << 0 << noon << noon + 1000;
    // The boundaries lie at 15 s past each minute. At 20 s this minute's has passed, so the target
    // is 75 s after noon.
    QTest::newRow("15 s past the minute") << 60000 << 15000 << noon + 20000 << noon + 75000;
    QTest::newRow("just before the offset boundary") << 60000 << 15000 << noon + 14999 << noon + 15000;
    // Only the remainder of the offset matters: 2500 shifts the one-second grid by 500.
    QTest::newRow("offset larger than interval") << 1000 << 2500 << noon + 100 << noon + 500;
    // 4102444800002 less the offset 3 is a multiple of 7. The values are far beyond 32 bits, and a
    // rounding error of 1 ms would show.
    QTest::newRow("large times stay exact") << 7 << 3 << qint64(4102444800000) << qint64(4102444800002);
    // Before the offset the quotient truncates toward zero.
    QTest::newRow("before the offset") << 1000 << 5000 << qint64(3500) << qint64(5000);
}

void tst_FNSyncedTimer::getTargetTime()
{
    QFETCH(int, interval);
    QFETCH(int, offset);
    QFETCH(qint64, time);
    QFETCH(qint64, target);
    FNSyncedTimer timer;
    timer.setInterval(interval);
    timer.setOffset(offset);
    QCOMPARE(timer.getTargetTime(time), target);
}

void tst_FNSyncedTimer::getTargetTimeOfNow()
{
    FNSyncedTimer timer;
    timer.setInterval(1000);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // Here -1 stands for the current time, and so does a call without an argument.
    const qint64 target = timer.getTargetTime(-1);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(target % 1000, qint64(0));
    // The target lies strictly after the moment of the call and at most one interval ahead. The
    // two clock readings enclose that moment.
    QVERIFY(target > before && target <= after + 1000);
    QCOMPARE(timer.getTargetTime(), target);
}

void tst_FNSyncedTimer::firesOnBoundaries_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("offset");
    QTest::newRow("whole seconds") << 1000 << 0;
    QTest::newRow("shifted by 250 ms") << 500 << 250;
}

void tst_FNSyncedTimer::firesOnBoundaries()
{
    QFETCH(int, interval);
    QFETCH(int, offset);
    FNSyncedTimer timer;
    timer.setOffset(offset);
    QList<qint64> times;
    connect(&timer, &FNSyncedTimer::timeout, this, [&times] { times.append(QDateTime::currentMSecsSinceEpoch()); });
    // Connected after the lambda, so by the time the spy has counted a signal its time is already
    // in the list.
    QSignalSpy spy(&timer, &FNSyncedTimer::timeout);
    timer.start(interval);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 10 * interval);
    // Never before the boundary; late by at most a generous scheduling slack.
    for (qint64 t : qAsConst(times))
        QVERIFY2((t - offset) % interval < 200, qPrintable(QString::number((t - offset) % interval)));
    // Three signals span about two intervals. Even if the first is 200 ms late, 800 ms remain at
    // an interval of 500, so signals bunched together would fail.
    QVERIFY(times.at(2) - times.at(0) > interval);
}

void tst_FNSyncedTimer::earlyExpiryRearmsWithoutSignal()
{
    FNSyncedTimer timer;
    QSignalSpy spy(&timer, &FNSyncedTimer::timeout);
    // An hour is long enough that no real expiry gets in the way.
    timer.start(3600000);
    // Calls the slot by hand, as if the inner timer had run out well before the boundary. It must
    // stay silent and wait for the rest.
    QVERIFY(QMetaObject::invokeMethod(&timer, "slotTimeout", Qt::DirectConnection));
    QCOMPARE(spy.count(), 0);
    const qint64 left = timer.getTargetTime() - QDateTime::currentMSecsSinceEpoch();
    QVERIFY(qAbs(timer.findChild<QTimer *>()->interval() - left) < 100);
    QVERIFY(running(timer));
}

void tst_FNSyncedTimer::lateExpiryEmitsOnceAndCatchesUp()
{
    FNSyncedTimer timer;
    QList<qint64> times;
    connect(&timer, &FNSyncedTimer::timeout, this, [&times] { times.append(QDateTime::currentMSecsSinceEpoch()); });
    timer.start(200);
    // Blocks the event loop across at least four boundaries. They lead to one signal, not to one
    // for each.
    QThread::msleep(900);
    QCoreApplication::processEvents();
    QCOMPARE(times.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(times.size(), 2, 2000);
    // The second signal is back on the 200 ms grid and not simply 200 ms after the late one.
    QVERIFY(times.at(1) % 200 < 150);
}

void tst_FNSyncedTimer::changesOnStoppedTimerDoNotStartIt()
{
    FNSyncedTimer timer;
    timer.setInterval(1000);
    timer.setOffset(10);
    QVERIFY(!running(timer));
    // Repeats the check after a start and a stop, since a timer that has run once must stay off
    // just the same.
    timer.start();
    timer.stop();
    timer.setInterval(500);
    timer.setOffset(20);
    QVERIFY(!running(timer));
}

void tst_FNSyncedTimer::intervalChangeOnRunningTimerRetargets()
{
    FNSyncedTimer timer;
    QSignalSpy spy(&timer, &FNSyncedTimer::timeout);
    timer.start(3600000);
    timer.setInterval(100);
    QVERIFY(running(timer));
    // The hour that was pending has been replaced by the wait for the next 100 ms boundary.
    QVERIFY(timer.findChild<QTimer *>()->interval() <= 100);
    QVERIFY(spy.wait(2000));
}

void tst_FNSyncedTimer::nonPositiveIntervalKeepsTimerStopped_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("as constructed") << -1;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -500;
}

void tst_FNSyncedTimer::nonPositiveIntervalKeepsTimerStopped()
{
    QFETCH(int, interval);
    FNSyncedTimer timer;
    QSignalSpy spy(&timer, &FNSyncedTimer::timeout);
    MessageCapture capture;
    // This row uses the interval the timer has from construction, so start is called without an
    // argument.
    if (interval == -1)
        timer.start();
    else
        timer.start(interval);
    QVERIFY(!running(timer));
    QCOMPARE(timer.getTargetTime(1000), qint64(-1));
    // Exactly one warning in total, so asking for the target time above must not add another.
    QCOMPARE(capture.texts(QtWarningMsg).size(), 1);
    QVERIFY(capture.texts(QtWarningMsg).first().contains(QLatin1String("not positive")));
    // Gives the event loop time in which a timer armed by mistake would fire.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

void tst_FNSyncedTimer::nonPositiveIntervalStopsRunningTimer()
{
    FNSyncedTimer timer;
    timer.start(1000);
    // Created after the start, so the one message counted belongs to setInterval.
    MessageCapture capture;
    timer.setInterval(0);
    QVERIFY(!running(timer));
    QCOMPARE(capture.texts(QtWarningMsg).size(), 1);
}

QTEST_GUILESS_MAIN(tst_FNSyncedTimer)
#include "tst_fnsyncedtimer.moc"
