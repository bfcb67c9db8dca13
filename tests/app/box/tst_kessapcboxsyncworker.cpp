/*
 * Runs the box sync worker on temporary folders, one standing for the box and one for the
 * computer, and checks the lists it builds, the files it copies or deletes and the error lines it
 * reports. Most tests write files with BoxFixture, go through buildLists(), runSync() or
 * runDelete(), and then compare both the returned texts and what is left on disk. Those helpers
 * create a fresh worker per call and collect its answer from a signal before they return. Sources
 * that fail or change during a copy are handed to the worker through its source opener, and the
 * set of mounted volumes is replaced through VolumeInfo, which is shared state and is cleared
 * after each test.
 */
#include "kessapcboxsyncworker.h"

#include "boxfixture.h"
#include "filesizelimit.h"
#include "messagecapture.h"
#include "unprivilegedrun.h"
#include "volumeinfo.h"

#include <QScopeGuard>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using SyncLists = QHash<QString,QList<SyncEntry> >;
using Volumes = QList<QPair<QString, QString>>;

// Lets a list of volumes be a test data column. The alias is needed here as well: written out, the
// comma inside the QPair would split the macro's argument in two.
Q_DECLARE_METATYPE(Volumes)

namespace {

// Both results of one doneCreatingSyncList signal, each keyed by the name of the machine folder.
struct Lists
{
    SyncLists download;
    SyncLists upload;
};

// Builds both lists with a worker in the calling thread. The lambda has no context object, so it
// runs directly inside the emit and the lists are filled before this returns. An empty machines
// list sets no restriction on the folders.
Lists buildLists(const QString &local, const QString &remote, const QList<MachineEntry> &machines = {})
{
    KessaPCBoxSyncWorker worker;
    Lists lists;
    QObject::connect(&worker, &KessaPCBoxSyncWorker::doneCreatingSyncList,
                     [&lists](KessaPCBoxSyncWorker *, SyncLists download, SyncLists upload) {
                         lists.download = download;
                         lists.upload = upload;
                     });
    worker.createAllSyncLists(local, remote, machines);
    return lists;
}

// A copy's source that serves the first bytes of its content and then fails, or
// ends early, while its size still tells the whole content's.
class FailingSource : public QIODevice
{
public:
    // With servedBytes equal to the content's size and fails false, this is an ordinary source
    // that reads whole.
    FailingSource(const QByteArray &content, qint64 servedBytes, bool fails)
        : m_content(content), m_served(servedBytes), m_fails(fails)
    {
    }

    // Keeps telling the full size, so with a source that ends early only the comparison of bytes
    // read with this size shows that something is lacking.
    qint64 size() const override { return m_content.size(); }

protected:
    // Serves at most what is left below m_served. With 4096 served bytes, a first request for
    // 16384 gets 4096; the next call stands at 4096 and gets the failure or the end.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        // For a QIODevice -1 is a read error, while 0 looks like the regular end of the data.
        if (at >= m_served)
            return m_fails ? -1 : 0;
        const qint64 n = qMin(maxSize, m_served - at);
        std::memcpy(data, m_content.constData() + at, size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_content;
    qint64 m_served;
    bool m_fails;
};

// A copy's source that reads the file at its path and, after the first block, lets
// another program change that file.
class ChangingSource : public QFile
{
public:
    // The callback must not be needed twice: it is dropped after its first run.
    ChangingSource(const QString &path, std::function<void()> change) : QFile(path), m_change(std::move(change)) {}

    // Unbuffered keeps QIODevice from reading ahead, so that each later block is fetched from the
    // file after the change and not out of memory.
    bool open(OpenMode mode) override { return QFile::open(mode | QIODevice::Unbuffered); }

protected:
    // The cap of 4096 bytes makes sure that a 50000 byte file is not taken in one read: the first
    // block is read before the change, the rest after it.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QFile::readData(data, qMin<qint64>(maxSize, 4096));
        // The exchange empties m_change before the call, so the change happens once and later
        // reads pass straight through.
        if (m_change)
            std::exchange(m_change, {})();
        return n;
    }

private:
    std::function<void()> m_change;
};

// The box a worker checks before each entry, and whether it found the box gone.
struct BoxCheck
{
    // The root and device go into setBox(); gone is an output, overwritten after each run with the
    // worker's isBoxGone().
    QString root;
    quint64 device = 0;
    bool gone = false;
};

// Copies the entries with a new worker and returns its error lines, an empty list meaning that no
// entry failed. Without an opener the worker opens sources in its own way, and without a box
// setBox() is not called. The root is the target side: the computer's for Download, the box's for
// Upload.
QStringList runSync(const QList<SyncEntry> &entries, const QString &root, SyncDirection direction,
                    const KessaPCBoxSyncWorker::SourceOpener &opener = {}, BoxCheck *box = nullptr)
{
    KessaPCBoxSyncWorker worker;
    if (opener)
        worker.setSourceOpener(opener);
    if (box)
        worker.setBox(box->root, box->device);
    // Preset to a text no test expects, since an empty list means success: a worker that never
    // sends doneSync must not pass for one that copied without errors.
    QStringList errors{QStringLiteral("<no answer>")};
    QObject::connect(&worker, &KessaPCBoxSyncWorker::doneSync,
                     [&errors](KessaPCBoxSyncWorker *, QStringList list) { errors = list; });
    worker.sync(entries, root, direction);
    // Read only after sync() has returned, so it also covers what the worker found out after the
    // last entry.
    if (box)
        box->gone = worker.isBoxGone();
    return errors;
}

// The counterpart of runSync() for deletions on the box, with the same preset answer and the same
// handling of the box.
QStringList runDelete(const QList<SyncEntry> &entries, BoxCheck *box = nullptr)
{
    KessaPCBoxSyncWorker worker;
    if (box)
        worker.setBox(box->root, box->device);
    QStringList errors{QStringLiteral("<no answer>")};
    QObject::connect(&worker, &KessaPCBoxSyncWorker::doneDeleteRemotes,
                     [&errors](KessaPCBoxSyncWorker *, QStringList list) { errors = list; });
    worker.deleteRemotes(entries);
    if (box)
        box->gone = worker.isBoxGone();
    return errors;
}

// getFileName() looks at the disk, so call this while the files still exist; once both sides are
// gone it gives UNINITIALIZED instead of a name.
QStringList fileNames(const QList<SyncEntry> &entries)
{
    QStringList names;
    for (const SyncEntry &entry : entries)
        names.append(entry.getFileName());
    return names;
}

// The computer's path comes first whatever the direction of the copy. An empty string means that
// the file does not exist on that side.
SyncEntry entry(const QString &local, const QString &remote)
{
    SyncEntry e;
    e.localPath = local;
    e.remotePath = remote;
    return e;
}

} // namespace

