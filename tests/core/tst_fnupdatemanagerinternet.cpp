/*
 * Checks how FNUpdateManagerInternet runs an external updater with the commands check, fetch and
 * install, and turns its output and exit codes into signals, log lines and return values. A
 * typical case fills a Stub, has writeStub() turn it into a script, calls the manager and then
 * reads with commands() what was really run. The slots work asynchronously, so their results are
 * awaited in the event loop, with spies and connections made before the call. PATH is shared by
 * the whole process and is therefore set and restored around the cases.
 */
#include "fnupdatemanagerinternet.h"

#include "messagecapture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs against a stub "AutoUpdater" placed at the front of PATH: it logs each
// command and answers with the output and exit codes a case sets.
class tst_FNUpdateManagerInternet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void checkResult_data();
    void checkResult();
    void blockingCheck_data();
    void blockingCheck();
    void oneCheckAtATime();
    void failedFetchStartsNoInstall();
    void successfulFetchInstalls_data();
    void successfulFetchInstalls();
    void missingUpdaterFreesTheSlot();
    void statusIsFixed();

private:
    // With the defaults each command succeeds at once and a check prints nothing, so a case sets
    // just the values it is about.
    struct Stub
    {
        QByteArray checkOutput;
        int checkCode = 0;
        int fetchCode = 0;
        int installCode = 0;
        double checkSeconds = 0;
    };
    void writeStub(const Stub &stub);
    QStringList commands() const;

    QScopedPointer<QTemporaryDir> m_bin;
    QByteArray m_path;
};

// QtTest calls this before each test function and data row, so a case starts with an empty folder
// and an empty command log.
void tst_FNUpdateManagerInternet::init()
{
    m_bin.reset(new QTemporaryDir);
    m_path = qgetenv("PATH");
    // The old PATH stays behind the new folder because the script itself needs sleep and cat from
    // it.
    qputenv("PATH", QFile::encodeName(m_bin->path()) + ':' + m_path);
}

// Runs after a failed case too, so a changed PATH does not leak into the next one. Resetting the
// pointer deletes the folder with the script and its log.
void tst_FNUpdateManagerInternet::cleanup()
{
    qputenv("PATH", m_path);
    m_bin.reset();
}

