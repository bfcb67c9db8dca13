/*
 * Runs KessaPCBoxSync on real files in temporary folders, one used as the box and one as the
 * computer's data folder. The volume list is overridden, so a scan finds the fixture's folder
 * under whatever label a test gives it. Requests return a bool at once and their outcome arrives
 * later as a signal, so a test that checks the outcome connects its QSignalSpy before the request
 * and then waits in an event loop. getBoxVersion() differs: it answers directly, from the box that
 * the last scan stored.
 */
#include "kessapcboxsync.h"
#include <kessapcsettingkeys.h>

#include "boxfixture.h"
#include "messagecapture.h"
#include "temporarysettings.h"
#include "volumeinfo.h"

#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stores the import folder that download() copies into. A default-constructed QSettings finds its
// place by the organisation and application names set in initTestCase(); sync() writes the value
// out before the caller goes on.
void setImportDir(const QString &folder)
{
    QSettings settings;
    settings.setValue(kImportDirKey, folder);
    settings.sync();
}

// Download and delete requests leave the local path null: a download's target follows from the
// import folder and the place of the file on the box.
SyncEntry entry(const QString &local, const QString &remote)
{
    SyncEntry e;
    e.localPath = local;
    e.remotePath = remote;
    return e;
}

} // namespace

class tst_KessaPCBoxSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after each test and each data row, also after a failed one: the override is static and
    // would otherwise carry over into the next test.
    void cleanup() { VolumeInfo::clearTestVolumes(); }

    void secondScanIsRefused();
    void deleteWhileScanPendingIsRefused();
    void scanResults_data();
    void scanResults();
    void listsReplaceEarlierLists();
    void downloadGoesToImportDirAtRequestTime();
    void failuresAreNoSuccess();
    void requestWhileThreadRunsStillAnswers();
    void workerSlotsRunOffGuiThread();
    void destroyedWhileWorking();

    void releaseFile_data();
    void releaseFile();
    void releaseFileWithoutBox();
    void releaseFileOfOtherKind_data();
    void releaseFileOfOtherKind();

private:
    void scanBox(KessaPCBoxSync &sync, const QString &root, const QString &label = "KES box");
};

void tst_KessaPCBoxSync::initTestCase()
{
    QCoreApplication::setOrganizationName("Ulmar");
    QCoreApplication::setApplicationName("Tovrin14");
}

// Brings sync into the state after a finished scan, with root as the only volume. It checks that
// the scan answered, not that it found a box, so a label without "KES" gives a finished scan
// without a box.
void tst_KessaPCBoxSync::scanBox(KessaPCBoxSync &sync, const QString &root, const QString &label)
{
    VolumeInfo::setTestVolumes({{root, label}});
    QSignalSpy done(&sync, &KessaPCBoxSync::scanDone);
    QVERIFY(sync.scanForBox("KES"));
    QVERIFY(done.wait());
}

// A scan requested while another is unanswered returns false, and the first one is still answered
// as usual.
void tst_KessaPCBoxSync::secondScanIsRefused()
{
    BoxFixture f;
    VolumeInfo::setTestVolumes({{f.box(), "KES"}});
    KessaPCBoxSync sync;
    QSignalSpy done(&sync, &KessaPCBoxSync::scanDone);
    QVERIFY(sync.scanForBox("KES"));
    // Has to be announced before the call. QtTest fails the test when the message does not come,
    // so this also checks that the refusal is logged.
    QTest::ignoreMessage(QtDebugMsg, "invalid state! (scanForBox)");
    QVERIFY(!sync.scanForBox("KES"));
    QVERIFY(done.wait());
    // Runs the event loop a little longer, so that a wrong second answer would have arrived before
    // the signals are counted.
    QTest::qWait(100);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
}

// The refusal holds across kinds of request: a pending scan refuses a deletion too, and no
// deleteRemotesDone follows for it.
void tst_KessaPCBoxSync::deleteWhileScanPendingIsRefused()
{
    KessaPCBoxSync sync;
    // An empty list still switches the override on, so the scan sees no volume at all instead of
    // the machine's own ones.
    VolumeInfo::setTestVolumes({});
    QSignalSpy done(&sync, &KessaPCBoxSync::scanDone);
    QSignalSpy deleted(&sync, &KessaPCBoxSync::deleteRemotesDone);
    QVERIFY(sync.scanForBox("KES"));
    QTest::ignoreMessage(QtDebugMsg, "invalid state! (deleteRemote)");
    QVERIFY(!sync.deleteRemote({}));
    QVERIFY(done.wait());
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(deleted.count(), 0);
}