// Receives each record type by a queued call on another thread.
class RecordProbe : public QObject
{
    Q_OBJECT

public:
    // Written in the probe's thread. The test reads it only after waiting for that thread to end,
    // so it needs no lock.
    QStringList received;

public Q_SLOTS:
    // Each slot keeps one field of its argument, which shows that the content arrived and not just
    // the call. The parameter types are spelled as the queued calls name them, because Qt finds
    // slot and type by that text.
    void takeEntry(SyncEntry e) { received.append(e.localPath); }
    void takeMachine(MachineEntry m) { received.append(m.folderName); }
    // value(0) yields a default record for an empty list, so a lost argument shows up as a wrong
    // text in the comparison instead of an assertion.
    void takeMachines(QList<MachineEntry> m) { received.append(m.value(0).folderName); }
    void takeEntries(QList<SyncEntry> e) { received.append(e.value(0).remotePath); }
    void takeDirection(SyncDirection d) { received.append(QString::number(d)); }
    void takeLists(QHash<QString,QList<SyncEntry> > lists) { received.append(lists.keys().value(0)); }
};

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row.
class tst_KessaPCBoxSyncWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls this after each test and each data row, also after a failed one, so volumes set by
    // one test cannot decide the outcome of the next.
    void cleanup() { VolumeInfo::clearTestVolumes(); }

    void fileNameOfEntry();
    void recordsCrossThreads();

    void scanForBox_data();
    void scanForBox();

    void listingRules();
    void caseDifferentNamesAreTwoFiles();
    void machinesListRestrictsFolders();
    void equalRoots_data();
    void equalRoots();
    void emptyLocalRootListsNothingOnThatSide();
    void boxLinkLeavingTheBoxIsSkipped();
    void sameFileOnBothSidesIsNoCopy_data();
    void sameFileOnBothSidesIsNoCopy();

    void downloadReplacesAndCreatesMachineFolder();
    void uploadCreatesMachineFolderOnBox();
    void missingSources();
    void uploadThroughBoxLinkFails();
    void copyFailingMidwayKeepsOldTarget();
    void sourceReadFailingPartWayKeepsOldTarget_data();
    void sourceReadFailingPartWayKeepsOldTarget();
    void sourceChangedDuringCopyKeepsOldTarget_data();
    void sourceChangedDuringCopyKeepsOldTarget();
    void copyOntoFileLinkFails_data();
    void copyOntoFileLinkFails();
    void sourceSwappedForFifoFailsWithoutWaiting_data();
    void sourceSwappedForFifoFailsWithoutWaiting();
    void targetOrDeletedFileOfOtherKindFails();
    void longNameCopiedOverItself();
    void readOnlyTargetFolderKeepsOldFile();
    void emptyTargetRootFails();
    void errorTextsInGerman();
    void failureLinesNameTheirFiles();
    void boxCheckedAroundEachEntry_data();
    void boxCheckedAroundEachEntry();

    void deleteRemotes();
    void deleteKeepsFolderWithOtherFile();
};

// Pins the order of choice: the local file's name if that file exists, else the remote one's if
// that exists, else UNINITIALIZED. The two files carry different names so that the result tells
// which path was used, and removing them one after the other walks through the cases.
void tst_KessaPCBoxSyncWorker::fileNameOfEntry()
{
    BoxFixture f;
    const QString boxFile = BoxFixture::write(f.box(), QStringLiteral("M/b.tvr"));
    QCOMPARE(entry(QString(), boxFile).getFileName(), QStringLiteral("b.tvr"));
    const QString localFile = BoxFixture::write(f.data(), QStringLiteral("M/a.tvr"));
    QCOMPARE(entry(localFile, boxFile).getFileName(), QStringLiteral("a.tvr"));
    QFile::remove(localFile);
    QCOMPARE(entry(localFile, boxFile).getFileName(), QStringLiteral("b.tvr"));
    QFile::remove(boxFile);
    QCOMPARE(entry(localFile, boxFile).getFileName(), QStringLiteral("UNINITIALIZED"));
    QCOMPARE(SyncEntry().getFileName(), QStringLiteral("UNINITIALIZED"));
}

void tst_KessaPCBoxSyncWorker::recordsCrossThreads()
{
    // The worker is only constructed, never called. Of the type names looked up below, the test
    // itself registers just the QHash one.
    KessaPCBoxSyncWorker registering;
    qRegisterMetaType<QHash<QString,QList<SyncEntry> > >("QHash<QString,QList<SyncEntry> >");
    // Queued calls look up argument types by name at run time. An unregistered name would compile
    // and then fail when the call is made.
    for (const char *name : {"SyncEntry", "MachineEntry", "QList<MachineEntry>", "QList<SyncEntry>",
                             "SyncDirection", "QHash<QString,QList<SyncEntry> >"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    QThread thread;
    RecordProbe probe;
    // From here on queued calls to the probe run in the other thread's event loop, in the order in
    // which they were posted.
    probe.moveToThread(&thread);
    thread.start();
    // Also covers a QVERIFY that returns early. Declared after the thread and the probe, the guard
    // runs before either is destroyed; destroying a QThread that still runs would abort the
    // program.
    const auto stop = qScopeGuard([&thread] { thread.quit(); thread.wait(); });
    const SyncEntry e = entry(QStringLiteral("l"), QStringLiteral("r"));
    MachineEntry m;
    m.folderName = QStringLiteral("M");
    const SyncLists lists{{QStringLiteral("K"), {e}}};
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeEntry", Qt::QueuedConnection, Q_ARG(SyncEntry, e)));
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeMachine", Qt::QueuedConnection, Q_ARG(MachineEntry, m)));
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeMachines", Qt::QueuedConnection,
                                      Q_ARG(QList<MachineEntry>, {m})));
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeEntries", Qt::QueuedConnection,
                                      Q_ARG(QList<SyncEntry>, {e})));
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeDirection", Qt::QueuedConnection,
                                      Q_ARG(SyncDirection, Download)));
    // Q_ARG is a macro and would take the comma inside the QHash type for the end of its first
    // argument, so the argument is built by hand. The queued call copies the lists while it is
    // being posted.
    QVERIFY(QMetaObject::invokeMethod(&probe, "takeLists", Qt::QueuedConnection,
                                      QGenericArgument("QHash<QString,QList<SyncEntry> >", &lists)));
    // Posted last, so it runs after the six calls above. The thread therefore ends only when those
    // have been delivered, and waiting for it is enough.
    QMetaObject::invokeMethod(&probe, [&thread] { thread.quit(); }, Qt::QueuedConnection);
    QVERIFY(thread.wait(10000));
    QCOMPARE(probe.thread(), &thread);
    // The order matches the order of posting; "1" is the numeric value of Download.
    QCOMPARE(probe.received, QStringList({"l", "M", "M", "r", "1", "K"}));
}