// Writes the script and the check output into the folder at the front of PATH. It may be called
// after the manager was created, because the program is looked up when a command starts.
void tst_FNUpdateManagerInternet::writeStub(const Stub &stub)
{
    const QString log = m_bin->filePath(QStringLiteral("commands.log"));
    QFile output(m_bin->filePath(QStringLiteral("check.out")));
    QVERIFY(output.open(QIODevice::WriteOnly));
    // The output goes through a file and cat, so quotes, tabs and line ends arrive byte for byte
    // without shell quoting.
    output.write(stub.checkOutput);
    output.close();
    // Each arg() call fills the lowest place marker left, so the calls have to follow the order %1
    // to %6. The command is logged before the sleep, which makes a check count from its start and
    // not from its end. An unknown command ends with 99 and so looks like a failure.
    const QString script = QStringLiteral(
        "#!/bin/sh\n"
        "echo \"$1\" >> '%1'\n"
        "case \"$1\" in\n"
        "check) sleep %2; cat '%3'; exit %4;;\n"
        "fetch) echo fetching; exit %5;;\n"
        "install) echo installing >&2; exit %6;;\n"
        "esac\n"
        "exit 99\n")
        .arg(log).arg(stub.checkSeconds).arg(output.fileName())
        .arg(stub.checkCode).arg(stub.fetchCode).arg(stub.installCode);
    QFile file(m_bin->filePath(QStringLiteral("AutoUpdater")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toLocal8Bit());
    // Closing writes out the buffered script. On Linux it is also needed for the start: a file
    // still open for writing cannot be executed.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList tst_FNUpdateManagerInternet::commands() const
{
    QFile log(m_bin->filePath(QStringLiteral("commands.log")));
    // No log file means that the stub has not run yet, which is reported as an empty list.
    if (!log.open(QIODevice::ReadOnly))
        return QStringList();
    // The log ends with a line feed, so the empty part behind it is dropped: "fetch\ninstall\n"
    // gives two entries.
    return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A row ends in one of three ways: an update found, none found, or a debug line without a signal.
void tst_FNUpdateManagerInternet::checkResult_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("notFound");
    QTest::addColumn<QString>("debugLine");
    const QString parsing = QStringLiteral("FNUpdateManagerInternet: Update checking parsing failed");
    const QString process = QStringLiteral("FNUpdateManagerInternet: Update checking process failed");
    QTest::newRow("two updates") << QByteArray("Status: ok, Available updates: 2\n") << 0 << 1 << 0 << QString();
    QTest::newRow("none") << QByteArray("x,Available updates:0\n") << 0 << 0 << 1 << QString();
    // A line without a comma, a first field with a colon of its own and a further field behind the
    // count must not disturb the parsing. The count of 3 is above zero, so an update is reported.
    QTest::newRow("loose white space, more fields")
        << QByteArray("noise\n12:00,  Available \t updates :  3 ,more:4\n") << 0 << 1 << 0 << QString();
    // The 5 of the first line is replaced by the 0 of the second, so the result is "not found".
    QTest::newRow("last counting line wins")
        << QByteArray("a,Available updates: 5\nb,Available updates: 0\n") << 0 << 0 << 1 << QString();
    // The same text counts in the rows above, where it stands behind a comma; at the start of a
    // line it is a parsing failure.
    QTest::newRow("no comma") << QByteArray("Available updates: 2\n") << 0 << 0 << 0 << parsing;
    QTest::newRow("number does not parse") << QByteArray("a,Available updates: many\n") << 0 << 0 << 0 << parsing;
    // The exit code goes before the output: the text would parse as 2 updates, yet no signal is
    // sent.
    QTest::newRow("exit code 1") << QByteArray("a,Available updates: 2\n") << 1 << 0 << 0 << process;
}

void tst_FNUpdateManagerInternet::checkResult()
{
    QFETCH(QByteArray, output);
    QFETCH(int, code);
    QFETCH(int, found);
    QFETCH(int, notFound);
    QFETCH(QString, debugLine);
    Stub stub;
    stub.checkOutput = output;
    stub.checkCode = code;
    writeStub(stub);
    FNUpdateManagerInternet manager;
    QSignalSpy foundSpy(&manager, &FNUpdateManagerInternet::sigUpdateFound);
    QSignalSpy notFoundSpy(&manager, &FNUpdateManagerInternet::sigUpdateNotFound);
    MessageCapture capture;
    manager.slotCheckAutoUpdate();
    // Rows that fail send no signal, so a log line ends the wait as well; otherwise they would run
    // into the full 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(foundSpy.count() + notFoundSpy.count() > 0 || !capture.texts().isEmpty(), 10000);
    // Gives a surplus signal or log line time to arrive before the exact counts are compared.
    QTest::qWait(50);
    QCOMPARE(foundSpy.count(), found);
    QCOMPARE(notFoundSpy.count(), notFound);
    // Messages of all types are compared, so a successful check must log nothing.
    QCOMPARE(capture.texts(), debugLine.isEmpty() ? QStringList() : QStringList{debugLine});
    QCOMPARE(commands(), QStringList{QStringLiteral("check")});
}

// The blocking check returns false both for "no updates" and for a failure; just the critical line
// tells them apart. The texts are those of the asynchronous check, which logs them as debug
// messages.
void tst_FNUpdateManagerInternet::blockingCheck_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("criticalLine");
    QTest::newRow("updates") << QByteArray("a,Available updates: 1\n") << 0 << true << QString();
    QTest::newRow("none") << QByteArray("a,Available updates: 0\n") << 0 << false << QString();
    QTest::newRow("unparsable") << QByteArray("nothing to say\n") << 0 << false
                                << "FNUpdateManagerInternet: Update checking parsing failed";
    QTest::newRow("failed") << QByteArray() << 3 << false
                            << "FNUpdateManagerInternet: Update checking process failed";
}

void tst_FNUpdateManagerInternet::blockingCheck()
{
    QFETCH(QByteArray, output);
    QFETCH(int, code);
    QFETCH(bool, result);
    QFETCH(QString, criticalLine);
    Stub stub;
    stub.checkOutput = output;
    stub.checkCode = code;
    writeStub(stub);
    FNUpdateManagerInternet manager;
    MessageCapture capture;
    // The call returns after the program has ended, so no event loop and no waiting is needed
    // here.
    QCOMPARE(manager.checkForUpdate(), result);
    QCOMPARE(capture.texts(QtCriticalMsg), criticalLine.isEmpty() ? QStringList() : QStringList{criticalLine});
}

void tst_FNUpdateManagerInternet::oneCheckAtATime()
{
    Stub stub;
    stub.checkOutput = "a,Available updates: 1\n";
    // Keeps the first check running while the second call arrives; an immediate answer would not
    // prove that the calls overlap.
    stub.checkSeconds = 0.5;
    writeStub(stub);
    FNUpdateManagerInternet manager;
    QSignalSpy spy(&manager, &FNUpdateManagerInternet::sigUpdateFound);
    manager.slotCheckAutoUpdate();
    manager.slotCheckAutoUpdate();
    QVERIFY(spy.wait(10000));
    // Longer than the 0.5 seconds of a check, so a second one that was started or queued would
    // have reported by now.
    QTest::qWait(700);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(commands().size(), 1);
    // The end of the first check frees the slot: this call runs the program again and brings the
    // log to two entries.
    manager.slotCheckAutoUpdate();
    QVERIFY(spy.wait(10000));
    QCOMPARE(commands().size(), 2);
}

void tst_FNUpdateManagerInternet::failedFetchStartsNoInstall()
{
    Stub stub;
    stub.fetchCode = 1;
    writeStub(stub);
    FNUpdateManagerInternet manager;
    QStringList order;
    // The connections append to one list, which records the order across different signals;
    // separate spies would give just the counts.
    connect(&manager, &FNUpdateManagerInternet::sigUpdateError, this, [&order] { order << "error"; });
    connect(&manager, &FNUpdateManagerInternet::sigUpdateFinished, this, [&order] { order << "finished"; });
    connect(&manager, &FNUpdateManagerInternet::sigUpdateSuccess, this, [&order] { order << "success"; });
    MessageCapture capture;
    manager.slotStartUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"error", "finished"}), 10000);
    // The comparison is exact, so the word "fetching" that the stub prints must not turn up in the
    // log.
    QCOMPARE(capture.texts(), QStringList{"FNUpdateManagerInternet: Update fetch process failed"});
    QCOMPARE(commands(), QStringList{"fetch"});
    manager.slotStartUpdate();
    // Two runs with "error" and "finished" each make 4 entries. The second run shows that a failed
    // fetch does not block later updates.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 10000);
    QCOMPARE(commands(), (QStringList{"fetch", "fetch"}));
}