// The column found is the scan's answer, pathStored whether path and label are kept. The two
// differ when both texts are empty: the scan answers true, yet the stored path is empty.
void tst_KessaPCBoxSync::scanResults_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("scanText");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("pathStored");
    QTest::newRow("box found") << "KES-7" << "KES" << true << true;
    QTest::newRow("no box") << "other" << "KES" << false << false;
    QTest::newRow("path without label") << "" << "" << true << false;
}

// The box path is null until the first scan and a non-null string after it, empty when there is
// nothing to store. QCOMPARE takes a null and an empty QString as equal, so isNull() is checked on
// its own.
void tst_KessaPCBoxSync::scanResults()
{
    QFETCH(QString, label);
    QFETCH(QString, scanText);
    QFETCH(bool, pathStored);
    BoxFixture f;
    KessaPCBoxSync sync;
    QVERIFY(sync.getBoxDriveInfo().boxPath.isNull());
    VolumeInfo::setTestVolumes({{f.box(), label}});
    QSignalSpy done(&sync, &KessaPCBoxSync::scanDone);
    QVERIFY(sync.scanForBox(scanText));
    QVERIFY(done.wait());
    // QTEST fetches the expected value from the column itself, so found needs no QFETCH above.
    QTEST(done.at(0).at(0).toBool(), "found");
    const KessaBoxDriveInfo info = sync.getBoxDriveInfo();
    QCOMPARE(info.boxPath, pathStored ? f.box() : QString(""));
    QCOMPARE(info.boxLabel, pathStored ? label : QString(""));
    QVERIFY(!info.boxPath.isNull());
}

// Both lists are keyed by machine folder: M on the box is offered for download, P on the computer
// for upload. The second request must not leave these keys behind.
void tst_KessaPCBoxSync::listsReplaceEarlierLists()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "M/a.tvr");
    BoxFixture::write(f.data(), "P/b.tvr");
    KessaPCBoxSync sync;
    QSignalSpy done(&sync, &KessaPCBoxSync::syncListDone);
    QVERIFY(sync.createSyncList(f.data(), f.box()));
    QVERIFY(done.wait());
    QCOMPARE(sync.getSyncListDownload().keys(), QStringList("M"));
    QCOMPARE(sync.getSyncListUpload().keys(), QStringList("P"));

    // The box compared with itself has nothing to copy in either direction.
    QVERIFY(sync.createSyncList(f.box(), f.box()));
    QVERIFY(done.wait());
    QVERIFY(sync.getSyncListDownload().isEmpty());
    QVERIFY(sync.getSyncListUpload().isEmpty());
}

// The import folder is read when download() is called, not when the controller is created. The
// setting changes in between, and M/a.tvr has to land in the later folder, under its machine
// folder, and nowhere in the earlier one.
void tst_KessaPCBoxSync::downloadGoesToImportDirAtRequestTime()
{
    TemporarySettings settings;
    BoxFixture f;
    QTemporaryDir later;
    setImportDir(f.data());
    KessaPCBoxSync sync;
    const QString source = BoxFixture::write(f.box(), "M/a.tvr", "box");
    setImportDir(later.path());
    QSignalSpy done(&sync, &KessaPCBoxSync::syncDone);
    QVERIFY(sync.download({entry(QString(), source)}));
    QVERIFY(done.wait());
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(done.at(0).at(1).toStringList(), QStringList());
    QCOMPARE(BoxFixture::read(QDir(later.path()).filePath("M/a.tvr")), QByteArray("box"));
    QCOMPARE(BoxFixture::entries(f.data()), QStringList());
}

// A request for a file that does not exist is accepted all the same; the failure shows only in the
// signal, as false with a line for the file. The controller then takes the next request, so a
// failed job does not block it.
void tst_KessaPCBoxSync::failuresAreNoSuccess()
{
    TemporarySettings settings;
    BoxFixture f;
    setImportDir(f.data());
    KessaPCBoxSync sync;
    QSignalSpy synced(&sync, &KessaPCBoxSync::syncDone);
    QVERIFY(sync.download({entry(QString(), "/gone/a.tvr")}));
    QVERIFY(synced.wait());
    QCOMPARE(synced.at(0).at(0).toBool(), false);
    QCOMPARE(synced.at(0).at(1).toStringList(), QStringList("a.tvr no source file path specified"));

    QSignalSpy deleted(&sync, &KessaPCBoxSync::deleteRemotesDone);
    QVERIFY(sync.deleteRemote({entry(QString(), "/gone/a.tvr")}));
    QVERIFY(deleted.wait());
    QCOMPARE(deleted.at(0).at(0).toBool(), false);
    QCOMPARE(deleted.at(0).at(1).toStringList(), QStringList("a.tvr no remote file path specified"));
}