// The path and label columns hold what the signal must carry. Both are empty when no volume
// matches, and the signal is expected even then.
void tst_KessaPCBoxSyncWorker::scanForBox_data()
{
    QTest::addColumn<Volumes>("volumes");
    QTest::addColumn<QString>("scanText");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");

    // Two labels contain KES, and a volume that does not match comes after them. The expected
    // /media/b thus shows that the last match is taken, neither the first match nor simply the
    // last volume.
    const Volumes two{{"/", "root"}, {"/media/a", "KES-A"}, {"/media/b", "KES-B"}, {"/media/c", "other"}};
    QTest::newRow("last matching volume wins") << two << "KES" << "/media/b" << "KES-B";
    QTest::newRow("other letter case does not match")
            << Volumes{{"/media/a", "kes box"}} << "KES" << "" << "";
    QTest::newRow("label is trimmed") << Volumes{{"/media/a", "  KES 1 \n"}} << "KES" << "/media/a" << "KES 1";
    // An empty text is contained in any label, even in an empty one, so the last volume wins
    // although its label is empty.
    QTest::newRow("empty text matches the last volume, unreadable label too")
            << Volumes{{"/media/a", "KES"}, {"/media/b", ""}} << "" << "/media/b" << "";
    QTest::newRow("no volumes") << Volumes{} << "KES" << "" << "";
}

void tst_KessaPCBoxSyncWorker::scanForBox()
{
    QFETCH(Volumes, volumes);
    QFETCH(QString, scanText);
    VolumeInfo::setTestVolumes(volumes);
    KessaPCBoxSyncWorker worker;
    // Starts with a text that no row expects. Rows without a match expect an empty path, which an
    // unset variable would satisfy without any signal.
    QString path = QStringLiteral("<none>");
    QString label;
    KessaPCBoxSyncWorker *sender = nullptr;
    connect(&worker, &KessaPCBoxSyncWorker::doneScanForBox,
            [&](KessaPCBoxSyncWorker *w, QString p, QString l) { sender = w; path = p; label = l; });
    worker.scanForBox(scanText);
    QCOMPARE(sender, &worker);
    QTEST(path, "path");
    QTEST(label, "label");
}

// One tree holds the files that have to be listed next to those that must not be, and both
// directions are checked from a single run.
void tst_KessaPCBoxSyncWorker::listingRules()
{
    BoxFixture f;
    // Written before a.tvr and with its suffix in capitals: the list must still accept it and come
    // back sorted by name.
    BoxFixture::write(f.box(), "OnlyBox/b.KES");
    BoxFixture::write(f.box(), "OnlyBox/a.tvr");
    const QString shared = BoxFixture::write(f.box(), "Both/shared.tvr");
    const QString sharedLocal = BoxFixture::write(f.data(), "Both/shared.tvr");
    const QString localOnly = BoxFixture::write(f.data(), "Both/local.tvr");
    BoxFixture::write(f.data(), "OnlyPc/p.kes");
    // From here on come files that must stay out: a hidden one, one in a subfolder of a machine
    // folder, one with another suffix, one directly in the root and one in a hidden folder. The
    // folder Empty holds no measurement file and so must get no key at all.
    BoxFixture::write(f.box(), "Both/.hidden.tvr");
    BoxFixture::write(f.box(), "Both/sub/deep.tvr");
    BoxFixture::write(f.box(), "Both/notes.txt");
    BoxFixture::write(f.box(), "root.tvr");
    BoxFixture::write(f.box(), ".Hidden/h.tvr");
    BoxFixture::write(f.box(), "Empty/readme.txt");

    const Lists lists = buildLists(f.data(), f.box());
    // The two keys are OnlyBox and Both.
    QCOMPARE(lists.download.keys().size(), 2);
    QCOMPARE(fileNames(lists.download.value("OnlyBox")), QStringList({"a.tvr", "b.KES"}));
    // An empty localPath marks a file that the computer does not have yet.
    for (const SyncEntry &e : lists.download.value("OnlyBox"))
        QVERIFY(e.localPath.isEmpty());
    const QList<SyncEntry> both = lists.download.value("Both");
    // A file present on both sides is still listed, with both paths set; runSync() then replaces
    // the target.
    QCOMPARE(both.size(), 1);
    QCOMPARE(both.at(0).remotePath, shared);
    QCOMPARE(both.at(0).localPath, sharedLocal);

    QCOMPARE(lists.upload.keys().size(), 2);
    QVERIFY(!lists.upload.contains("OnlyBox"));
    QCOMPARE(fileNames(lists.upload.value("OnlyPc")), QStringList({"p.kes"}));
    const QList<SyncEntry> up = lists.upload.value("Both");
    QCOMPARE(up.size(), 2);
    // local.tvr sorts before shared.tvr. Only the second has a counterpart on the box, so only its
    // entry carries a remotePath.
    QCOMPARE(up.at(0).localPath, localOnly);
    QVERIFY(up.at(0).remotePath.isEmpty());
    QCOMPARE(up.at(1).localPath, sharedLocal);
    QCOMPARE(up.at(1).remotePath, shared);
}

// The names differ only in the case of one letter. Pairing them would let a copy replace a file of
// another name, so each direction must show one entry with its other side empty.
void tst_KessaPCBoxSyncWorker::caseDifferentNamesAreTwoFiles()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "M/Case.tvr");
    BoxFixture::write(f.data(), "M/case.tvr");
    const Lists lists = buildLists(f.data(), f.box());
    QCOMPARE(lists.download.value("M").size(), 1);
    QVERIFY(lists.download.value("M").at(0).localPath.isEmpty());
    QCOMPARE(lists.upload.value("M").size(), 1);
    QVERIFY(lists.upload.value("M").at(0).remotePath.isEmpty());
}

// A is on the box but not in the machines list and is left out. Nowhere is in the list but on
// neither side, and must not produce an empty key. Nothing is on the computer, so the upload list
// stays empty.
void tst_KessaPCBoxSyncWorker::machinesListRestrictsFolders()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "A/a.tvr");
    BoxFixture::write(f.box(), "B/b.tvr");
    MachineEntry b;
    b.folderName = "B";
    MachineEntry nowhere;
    nowhere.folderName = "Nowhere";
    const Lists lists = buildLists(f.data(), f.box(), {nowhere, b});
    QCOMPARE(lists.download.keys(), QStringList("B"));
    QVERIFY(lists.upload.isEmpty());
}

