/*
 * Tests a watchdog that expects a run file to reappear between checks. The owner's event loop
 * keeps creating the file, while a worker's check takes it away and leaves an empty .bak file. A
 * check that finds no file is a miss; the fourth miss in a row ends the process with exit code 1
 * and leaves the marker we.gotit in the working directory. Some tests call the worker's check
 * directly, others run the watchdog in this process, and blockedOwner starts a helper process
 * because there the end of the process can be the expected result.
 */
#include "fnapplicationwatchdog.h"
#include "fnapplicationwatchdogworker.h"

#include "messagecapture.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class tst_FNApplicationWatchdog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runFileInTheRuntimeFolder();
    void checkConsumesTheRunFile();
    void threeMissesAFindThreeMisses();
    void liveOwnerKeepsTheFileFresh();
    void plantedLinkIsNotFollowed();
    void destroyWithAndWithoutStart();
    void blockedOwner_data();
    void blockedOwner();

private:
    static void check(FNApplicationWatchdogWorker &worker);
};

// Runs the slot by name and, through the direct connection, in the calling thread, so the check is
// finished when this returns. A failing QVERIFY leaves only this helper, not the calling test.
void tst_FNApplicationWatchdog::check(FNApplicationWatchdogWorker &worker)
{
    QVERIFY(QMetaObject::invokeMethod(&worker, "slotCheckWatchdog", Qt::DirectConnection));
}

void tst_FNApplicationWatchdog::runFileInTheRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    FNApplicationWatchdog first(QStringLiteral("first"));
    FNApplicationWatchdog second(QStringLiteral("second"));
    QCOMPARE(first.getRunFilePath(), runtime + QStringLiteral("/first.run"));
    QCOMPARE(second.getRunFilePath(), runtime + QStringLiteral("/second.run"));
    QVERIFY(QFileInfo::exists(first.getRunFilePath()));
    QVERIFY(QFileInfo::exists(second.getRunFilePath()));
    QCOMPARE(QFileInfo(first.getRunFilePath()).size(), qint64(0));
    QCOMPARE(QFile::permissions(first.getRunFilePath()) & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
}

