#include "kessastartup.h"

#include "kessatest.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

namespace {
// CPU time of this process in milliseconds.
qint64 cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace

class tst_KessaStartUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pauseIsATimeWithEventsProcessed();
};

// The splash screen's pause before the window lasts its time, handles the events that
// come meanwhile and leaves the processor to others: a busy machine does not stretch it.
void tst_KessaStartUp::pauseIsATimeWithEventsProcessed()
{
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(50);
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = cpuMs();
    startUpPause();
    const qint64 wall = clock.elapsed();
    const qint64 cpu = cpuMs() - cpuBefore;
    QVERIFY2(wall >= startUpPauseMs(), qPrintable(QString::number(wall)));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
    QVERIFY2(cpu * 2 < wall, qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(cpu).arg(wall)));
}

KESSA_TEST_MAIN(tst_KessaStartUp)
#include "tst_kessastartup.moc"
