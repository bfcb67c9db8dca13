#include "kessastartup.h"

#include "fifobound.h"
#include "kessatest.h"
#include "temporarysettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <ctime>
#include <sys/stat.h>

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
    void settingsFileOfAnotherKindIsNotRead();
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

// A FIFO in the settings file's place held the start in QSettings' open() until
// someone wrote to it. The run keeps settings of its own, the FIFO stays.
void tst_KessaStartUp::settingsFileOfAnotherKindIsNotRead()
{
    TemporarySettings isolated;
    QCoreApplication::setOrganizationName(QStringLiteral("Ulmar"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin14"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = config + QStringLiteral("/Ulmar/Tovrin14.conf");
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Ulmar")));
    QCOMPARE(kessaRefuseIrregularSettingsFile(), QString());
    QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    const auto removeFifo = qScopeGuard([&] { QFile::remove(file); });
    // Where a run without the check would read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);

    FifoBound bound(file);
    QCOMPARE(kessaRefuseIrregularSettingsFile(), file);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    }
    bound.done();
    QVERIFY2(!bound.wasWritten(), "the settings waited for the FIFO's writer");
    struct stat status;
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

KESSA_TEST_MAIN(tst_KessaStartUp)
#include "tst_kessastartup.moc"