// Unlike a pending scan, a pending list build does not refuse a deletion. The request is accepted
// while the thread runs, and both have to be answered.
void tst_KessaPCBoxSync::requestWhileThreadRunsStillAnswers()
{
    BoxFixture f;
    const QString boxFile = BoxFixture::write(f.box(), "M/a.tvr");
    KessaPCBoxSync sync;
    QSignalSpy lists(&sync, &KessaPCBoxSync::syncListDone);
    QSignalSpy deleted(&sync, &KessaPCBoxSync::deleteRemotesDone);
    QVERIFY(sync.createSyncList(f.data(), f.box()));
    QTest::ignoreMessage(QtDebugMsg, "Worker thread still running, new worker not started");
    QVERIFY(sync.deleteRemote({entry(QString(), boxFile)}));
    // The two answers may come in either order, so the sum is awaited and not one spy after the
    // other.
    QTRY_COMPARE(lists.count() + deleted.count(), 2);
    QCOMPARE(deleted.at(0).at(0).toBool(), true);
    QVERIFY(!QFileInfo::exists(boxFile));
}

// Tells where the work ran from the thread that logged each line. N holds only b.tvr, so its
// deletion leaves an empty folder to remove, which gives the third kind of line.
void tst_KessaPCBoxSync::workerSlotsRunOffGuiThread()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "M/a.tvr");
    const QString gone = BoxFixture::write(f.box(), "N/b.tvr");
    MessageCapture capture;
    {
        // Lives in a block of its own, so the controller is gone before the captured messages are
        // counted.
        KessaPCBoxSync sync;
        scanBox(sync, f.box());
        QSignalSpy lists(&sync, &KessaPCBoxSync::syncListDone);
        QVERIFY(sync.createSyncList(f.data(), f.box()));
        QVERIFY(lists.wait());
        QSignalSpy deleted(&sync, &KessaPCBoxSync::deleteRemotesDone);
        QVERIFY(sync.deleteRemote({entry(QString(), gone)}));
        QVERIFY(deleted.wait());
    }
    static const QStringList kWorkerLines = {"scanForBox ", "createSyncList: ", "Deleting empty dir: "};
    // Test functions run on the main thread, so a message with the same thread as the current one
    // was logged there and not by a worker.
    int onGuiThread = 0;
    int elsewhere = 0;
    for (const MessageCapture::Message &message : capture.messages()) {
        for (const QString &start : kWorkerLines) {
            if (message.text.startsWith(start))
                ++(message.thread == QThread::currentThread() ? onGuiThread : elsewhere);
        }
    }
    QCOMPARE(onGuiThread, 0);
    // One of the two list builds is not requested by this test itself; a change in when the
    // controller builds lists changes this number.
    QCOMPARE(elsewhere, 4); // scan, two list builds, one empty folder
}

void tst_KessaPCBoxSync::destroyedWhileWorking()
{
    // The worker that has not answered is deleted with its controller (leak check).
    BoxFixture f;
    // The fixture is declared before the controller and so destroyed after it: the folders outlast
    // a worker that still reads them.
    BoxFixture::write(f.box(), "M/a.tvr");
    KessaPCBoxSync sync;
    QVERIFY(sync.createSyncList(f.data(), f.box()));
    // A second request of the same kind is accepted too. Neither answer is awaited, and leaving
    // the function destroys the controller with both open.
    QVERIFY(sync.createSyncList(f.data(), f.box()));
}

// The words before the first lower-case "release" are the product, the token after it is the
// version, and the result is true only when both are there. Only blanks separate tokens, so a line
// break stays in the version. QString() stands for a part that has to come back null.
void tst_KessaPCBoxSync::releaseFile_data()
{
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("result");

    QTest::newRow("one word") << true << QByteArray("Kessa release 2.1") << "Kessa" << "2.1" << true;
    QTest::newRow("line break stays in the version")
            << true << QByteArray("Kessa release 2.1\n") << "Kessa" << "2.1\n" << true;
    QTest::newRow("two words") << true << QByteArray("Kessa Box release 3") << "Kessa Box" << "3" << true;
    QTest::newRow("two blanks stay") << true << QByteArray("Kessa  Box release 3") << "Kessa  Box" << "3" << true;
    QTest::newRow("upper-case Release is a word")
            << true << QByteArray("Kessa Release 3") << "Kessa Release 3" << QString() << false;
    QTest::newRow("release last") << true << QByteArray("Kessa release") << "Kessa" << QString() << false;
    QTest::newRow("release first") << true << QByteArray("release 3") << QString() << "3" << false;
    QTest::newRow("tokens after the version ignored")
            << true << QByteArray("Kessa release 3 release 4 x") << "Kessa" << "3" << true;
    // The length is given because the literal holds a NUL: 15 characters, the NUL and 4 more make
    // 20. Without it the array would end at the NUL and the row would test nothing new.
    QTest::newRow("text ends at NUL") << true << QByteArray("Kessa release 3\0junk", 20) << "Kessa" << "3" << true;
    QTest::newRow("UTF-8") << true << QString("Kessä release 1").toUtf8() << "Kessä" << "1" << true;
    QTest::newRow("empty file") << true << QByteArray() << QString() << QString() << false;
    QTest::newRow("missing file") << false << QByteArray() << QString() << QString() << false;
}