// Both outcomes end with "finished", so a listener can rely on it to close the update, whatever
// the result was.
void tst_FNUpdateManagerInternet::successfulFetchInstalls_data()
{
    QTest::addColumn<int>("installCode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("install succeeds") << 0 << QStringList{"success", "finished"};
    QTest::newRow("install fails") << 2 << QStringList{"error", "finished"};
}

void tst_FNUpdateManagerInternet::successfulFetchInstalls()
{
    QFETCH(int, installCode);
    QFETCH(QStringList, expected);
    Stub stub;
    stub.installCode = installCode;
    writeStub(stub);
    FNUpdateManagerInternet manager;
    QStringList order;
    connect(&manager, &FNUpdateManagerInternet::sigUpdateError, this, [&order] { order << "error"; });
    connect(&manager, &FNUpdateManagerInternet::sigUpdateFinished, this, [&order] { order << "finished"; });
    connect(&manager, &FNUpdateManagerInternet::sigUpdateSuccess, this, [&order] { order << "success"; });
    MessageCapture capture;
    manager.slotStartUpdate();
    // Waits for the number of signals and not for the expected list, so a wrong order fails at
    // once instead of after the time-out.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 10000);
    QCOMPARE(order, expected);
    QCOMPARE(commands(), (QStringList{"fetch", "install"}));
    // Works in both directions: the line must be there for exit code 2 and must be missing for 0.
    QCOMPARE(capture.contains(QStringLiteral("FNUpdateManagerInternet: Update install process failed")),
             installCode != 0);
}

// A program that does not start has no exit code. The manager has to report this like a failed run
// and accept new commands afterwards.
void tst_FNUpdateManagerInternet::missingUpdaterFreesTheSlot()
{
    // No stub: the program cannot be started.
    qputenv("PATH", QFile::encodeName(m_bin->path()));
    FNUpdateManagerInternet manager;
    QStringList order;
    connect(&manager, &FNUpdateManagerInternet::sigUpdateError, this, [&order] { order << "error"; });
    connect(&manager, &FNUpdateManagerInternet::sigUpdateFinished, this, [&order] { order << "finished"; });
    MessageCapture capture;
    manager.slotCheckAutoUpdate();
    const QString checkLine = QStringLiteral("FNUpdateManagerInternet: Update checking process failed");
    QTRY_VERIFY_WITH_TIMEOUT(capture.contains(checkLine), 5000);
    manager.slotStartUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"error", "finished"}), 5000);
    QVERIFY(capture.contains(QStringLiteral("FNUpdateManagerInternet: Update fetch process failed")));

    // Both slots are free again: the next runs reach a program that is now there.
    capture.clear();
    // The old PATH has to come back too, as the stub calls sleep and cat.
    qputenv("PATH", QFile::encodeName(m_bin->path()) + ':' + m_path);
    Stub stub;
    stub.checkOutput = "a,Available updates: 1\n";
    writeStub(stub);
    QSignalSpy found(&manager, &FNUpdateManagerInternet::sigUpdateFound);
    manager.slotCheckAutoUpdate();
    QVERIFY(found.wait(10000));
    manager.slotStartUpdate();
    // The list still holds "error" and "finished" from the failed start. Success is not connected
    // in this case, so the good run adds one "finished" and makes 3.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 10000);
    QCOMPARE(commands(), (QStringList{"check", "fetch", "install"}));

    // Takes the program away again for the blocking check. The old PATH is searched as well, so
    // this relies on no other AutoUpdater being installed there.
    QFile::remove(m_bin->filePath(QStringLiteral("AutoUpdater")));
    capture.clear();
    QVERIFY(!manager.checkForUpdate());
    QCOMPARE(capture.texts(QtCriticalMsg), QStringList{checkLine});
}

// Here the status does not come from a result file: it is -1 before and after a reset, and no
// installed update is reported.
void tst_FNUpdateManagerInternet::statusIsFixed()
{
    FNUpdateManagerInternet manager;
    QVERIFY(!manager.updateInstalled());
    QCOMPARE(manager.updateStatus(), -1);
    manager.updateStatusReset();
    QCOMPARE(manager.updateStatus(), -1);
}

QTEST_GUILESS_MAIN(tst_FNUpdateManagerInternet)
#include "tst_fnupdatemanagerinternet.moc"