// Three ways to name one folder twice. A plain text comparison would find only the first.
void tst_KessaPCBoxSyncWorker::equalRoots_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("same text") << "" << false;
    QTest::newRow("trailing slash") << "/" << false;
    QTest::newRow("through a link") << "" << true;
}

void tst_KessaPCBoxSyncWorker::equalRoots()
{
    QFETCH(QString, suffix);
    QFETCH(bool, throughLink);
    BoxFixture f;
    BoxFixture::write(f.box(), "M/a.tvr");
    QString other = f.box() + suffix;
    if (throughLink) {
        other = QDir(f.data()).filePath("link");
        QVERIFY(QFile::link(f.box(), other));
    }
    // Each ignoreMessage() accounts for one message, and the test fails if it does not come, so
    // the worker has to print this twice. The text must match letter for letter, spelling
    // included.
    QTest::ignoreMessage(QtDebugMsg, "Error: local and remote are equel. Aborting.");
    QTest::ignoreMessage(QtDebugMsg, "Error: local and remote are equel. Aborting.");
    const Lists lists = buildLists(other, f.box());
    QVERIFY(lists.download.isEmpty());
    QVERIFY(lists.upload.isEmpty());
}

// QDir takes an empty path for the current folder. An empty local root must instead mean that
// there is no computer side at all.
void tst_KessaPCBoxSyncWorker::emptyLocalRootListsNothingOnThatSide()
{
    BoxFixture f;
    BoxFixture::write(f.box(), "M/a.tvr");
    // The current folder holds a machine folder of the same name: it must not count.
    QVERIFY(QDir::setCurrent(f.data()));
    BoxFixture::write(f.data(), "M/a.tvr");
    const Lists lists = buildLists(QString(), f.box());
    QCOMPARE(lists.download.value("M").size(), 1);
    QVERIFY(lists.download.value("M").at(0).localPath.isEmpty());
    QVERIFY(lists.upload.isEmpty());
}

// A machine folder on the box may be a link as long as it stays inside the box. Linked leads out
// and is skipped for download, while Alias points to Inner on the same box and is listed.
void tst_KessaPCBoxSyncWorker::boxLinkLeavingTheBoxIsSkipped()
{
    BoxFixture f;
    QTemporaryDir outside;
    BoxFixture::write(outside.path(), "a.tvr");
    QVERIFY(QFile::link(outside.path(), QDir(f.box()).filePath("Linked")));
    // The same file name exists behind the box's link. The upload entry must not pair with it,
    // since that file is not on the box.
    BoxFixture::write(f.data(), "Linked/a.tvr");
    // The link is made before its target exists, which a symbolic link allows; the next line
    // creates the folder.
    QVERIFY(QFile::link(QDir(f.box()).filePath("Inner"), QDir(f.box()).filePath("Alias")));
    BoxFixture::write(f.box(), "Inner/i.tvr");

    const Lists lists = buildLists(f.data(), f.box());
    QVERIFY(!lists.download.contains("Linked"));
    QVERIFY(lists.download.contains("Alias"));
    QVERIFY(lists.upload.value("Linked").value(0).remotePath.isEmpty());
}

void tst_KessaPCBoxSyncWorker::sameFileOnBothSidesIsNoCopy_data()
{
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("computer machine folder links to the box's") << false;
    QTest::newRow("computer file is a hard link of the box's") << true;
}

// One file seen from both sides is no second copy: deleting it on the box would
// delete the only one.
void tst_KessaPCBoxSyncWorker::sameFileOnBothSidesIsNoCopy()
{
    // In the hard link row just a.tvr is shared between the sides. In the other row the computer's
    // whole folder M is the box's, so b.tvr is one file as well.
    QFETCH(bool, hardLink);
    BoxFixture f;
    const QString boxFile = BoxFixture::write(f.box(), "M/a.tvr", "only copy");
    if (hardLink) {
        QDir().mkpath(QDir(f.data()).filePath("M"));
        // A hard link gives one file two names and leaves no link to see in either path, so
        // comparing resolved paths would not reveal it. It works only within one file system.
        QVERIFY(::link(QFile::encodeName(boxFile).constData(),
                       QFile::encodeName(QDir(f.data()).filePath("M/a.tvr")).constData()) == 0);
    } else {
        QVERIFY(QFile::link(QDir(f.box()).filePath("M"), QDir(f.data()).filePath("M")));
    }
    const QString boxOther = BoxFixture::write(f.box(), "M/b.tvr", "box");
    const QString localOther = hardLink ? BoxFixture::write(f.data(), "M/b.tvr", "pc") : boxOther;
    // N holds two separate files of the same name. It guards against a check so strict that it
    // drops real pairs too.
    const QString shared = BoxFixture::write(f.box(), "N/n.tvr");
    const QString sharedLocal = BoxFixture::write(f.data(), "N/n.tvr");

    const Lists lists = buildLists(f.data(), f.box());
    for (const SyncLists &list : {lists.download, lists.upload}) {
        for (const SyncEntry &e : list.value("M"))
            QVERIFY2(QFileInfo(e.localPath).fileName() != "a.tvr" && QFileInfo(e.remotePath).fileName() != "a.tvr",
                     qPrintable(e.localPath + " / " + e.remotePath));
        QCOMPARE(list.value("N").size(), 1);
        QCOMPARE(list.value("N").at(0).localPath, sharedLocal);
        QCOMPARE(list.value("N").at(0).remotePath, shared);
    }
    // With the hard link, b.tvr is a real pair and remains as the single entry of M. With the
    // linked folder nothing remains, and M must not even be a key.
    if (hardLink) {
        QCOMPARE(lists.download.value("M").size(), 1);
        QCOMPARE(lists.download.value("M").at(0).localPath, localOther);
    } else {
        QVERIFY(!lists.download.contains("M"));
        QVERIFY(!lists.upload.contains("M"));
    }
    QCOMPARE(BoxFixture::read(boxFile), QByteArray("only copy"));
}