// Both strings start as "stale", so the test also sees whether a failed read overwrites them. Null
// and empty compare equal in QCOMPARE, hence the separate isNull() comparisons.
void tst_KessaPCBoxSync::releaseFile()
{
    QFETCH(bool, writeFile);
    QFETCH(QByteArray, content);
    QFETCH(QString, product);
    QFETCH(QString, version);
    BoxFixture f;
    if (writeFile)
        BoxFixture::write(f.box(), "kessa14-release", content);
    KessaPCBoxSync sync;
    scanBox(sync, f.box());
    QString readProduct = "stale";
    QString readVersion = "stale";
    QTEST(sync.getBoxVersion(readProduct, readVersion), "result");
    QCOMPARE(readProduct, product);
    QCOMPARE(readVersion, version);
    QCOMPARE(readProduct.isNull(), product.isNull());
    QCOMPARE(readVersion.isNull(), version.isNull());
}

// A readable release file lies in the folder, but the controller has no box: first because no scan
// has run, then because the label did not match.
void tst_KessaPCBoxSync::releaseFileWithoutBox()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "kessa14-release", "Kessa release 1");
    KessaPCBoxSync sync;
    QString product = "stale";
    QString version = "stale";
    QVERIFY(!sync.getBoxVersion(product, version));
    QVERIFY(product.isNull() && version.isNull());
    scanBox(sync, f.box(), "no match");
    QVERIFY(!sync.getBoxVersion(product, version));
    QVERIFY(product.isNull() && version.isNull());
}

void tst_KessaPCBoxSync::releaseFileOfOtherKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("result");
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    // The link's target is a valid release file, so only the link itself can be the reason for the
    // refusal.
    QTest::newRow("link to a release file") << "link" << false;
    QTest::newRow("folder") << "folder" << false;
    // One byte above the limit and exactly at it: 4097 bytes are refused, 4096 are read.
    QTest::newRow("over 4 KB") << "big" << false;
    QTest::newRow("4 KB") << "4k" << true;
}

// The release file is read on the GUI thread every minute: whatever lies there
// must neither block the read nor make it long.
void tst_KessaPCBoxSync::releaseFileOfOtherKind()
{
    QFETCH(QString, kind);
    BoxFixture f;
    const QString path = QDir(f.box()).filePath("kessa14-release");
    // 15 characters, filled up with NUL bytes to the wanted size (4081 of them for 4 KB). The text
    // ends at the first NUL, so the padding does not change product or version.
    const QByteArray line = "Kessa release 1";
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "link")
        QVERIFY(QFile::link(BoxFixture::write(f.data(), "kessa14-release", line), path));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else
        BoxFixture::write(f.box(), "kessa14-release",
                          line + QByteArray((kind == "big" ? 4097 : 4096) - line.size(), '\0'));
    KessaPCBoxSync sync;
    scanBox(sync, f.box());

    QString product = "stale";
    QString version = "stale";
    bool result = false;
    // The only variable read while the reader runs, hence atomic. The result and the two strings
    // are looked at after join().
    std::atomic<bool> done{false};
    // Reads on a thread of its own, so that a read that blocks ends in a failed check and not in a
    // hanging test.
    std::thread reader([&] {
        result = sync.getBoxVersion(product, version);
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QThread::msleep(5);
    // Kept before the FIFO is released below: after that a blocked reader finishes as well, and
    // done would no longer tell the difference.
    const bool inTime = done;
    if (!inTime && kind == "fifo") {
        // Releases a reader blocked in open(), so the test can end.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Comes before the checks: a failing QVERIFY returns from the function, and destroying a
    // std::thread that is not joined ends the program.
    reader.join();
    QVERIFY2(inTime, "the read of the release file blocked");
    QTEST(result, "result");
    QCOMPARE(product, result ? QStringLiteral("Kessa") : QString());
    QCOMPARE(version, result ? QStringLiteral("1") : QString());
}

// No widgets are used; a QCoreApplication gives the event loop that the signals from the worker
// thread need.
QTEST_GUILESS_MAIN(tst_KessaPCBoxSync)
#include "tst_kessapcboxsync.moc"
