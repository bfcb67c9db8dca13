/*
 * Times three emissions of the periodic timeout signal after start(), and checks in a second case
 * that a manager which was not started stays silent.
 */
#include "fntimeoutmanagerbase.h"

#include <QSignalSpy>
#include <QtTest>

class tst_FNTimeoutManagerBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emitsEveryCheckInterval();
    void stoppedUntilStarted();
};

// A derived class reads the stored time-out.
class TimeoutProbe : public FNTimeoutManagerBase
{
public:
    using FNTimeoutManagerBase::getTimeout;
};

void tst_FNTimeoutManagerBase::emitsEveryCheckInterval()
{
    TimeoutProbe manager;
    QCOMPARE(manager.getTimeout(), 0);
    manager.setTimeout(1234);
    QCOMPARE(manager.getTimeout(), 1234);
    manager.setCheckInterval(100);
    QSignalSpy spy(&manager, &FNTimeoutManagerBase::timeout);
    QElapsedTimer clock;
    clock.start();
    manager.start();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 5000);
    // Three periods of 100 ms come to about 300 ms; the lower bound leaves 20 ms for a timer that
    // fires slightly early.
    QVERIFY(clock.elapsed() >= 280);
}

void tst_FNTimeoutManagerBase::stoppedUntilStarted()
{
    FNTimeoutManagerBase manager;
    manager.setCheckInterval(20);
    QSignalSpy spy(&manager, &FNTimeoutManagerBase::timeout);
    // Ten intervals long, so a timer running without start() would show up in the spy.
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(tst_FNTimeoutManagerBase)
#include "tst_fntimeoutmanagerbase.moc"