// Covers an entry with a target to replace and one without. For the second, the machine folder
// NewMachine is taken from the box path and created under the target root.
void tst_KessaPCBoxSyncWorker::downloadReplacesAndCreatesMachineFolder()
{
    BoxFixture f;
    const QString both = BoxFixture::write(f.box(), "M/both.tvr", "new content");
    const QString old = BoxFixture::write(f.data(), "M/both.tvr", "old");
    const QString fresh = BoxFixture::write(f.box(), "NewMachine/fresh.kes", "fresh");
    QCOMPARE(runSync({entry(old, both), entry(QString(), fresh)}, f.data(), Download), QStringList());
    QCOMPARE(BoxFixture::read(old), QByteArray("new content"));
    QCOMPARE(BoxFixture::read(QDir(f.data()).filePath("NewMachine/fresh.kes")), QByteArray("fresh"));
    // Only the measurement itself may be in the folder, so a temporary file left behind by the
    // replacement would show here.
    QCOMPARE(BoxFixture::entries(QDir(f.data()).filePath("M")), QStringList("both.tvr"));
}

// The box has no folder M before the copy; its name comes from the local path.
void tst_KessaPCBoxSyncWorker::uploadCreatesMachineFolderOnBox()
{
    BoxFixture f;
    const QString local = BoxFixture::write(f.data(), "M/up.tvr", "up");
    QCOMPARE(runSync({entry(local, QString())}, f.box(), Upload), QStringList());
    QCOMPARE(BoxFixture::read(QDir(f.box()).filePath("M/up.tvr")), QByteArray("up"));
}

// For a download the source is the box path, so a local file does not help the first entry. The
// second names files that do not exist, and its line still takes the name b.tvr from the box path.
void tst_KessaPCBoxSyncWorker::missingSources()
{
    BoxFixture f;
    const QString local = BoxFixture::write(f.data(), "M/only.tvr");
    QCOMPARE(runSync({entry(local, QString()), entry("/gone/a.tvr", "/gone/b.tvr")}, f.data(), Download),
             QStringList({"only.tvr no source file path specified",
                          "b.tvr no source file path specified"}));
    // An empty job must answer as well, with no errors; silence would return the preset text.
    QCOMPARE(runSync({}, f.data(), Download), QStringList());
}

// The link on the box already stands where the machine folder would be created. Following it would
// write outside the box, so the folder behind it has to stay empty.
void tst_KessaPCBoxSyncWorker::uploadThroughBoxLinkFails()
{
    BoxFixture f;
    QTemporaryDir outside;
    QVERIFY(QFile::link(outside.path(), QDir(f.box()).filePath("Linked")));
    const QString local = BoxFixture::write(f.data(), "Linked/a.tvr");
    QCOMPARE(runSync({entry(local, QString())}, f.box(), Upload), QStringList("Copy of a.tvr failed: its folder on the box leads off the box"));
    QCOMPARE(BoxFixture::entries(outside.path()), QStringList());
}

void tst_KessaPCBoxSyncWorker::copyFailingMidwayKeepsOldTarget()
{
    BoxFixture f;
    const QByteArray oldContent = "old measurement";
    const QString target = BoxFixture::write(f.data(), "M/big.tvr", oldContent);
    // 256 KiB against a limit of 64 KiB: writing fails after a quarter of the content, when the
    // target would already be damaged if it were written directly. Both files are created before
    // the limit applies.
    const QString source = BoxFixture::write(f.box(), "M/big.tvr", QByteArray(256 * 1024, 'n'));
    // The lambda reports through its return value: 0 if the one expected error line came back, 1
    // for anything else.
    const int code = runWithFileSizeLimit(64 * 1024, [&] {
        const QStringList errors = runSync({entry(target, source)}, f.data(), Download);
        return errors == QStringList("Copy of big.tvr failed: the file is too large for the drive") ? 0 : 1;
    });
    QCOMPARE(code, 0);
    QCOMPARE(BoxFixture::read(target), oldContent);
    QCOMPARE(BoxFixture::entries(QDir(f.data()).filePath("M")), QStringList("big.tvr"));
}

// Both ways for a source to stop are tried in both directions. With 50000 bytes and 4096 served,
// 45904 are never delivered.
void tst_KessaPCBoxSyncWorker::sourceReadFailingPartWayKeepsOldTarget_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fails");
    QTest::newRow("download, read fails after 4096 bytes") << true << 50000 << true;
    QTest::newRow("upload, read fails after 4096 bytes") << false << 30000 << true;
    QTest::newRow("download, source ends after 4096 bytes") << true << 50000 << false;
    QTest::newRow("upload, source ends after 4096 bytes") << false << 30000 << false;
}

// A drive pulled mid-copy: the part that was read must not replace the old file.
void tst_KessaPCBoxSyncWorker::sourceReadFailingPartWayKeepsOldTarget()
{
    QFETCH(bool, download);
    QFETCH(int, size);
    QFETCH(bool, fails);
    BoxFixture f;
    const QByteArray content(size, 'n');
    const QByteArray oldContent = "old measurement";
    // The entry keeps its paths in the order local, remote; only source and target change sides
    // with the direction.
    const QString sourceRoot = download ? f.box() : f.data();
    const QString targetRoot = download ? f.data() : f.box();
    const QString source = BoxFixture::write(sourceRoot, "M/a.tvr", content);
    const QString target = BoxFixture::write(targetRoot, "M/a.tvr", oldContent);
    QStringList opened;
    // The file on disk is whole and readable. The failure comes from the device returned here,
    // which the worker gets unopened.
    const auto opener = [&](const QString &path) -> std::unique_ptr<QIODevice> {
        opened.append(path);
        return std::make_unique<FailingSource>(content, 4096, fails);
    };
    const SyncEntry e = download ? entry(target, source) : entry(source, target);
    QCOMPARE(runSync({e}, targetRoot, download ? Download : Upload, opener), QStringList("Copy of a.tvr failed: the measurement could not be read"));
    // The opener must have been asked exactly once, and for the source: the worker neither retried
    // nor read the file by another way.
    QCOMPARE(opened, QStringList(source));
    QCOMPARE(BoxFixture::read(target), oldContent);
    QCOMPARE(BoxFixture::entries(QDir(targetRoot).filePath("M")), QStringList("a.tvr"));

    // The same copy from a source that reads whole goes through.
    QCOMPARE(runSync({e}, targetRoot, download ? Download : Upload,
                     [&](const QString &) { return std::make_unique<FailingSource>(content, size, false); }),
             QStringList());
    // Shows that it was the source that made the first run fail, and that the failed run left
    // nothing that blocks a second one.
    QCOMPARE(BoxFixture::read(target), content);
}

// Each row hides the change a little differently. The size stays at 50000 bytes in each of them,
// so a check of the size alone would notice none.
void tst_KessaPCBoxSyncWorker::sourceChangedDuringCopyKeepsOldTarget_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("how");
    QTest::newRow("download, box file written in place at the same size") << true << "in place";
    QTest::newRow("download, box file written in place, its modification time put back")
            << true << "in place, time kept";
    QTest::newRow("upload, computer file replaced by one of the same size") << false << "replaced";
}