void tst_FNApplicationWatchdog::checkConsumesTheRunFile()
{
    QTemporaryDir tmp;
    const QString run = tmp.filePath(QStringLiteral("app.run"));
    QFile file(run);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFile old(run + QStringLiteral(".bak"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();
    QMutex mutex;
    FNApplicationWatchdogWorker worker(run, &mutex);
    check(worker);
    QVERIFY(!QFileInfo::exists(run));
    // The old .bak held five bytes, so a size of 0 shows that the empty run file has replaced it.
    QCOMPARE(QFileInfo(run + QStringLiteral(".bak")).size(), qint64(0));
}

void tst_FNApplicationWatchdog::threeMissesAFindThreeMisses()
{
    // A fourth miss in a row would end this test program.
    QTemporaryDir tmp;
    const QString run = tmp.filePath(QStringLiteral("app.run"));
    QMutex mutex;
    FNApplicationWatchdogWorker worker(run, &mutex);
    for (int i = 0; i < 3; ++i)
        check(worker);
    QFile file(run);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // This check finds the file and resets the count. Without the reset, the first of the three
    // misses below would be the fourth in a row.
    check(worker);
    for (int i = 0; i < 3; ++i)
        check(worker);
    QVERIFY(!QFileInfo::exists(QStringLiteral("we.gotit")));
}

void tst_FNApplicationWatchdog::liveOwnerKeepsTheFileFresh()
{
    // Two or three checks per trigger: never four misses in a row.
    FNApplicationWatchdog watchdog(QStringLiteral("live"), 500, 200);
    const QString run = watchdog.getRunFilePath();
    const QString bak = run + QStringLiteral(".bak");
    // A .bak left by an earlier run would make the test for no check before start() fail.
    QFile::remove(bak);
    QVERIFY(QFileInfo::exists(run));
    // Longer than the 200 ms check period, so a check that runs too early would show.
    QTest::qWait(300);
    QVERIFY2(!QFileInfo::exists(bak), "no check before start()");
    watchdog.start();
    // This is the state between a check and the next trigger: the .bak file is there and the run
    // file is not yet back. The trigger period of 500 ms leaves time to see it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(bak) && !QFileInfo::exists(run), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run), 2000);
}

void tst_FNApplicationWatchdog::plantedLinkIsNotFollowed()
{
    QTemporaryDir tmp;
    const QString victim = tmp.filePath(QStringLiteral("victim"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    const QString run = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/planted.run");
    QFile::remove(run);
    QVERIFY(QFile::link(victim, run));

    MessageCapture capture;
    {
        FNApplicationWatchdog watchdog(QStringLiteral("planted"));
    }
    // Removes the link itself, not its target, and does so before the comparisons, which leave the
    // function when they fail.
    QFile::remove(run);
    QCOMPARE(capture.texts(QtDebugMsg),
             QStringList{QStringLiteral("FATAL: unable to create watchdog file: \"%1\"").arg(run)});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("precious"));
}

void tst_FNApplicationWatchdog::destroyWithAndWithoutStart()
{
    // The sanitizers watch the worker's deletion on its own thread and the mutex after it.
    // Checks come often but far apart enough that four misses in a row cannot occur.
    for (int i = 0; i < 20; ++i) {
        FNApplicationWatchdog idle(QStringLiteral("idle"));
        FNApplicationWatchdog busy(QStringLiteral("busy"), 1, 200);
        // The two are destroyed in reverse order: busy, which was started, goes before idle, which
        // never was.
        busy.start();
        QTest::qWait(10);
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("we.gotit")));
}

void tst_FNApplicationWatchdog::blockedOwner_data()
{
    QTest::addColumn<int>("blockMs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("planted");
    // Checks every 400 ms: a block of 2.5 periods leaves at most three misses.
    QTest::newRow("short block survives") << 1000 << 0 << QString();
    // With checks every 400 ms the fourth miss comes about two seconds into the block, long before
    // its 60 seconds are over.
    QTest::newRow("long block ends the process") << 60000 << 1 << QString();
    QTest::newRow("marker planted as a link") << 60000 << 1 << QStringLiteral("link");
    // Opening it for writing used to wait for a reader, with the mutex held.
    QTest::newRow("marker planted as a FIFO") << 60000 << 1 << QStringLiteral("fifo");
}

void tst_FNApplicationWatchdog::blockedOwner()
{
    QFETCH(int, blockMs);
    QFETCH(int, exitCode);
    QFETCH(QString, planted);
    QTemporaryDir work;
    const QString victim = work.filePath(QStringLiteral("victim"));
    const QString markerPath = work.filePath(QStringLiteral("we.gotit"));
    if (planted == QLatin1String("link")) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        QVERIFY(QFile::link(victim, markerPath));
    } else if (planted == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(markerPath).constData(), 0600), 0);
    }
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The process ends by exit() from another thread: its objects are not freed.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    helper.setProcessEnvironment(env);
    // The marker is written relative to the working directory, so it lands in the folder where the
    // link and the FIFO are planted.
    helper.setWorkingDirectory(work.path());
    helper.setProcessChannelMode(QProcess::MergedChannels);
    // The helper counts its last value from the start of the block, so blockMs + 1600 leaves 1600
    // ms, four check periods, after the block. With a block of 1000 ms it quits at 400 + 50 + 2600
    // = 3050 ms.
    helper.start(QStringLiteral(KESSA_WATCHDOG_HELPER),
                 {QStringLiteral("helper"), QStringLiteral("50"), QStringLiteral("400"),
                  QString::number(blockMs), QString::number(blockMs + 1600)});
    // Shorter than the 60 second block: a helper that sits out the block fails here.
    QVERIFY(helper.waitForFinished(30000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    const QByteArray output = helper.readAll();
    QVERIFY2(helper.exitCode() == exitCode, output.constData());
    QCOMPARE(output.contains("Missed Watchdog trigger"), exitCode == 1);
    const QFileInfo marker(markerPath);
    if (planted == QLatin1String("fifo")) {
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(markerPath).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        return;
    }
    if (planted == QLatin1String("link")) {
        // The link is left alone and its target keeps its content.
        QVERIFY(marker.isSymLink());
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
        return;
    }
    QCOMPARE(marker.exists(), exitCode == 1);
    if (marker.exists()) {
        QCOMPARE(marker.size(), qint64(0));
        // Qt reports the current user's rights in addition to the owner's. With user read and
        // write masked out, mode 0600 leaves just owner read and write, and a right for group or
        // others makes the comparison fail.
        QCOMPARE(marker.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }
}

QTEST_GUILESS_MAIN(tst_FNApplicationWatchdog)
#include "tst_fnapplicationwatchdog.moc"