// Another program writes the source while it is copied: the bytes read mix the old
// and the new version, which must not replace the target.
void tst_KessaPCBoxSyncWorker::sourceChangedDuringCopyKeepsOldTarget()
{
    QFETCH(bool, download);
    QFETCH(QString, how);
    BoxFixture f;
    const QByteArray oldSource(50000, 'o');
    const QByteArray newSource(50000, 'n');
    const QByteArray oldTarget = "old measurement";
    const QString sourceRoot = download ? f.box() : f.data();
    const QString targetRoot = download ? f.data() : f.box();
    const QString source = BoxFixture::write(sourceRoot, "M/a.tvr", oldSource);
    const QString target = BoxFixture::write(targetRoot, "M/a.tvr", oldTarget);
    // Taken before the copy starts, so the changes below can put the old time back or move away
    // from it.
    const QDateTime modified = QFileInfo(source).lastModified();
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(source).constData(), &before) == 0);
    // Runs inside the worker's first read. A failing QVERIFY in here only leaves the lambda: the
    // failure is recorded, but the copy and the checks after it go on.
    const auto change = [&] {
        if (how == "replaced") {
            // Written next to the machine folder, not in it, and then renamed over the source
            // within the same root.
            const QString written = BoxFixture::write(sourceRoot, "a.tvr.new", newSource);
            QFile file(written);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
            // The path now names another file, while the source already open goes on reading the
            // old one. Comparing the open file with itself would show no new content; the path has
            // to be looked at again.
            QVERIFY(::rename(QFile::encodeName(written).constData(), QFile::encodeName(source).constData()) == 0);
            return;
        }
        QFile file(source);
        // ReadWrite does not truncate, so the new bytes go over the old ones in the same file and
        // its size never changes.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(newSource), qint64(newSource.size()));
        if (how == "in place") {
            // Also where the file system keeps coarse times.
            QVERIFY(file.setFileTime(modified.addSecs(10), QFileDevice::FileModificationTime));
            return;
        }
        // Closed first, so that no buffered write can move the modification time after it has been
        // put back.
        file.close();
        // As touch -r does; the times are set again until the change time (kept in
        // clock ticks) has moved on, as it does for a writer that takes a moment.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        // utimensat() can set the access and modification times but not the change time, which the
        // system moves on by itself at each call. That time is what still gives the write away.
        struct stat now;
        do {
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0) == 0);
            QVERIFY(::stat(QFile::encodeName(source).constData(), &now) == 0);
        } while (now.st_ctim.tv_sec == before.st_ctim.tv_sec && now.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
        // The modification time is back to the nanosecond and the size is the same, which confirms
        // that neither can reveal the change.
        QCOMPARE(now.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(now.st_size, before.st_size);
    };
    const SyncEntry e = download ? entry(target, source) : entry(source, target);
    const QStringList errors = runSync({e}, targetRoot, download ? Download : Upload,
                                       [&](const QString &path) { return std::make_unique<ChangingSource>(path, change); });
    QCOMPARE(errors, QStringList("Copy of a.tvr failed: the measurement was changed while it was copied"));
    // The change really took place, so the error does not come from a source that was never
    // written.
    QCOMPARE(BoxFixture::read(source), newSource);
    QCOMPARE(BoxFixture::read(target), oldTarget);
    QCOMPARE(BoxFixture::entries(QDir(targetRoot).filePath("M")), QStringList("a.tvr"));
}

// The link is the target file itself, inside a real machine folder, unlike a linked folder that
// leads off the box.
void tst_KessaPCBoxSyncWorker::copyOntoFileLinkFails_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("upload onto a link on the box") << false;
    QTest::newRow("download onto a link on the computer") << true;
}

// The safe replace writes through a link; a copy must not reach the file it names.
void tst_KessaPCBoxSyncWorker::copyOntoFileLinkFails()
{
    QFETCH(bool, download);
    BoxFixture f;
    QTemporaryDir outside;
    const QString elsewhere = BoxFixture::write(outside.path(), "victim.tvr", "not the box's");
    const QString sourceRoot = download ? f.box() : f.data();
    const QString targetRoot = download ? f.data() : f.box();
    const QString source = BoxFixture::write(sourceRoot, "M1/x.tvr", "copied");
    const QString link = QDir(targetRoot).filePath("M1/x.tvr");
    // Only the folder is created; the link then takes the place where the copy would put its file.
    QDir().mkpath(QFileInfo(link).absolutePath());
    QVERIFY(QFile::link(elsewhere, link));
    const SyncEntry e = download ? entry(QString(), source) : entry(source, QString());
    QCOMPARE(runSync({e}, targetRoot, download ? Download : Upload), QStringList("Copy of x.tvr failed: something that is no measurement file is in the way"));
    QCOMPARE(BoxFixture::read(elsewhere), QByteArray("not the box's"));
    // The link must survive too: replacing it with a regular file would be no better than writing
    // through it.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(BoxFixture::entries(outside.path()), QStringList("victim.tvr"));
}

void tst_KessaPCBoxSyncWorker::sourceSwappedForFifoFailsWithoutWaiting_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("download, box file swapped for a FIFO") << true;
    QTest::newRow("upload, computer file swapped for a FIFO") << false;
}

// Nothing writes to the FIFO: an open() that waits for a writer would hold the
// worker, and the program with it, for ever.
void tst_KessaPCBoxSyncWorker::sourceSwappedForFifoFailsWithoutWaiting()
{
    QFETCH(bool, download);
    BoxFixture f;
    const QString sourceRoot = download ? f.box() : f.data();
    const QString targetRoot = download ? f.data() : f.box();
    BoxFixture::write(sourceRoot, "MachineA/m1.tvr", "first");
    BoxFixture::write(sourceRoot, "MachineA/m2.tvr", "second");
    // The lists are built while both sources are regular files, and the swap comes afterwards.
    // This is the gap between listing and copying in which a path can change its kind.
    const Lists lists = buildLists(f.data(), f.box());
    const QList<SyncEntry> entries = (download ? lists.download : lists.upload).value("MachineA");
    QCOMPARE(fileNames(entries), QStringList({"m1.tvr", "m2.tvr"}));
    const QString fifo = QDir(sourceRoot).filePath("MachineA/m2.tvr");
    QVERIFY(QFile::remove(fifo));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    // Filled by the copying thread and read here only after wait() has returned.
    QStringList errors;
    std::atomic<bool> done{false};
    // The copy runs in a thread of its own so that this one can time it and, if need be, free it.
    QScopedPointer<QThread> copier(QThread::create([&] {
        errors = runSync(entries, targetRoot, download ? Download : Upload);
        done = true;
    }));
    copier->start();
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QThread::msleep(5);
    // Recorded before the loop below, which ends a blocked copy and would make done true in any
    // case.
    const bool inTime = done;
    // Releases a copy blocked in open() so that the test ends.
    while (!done) {
        // Opening a FIFO for writing without blocking fails while nobody has it open for reading,
        // hence the loop. Once the copy waits in open(), this call succeeds and releases it, and
        // closing gives it an end of file.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        QThread::msleep(5);
    }
    QVERIFY(copier->wait(10000));
    QVERIFY2(inTime, "the copy waited on the FIFO");
    // m1.tvr comes before the FIFO and is copied normally; only m2.tvr gets an error line, and no
    // empty file of that name is left in the target folder.
    QCOMPARE(errors, QStringList("Copy of m2.tvr failed: the measurement could not be read"));
    QCOMPARE(BoxFixture::read(QDir(targetRoot).filePath("MachineA/m1.tvr")), QByteArray("first"));
    QCOMPARE(BoxFixture::entries(QDir(targetRoot).filePath("MachineA")), QStringList("m1.tvr"));
}

// A copy never lands in place of a FIFO, and a delete removes only a file.
void tst_KessaPCBoxSyncWorker::targetOrDeletedFileOfOtherKindFails()
{
    // The FIFO is first the target of a copy and then the file to delete. In both cases the entry
    // must fail and the FIFO still be there.
    BoxFixture f;
    const QString source = BoxFixture::write(f.box(), "M/a.tvr", "box");
    const QString target = QDir(f.data()).filePath("M/a.tvr");
    QDir().mkpath(QFileInfo(target).absolutePath());
    QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    QCOMPARE(runSync({entry(QString(), source)}, f.data(), Download), QStringList("Copy of a.tvr failed: something that is no measurement file is in the way"));
    struct stat info;
    // lstat() looks at the entry in the folder itself without following a link, so the check shows
    // that the FIFO was not replaced.
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &info) == 0 && S_ISFIFO(info.st_mode));

    const QString onBox = QDir(f.box()).filePath("M/b.tvr");
    QVERIFY(::mkfifo(QFile::encodeName(onBox).constData(), 0600) == 0);
    QCOMPARE(runDelete({entry(QString(), onBox)}), QStringList("b.tvr could not be deleted. (something that is no measurement file is in the way)"));
    QVERIFY(::lstat(QFile::encodeName(onBox).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
}

void tst_KessaPCBoxSyncWorker::longNameCopiedOverItself()
{
    BoxFixture f;
    // 251 letters and the 4 of the suffix make 255 bytes, the longest file name common Linux file
    // systems take. A temporary file named by adding to this name could not be created.
    const QString name = QString(251, QLatin1Char('n')) + ".tvr";
    QCOMPARE(name.toUtf8().size(), 255);
    const QString path = BoxFixture::write(f.data(), "M/" + name, "self");
    // Source and target are the same path, so opening the target for writing first would empty the
    // source. The second pass shows that the first left a file that can be copied again.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(runSync({entry(path, path)}, f.data(), Download), QStringList());
        QCOMPARE(BoxFixture::read(path), QByteArray("self"));
    }
    QCOMPARE(BoxFixture::entries(QDir(f.data()).filePath("M")), QStringList(name));
}

void tst_KessaPCBoxSyncWorker::readOnlyTargetFolderKeepsOldFile()
{
    // Root can write to a folder whatever its permission bits say, so the refusal can be seen only
    // without that privilege.
    KESSA_RUN_UNPRIVILEGED();
    BoxFixture f;
    const QString target = BoxFixture::write(f.data(), "M/a.tvr", "old");
    const QString source = BoxFixture::write(f.box(), "M/a.tvr", "new");
    const QString folder = QDir(f.data()).filePath("M");
    // Takes the write permission from the folder and not from the file: without it no name can be
    // created in M or renamed there.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList errors = runSync({entry(target, source)}, f.data(), Download);
    // Given back before the comparisons, because a failing QCOMPARE returns at once and would
    // leave a folder whose content cannot be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(errors, QStringList("Copy of a.tvr failed: no permission to write there"));
    QCOMPARE(BoxFixture::read(target), QByteArray("old"));
}

// The current folder is set to the computer's side on purpose. Had the empty root been taken as a
// relative path, M would appear there, and the last check would find it.
void tst_KessaPCBoxSyncWorker::emptyTargetRootFails()
{
    BoxFixture f;
    QVERIFY(QDir::setCurrent(f.data()));
    const QString local = BoxFixture::write(f.box(), "M/a.tvr");
    QCOMPARE(runSync({entry(QString(), local)}, QString(), Download), QStringList("Copy of a.tvr failed: the folder does not exist"));
    QCOMPARE(BoxFixture::entries(f.data()), QStringList());
}

// The dialog lists these texts to the user as they come: the German program's are German.
void tst_KessaPCBoxSyncWorker::errorTextsInGerman()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("kessa14-pc_de"), qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
    QCoreApplication::installTranslator(&german);
    // Removes the translator also when a comparison returns early. Declared after the translator,
    // the guard runs before that object is destroyed, and later tests get the English texts again.
    const auto uninstall = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    BoxFixture f;
    const QString onBox = BoxFixture::write(f.box(), "M/a.tvr");
    // The first entry has a source but no target root, the second has no source file, so two
    // different texts are checked in one run.
    QCOMPARE(runSync({entry(QString(), onBox), entry("/gone/b.tvr", "/gone/b.tvr")}, QString(), Download),
             QStringList({"Kopieren von a.tvr fehlgeschlagen: der Ordner existiert nicht", "b.tvr: kein Quelldateipfad angegeben"}));
    QCOMPARE(runDelete({entry("/gone/c.tvr", "/gone/c.tvr")}),
             QStringList("c.tvr: kein Pfad auf der Measurement Box angegeben"));
}

// The box unplugged after its lists were built: its files can no longer be found,
// and each line still says which one failed, with its machine folder where the
// name alone would not tell.
void tst_KessaPCBoxSyncWorker::failureLinesNameTheirFiles()
{
    BoxFixture f;
    const QString a1 = BoxFixture::write(f.box(), "MachineA/m1.tvr");
    const QString b1 = BoxFixture::write(f.box(), "MachineB/m1.tvr");
    const QString a2 = BoxFixture::write(f.box(), "MachineA/m2.tvr");
    // m1.tvr occurs in two machine folders and is reported with its folder; m2.tvr occurs once and
    // its bare name is enough.
    const QList<SyncEntry> entries = {entry(QString(), a1), entry(QString(), b1), entry(QString(), a2)};
    // The box root is no longer among the mounted volumes, so the worker takes the box for gone
    // even though the temporary folder itself still exists.
    VolumeInfo::setTestVolumes({{"/", "system"}});
    QVERIFY(QDir(QDir(f.box()).filePath("MachineA")).removeRecursively());
    QVERIFY(QDir(QDir(f.box()).filePath("MachineB")).removeRecursively());

    BoxCheck box{f.box()};
    // With the box gone, the lines carry no reason after the file name, and each entry still gets
    // its line in the order given.
    QCOMPARE(runSync(entries, f.data(), Download, {}, &box),
             QStringList({"Copy of MachineA/m1.tvr failed", "Copy of MachineB/m1.tvr failed",
                          "Copy of m2.tvr failed"}));
    QVERIFY(box.gone);
    QCOMPARE(runDelete(entries, &box), QStringList({"MachineA/m1.tvr could not be deleted.",
                                                     "MachineB/m1.tvr could not be deleted.",
                                                     "m2.tvr could not be deleted."}));
    QVERIFY(box.gone);
    // No machine folder may be created on the computer for files that could not be fetched.
    QCOMPARE(BoxFixture::entries(f.data()), QStringList());

    QTranslator german;
    QVERIFY(german.load(QStringLiteral("kessa14-pc_de"), qEnvironmentVariable("KESSA_TRANSLATIONS_DIR")));
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    // Without the first entry m1.tvr occurs only once, so the folder is dropped from its line:
    // names are compared within the job at hand, not with earlier ones.
    QCOMPARE(runSync(entries.mid(1), f.data(), Download, {}, &box),
             QStringList({"Kopieren von m1.tvr fehlgeschlagen", "Kopieren von m2.tvr fehlgeschlagen"}));
}

void tst_KessaPCBoxSyncWorker::boxCheckedAroundEachEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QStringList>("copied");
    QTest::newRow("box mounted on its device") << "there" << QStringList() << false << QStringList({"a.tvr", "b.tvr"});
    // The path is mounted but belongs to another device, as when a different drive is mounted
    // there. Nothing may be copied from it.
    QTest::newRow("box root on another device")
            << "other device" << QStringList({"Copy of a.tvr failed", "Copy of b.tvr failed"}) << true << QStringList();
    // No entry follows that could notice the loss, so the worker must check once more after the
    // last one. The line of b.tvr keeps its own reason, and a.tvr, copied before, stays.
    QTest::newRow("box unmounted during the last copy")
            << "gone during last" << QStringList("Copy of b.tvr failed: the measurement could not be read") << true << QStringList("a.tvr");
}

void tst_KessaPCBoxSyncWorker::boxCheckedAroundEachEntry()
{
    QFETCH(QString, how);
    BoxFixture f;
    const QString a = BoxFixture::write(f.box(), "M/a.tvr", "a");
    const QString b = BoxFixture::write(f.box(), "M/b.tvr", "b");
    // Makes the temporary folder count as a mounted volume; without this the box would be gone
    // before the first entry.
    VolumeInfo::setTestVolumes({{"/", "system"}, {f.box(), "KESSA14"}});
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(f.box()).constData(), &info) == 0);
    // The device number is the one stat() reports for the box root. Adding 1 makes a number that
    // cannot match it.
    BoxCheck box{f.box(), quint64(info.st_dev) + (how == "other device" ? 1 : 0)};
    const auto opener = [&](const QString &path) -> std::unique_ptr<QIODevice> {
        // The box disappears at the moment b.tvr is opened, after the check before that entry. The
        // source then fails on its first read, having served 0 bytes.
        if (how == "gone during last" && path == b) {
            VolumeInfo::setTestVolumes({{"/", "system"}});
            return std::make_unique<FailingSource>("b", 0, true);
        }
        return std::make_unique<QFile>(path);
    };
    QTEST(runSync({entry(QString(), a), entry(QString(), b)}, f.data(), Download, opener, &box), "errors");
    QTEST(box.gone, "gone");
    QTEST(BoxFixture::entries(QDir(f.data()).filePath("M")), "copied");
}

// The folder of a deleted file is removed along with it when nothing else is left. A hidden file
// does not stop the attempt, but the folder then stays because it is not really empty, and that is
// not reported as an error.
void tst_KessaPCBoxSyncWorker::deleteRemotes()
{
    BoxFixture f;
    const QString last = BoxFixture::write(f.box(), "Last/a.tvr");
    const QString hiddenLeft = BoxFixture::write(f.box(), "Hidden/a.tvr");
    BoxFixture::write(f.box(), "Hidden/.rest");
    MessageCapture capture;
    // The one error line belongs to the third entry, whose file does not exist; its name is taken
    // from the box path.
    QCOMPARE(runDelete({entry(QString(), last), entry(QString(), hiddenLeft), entry("/gone/x", "/gone/y")}),
             QStringList("y no remote file path specified"));
    QVERIFY(!QFileInfo::exists(QDir(f.box()).filePath("Last")));
    QVERIFY(QFileInfo::exists(QDir(f.box()).filePath("Hidden/.rest")));
    const QString line = QStringLiteral("Deleting empty dir: \"%1\"");
    // The message is expected for both folders, so it tells of the attempt and not of its success.
    QVERIFY(capture.contains(line.arg(QDir(f.box()).filePath("Last"))));
    QVERIFY(capture.contains(line.arg(QDir(f.box()).filePath("Hidden"))));
}

// other.bin is visible and therefore makes the folder count as in use: it must not even be tried,
// which the absence of the message shows.
void tst_KessaPCBoxSyncWorker::deleteKeepsFolderWithOtherFile()
{
    BoxFixture f;
    const QString a = BoxFixture::write(f.box(), "M/a.tvr");
    BoxFixture::write(f.box(), "M/other.bin");
    MessageCapture capture;
    QCOMPARE(runDelete({entry(QString(), a)}), QStringList());
    QCOMPARE(BoxFixture::entries(QDir(f.box()).filePath("M")), QStringList("other.bin"));
    for (const QString &text : capture.texts())
        QVERIFY2(!text.startsWith("Deleting empty dir"), qPrintable(text));
}

// Creates main() with a QCoreApplication, which the translator tests need, and no window system.
// The include below it brings in the generated meta-object code, required here because both
// Q_OBJECT classes are defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_KessaPCBoxSyncWorker)
#include "tst_kessapcboxsyncworker.moc"
