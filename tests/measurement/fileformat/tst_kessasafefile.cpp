/*
 * Tests that KessaSafeFile::replace() swaps a file's content completely or leaves the old file
 * whole, with the right mode and no temporary file behind. To see and disturb what happens
 * underneath, the program defines its own fsync and fchmod, which record synced folders or fail on
 * request. A test switches such a failure on through folderSyncs() or s_fchmodError just before
 * the save and off again straight after it, ahead of its checks, as a failing check leaves the
 * function. The last test repeats the saves on a real FAT image.
 */
#include "kessafile.h"
#include "kessameasurement.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"
#include "kessasafefile.h"
#include "unprivilegedrun.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The folders this process syncs; while refusing, their sync fails as on a file
// system that cannot sync a folder.
struct FolderSyncs
{
    // Guards the list inside fsync, which any thread of the process may call; the flag is atomic
    // for the same reason.
    QMutex mutex;
    QStringList folders;
    std::atomic<bool> refuse{false};
};

FolderSyncs &folderSyncs()
{
    // Created on first use, so it is ready even if something calls fsync while other static
    // objects are still being set up.
    static FolderSyncs s_syncs;
    return s_syncs;
}

} // namespace

// Stands in for the C library's fsync in the whole process, the library under test
// included: exported, as the test programs hide their symbols otherwise.
extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    // Files go straight to the system call at the end. For a folder the path is looked up and
    // recorded first, and the call then fails if the test asked for it.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char name[PATH_MAX];
        // A descriptor carries no name, but Linux offers its path as a link under /proc.
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(link.constData(), name, sizeof(name));
        FolderSyncs &syncs = folderSyncs();
        {
            QMutexLocker lock(&syncs.mutex);
            // readlink writes no terminating zero, so its return value gives the length; a
            // failure, -1, is recorded as an empty name.
            syncs.folders.append(QFile::decodeName(QByteArray(name, n > 0 ? int(n) : 0)));
        }
        if (syncs.refuse) {
            errno = EINVAL;
            return -1;
        }
    }
    // Goes to the kernel directly, since calling fsync here would call this very function again.
    return int(::syscall(SYS_fsync, fd));
}

namespace {

// While not 0, fchmod fails with this error, as on a file system that keeps no modes.
std::atomic<int> s_fchmodError{0};

} // namespace

// Stands in for the C library's fchmod as fsync above does.
extern "C" __attribute__((visibility("default"))) int fchmod(int fd, mode_t mode)
{
    // Reads the value once, so the error tested is also the one reported.
    if (const int error = s_fchmodError.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fchmod, fd, mode));
}

namespace {

using Result = KessaSafeFile::Result;

QByteArray contents(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened apart from an empty one in a failed
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The tool's exit code, its chatter left out of the test's output.
int quietly(const QString &program, const QStringList &arguments)
{
    // Returns -1 if the program does not start, crashes or takes longer than 60 seconds, so
    // comparing with 0 covers those cases too.
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The longest name the usual file systems take.
QString longestName()
{
    // 251 letters and the 4 characters of ".tvr" make 255, with one byte for each character.
    return QString(251, QLatin1Char('n')) + QStringLiteral(".tvr");
}

} // namespace

class tst_KessaSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void longestNameSavesAgain();
    void longestNameMeasurementSavesAgain();
    void keepsModeOfReplacedFile();
    void newFileTakesUmask();
    void refusesWhatMayNotBeReplaced_data();
    void refusesWhatMayNotBeReplaced();
    void followsLink();
    void replacesLinkOrFifoItself_data();
    void replacesLinkOrFifoItself();
    void syncsFolderAfterRename_data();
    void syncsFolderAfterRename();
    void modeKeptAsFarAsTheFileSystemCan_data();
    void modeKeptAsFarAsTheFileSystemCan();
    void savesAgainOnFuseFat();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Shows temporary files left behind, so hidden entries are listed, and System adds FIFOs and
    // links that lead nowhere. The names come sorted, which lets tests compare with a fixed list.
    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_KessaSafeFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_KessaSafeFile::cleanup()
{
    // Removes the folder after each test or data row, so anything mounted in it must be gone by
    // then.
    m_dir.reset();
}

// A temporary name of the target's name plus six characters was too long here:
// the first save worked, every later one failed.
void tst_KessaSafeFile::longestNameSavesAgain()
{
    QCOMPARE(QFile::encodeName(longestName()).size(), 255);
    const QString target = path(longestName());
    // The first round creates the file and the other two replace it, which is where a temporary
    // file beside an existing one comes in.
    for (const QByteArray &bytes : { QByteArray("first"), QByteArray("second"), QByteArray("third") }) {
        QString error;
        QCOMPARE(KessaSafeFile::replace(target, bytes, &error), Result::Saved);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(contents(target), bytes);
    }
    QCOMPARE(entries(), QStringList({ longestName() }));
}

void tst_KessaSafeFile::longestNameMeasurementSavesAgain()
{
    // Saves twice with one writer, this time through the measurement format, so the limit on the
    // name is checked along the path the application code takes.
    KessaMeasurementProtoBufWriter writer(path(longestName()));
    KessaMeasurement m;
    QVERIFY2(writer.writeMeasurement(m), qPrintable(writer.getLastError()));
    m.remark = QStringLiteral("saved again");
    QVERIFY2(writer.writeMeasurement(m), qPrintable(writer.getLastError()));

    KessaMeasurementProtoBufReader reader(path(longestName()));
    const QSharedPointer<KessaFile> record = reader.readMeasurementFile();
    QVERIFY2(record, qPrintable(reader.getLastError()));
    QCOMPARE(record->measurement.remark, QStringLiteral("saved again"));
}

void tst_KessaSafeFile::keepsModeOfReplacedFile()
{
    const QString target = path("m.tvr");
    QCOMPARE(KessaSafeFile::replace(target, "old"), Result::Saved);
    // Sets a mode that a new file would not get under the common umask of 022, which gives 0644. A
    // replacement that did not copy the old mode would then stand out.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QCOMPARE(KessaSafeFile::replace(target, "new"), Result::Saved);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
    // The mask removes the file type bits from st_mode and keeps the permissions with the set-id
    // and sticky bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

void tst_KessaSafeFile::newFileTakesUmask()
{
    // A new file starts from 0666, and taking away 027 leaves 0640. The umask applies to the whole
    // process, so it is restored before the first check can return.
    const mode_t old = ::umask(027);
    const Result result = KessaSafeFile::replace(path("m.tvr"), "new");
    ::umask(old);
    QCOMPARE(result, Result::Saved);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(path("m.tvr")).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

void tst_KessaSafeFile::refusesWhatMayNotBeReplaced_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing folder") << "missing/m.tvr";
    // The test creates read-only.tvr as a plain file, so this path asks for a file inside a file.
    QTest::newRow("file where a folder would go") << "read-only.tvr/m.tvr";
    QTest::newRow("read-only file") << "read-only.tvr";
}

void tst_KessaSafeFile::refusesWhatMayNotBeReplaced()
{
    QFETCH(QString, target);
    // Root may write anything.
    if (target == "read-only.tvr")
        KESSA_RUN_UNPRIVILEGED();
    QVERIFY(QDir().mkpath(path("folder")));
    QCOMPARE(KessaSafeFile::replace(path("read-only.tvr"), "old"), Result::Saved);
    // A rename needs write permission on the folder and not on the file it replaces, so it would
    // go through here. The refusal has to come from replace() itself.
    QVERIFY(QFile::setPermissions(path("read-only.tvr"), QFileDevice::ReadOwner));

    QString error;
    // All rows expect CreateFailed, unlike the WriteFailed of an error that comes up later in the
    // save.
    QCOMPARE(KessaSafeFile::replace(path(target), "new", &error), Result::CreateFailed);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path("read-only.tvr")), QByteArray("old"));
    QCOMPARE(entries(), QStringList({ "folder", "read-only.tvr" }));
}

void tst_KessaSafeFile::followsLink()
{
    QVERIFY(QDir().mkpath(path("data")));
    QCOMPARE(KessaSafeFile::replace(path("data/m.tvr"), "old"), Result::Saved);
    QVERIFY(QFile::link(path("data/m.tvr"), path("link.tvr")));
    // Without a Links argument a link is followed: it stays a link, and the file it points to
    // receives the new content.
    QCOMPARE(KessaSafeFile::replace(path("link.tvr"), "new"), Result::Saved);
    QVERIFY(QFileInfo(path("link.tvr")).isSymLink());
    QCOMPARE(contents(path("data/m.tvr")), QByteArray("new"));
    // Looks in the folder of the link's target, where the saved file ends up and a temporary file
    // could be left over.
    QCOMPARE(QDir(path("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({ "m.tvr" }));
}

void tst_KessaSafeFile::replacesLinkOrFifoItself_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("link") << false;
    QTest::newRow("FIFO") << true;
}

// Asked to replace what is at the path: a link's target stays untouched, a FIFO is
// not opened (that would wait for a reader), and the file gets no mode of theirs.
void tst_KessaSafeFile::replacesLinkOrFifoItself()
{
    QFETCH(bool, fifo);
    const QString target = path("m.tvr");
    QCOMPARE(KessaSafeFile::replace(path("victim.tvr"), "victim"), Result::Saved);
    if (fifo)
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0666) == 0);
    else
        QVERIFY(QFile::link(path("victim.tvr"), target));
    // Fixes the umask so that the expected mode is known: 0666 without 022 is 0644.
    const mode_t old = ::umask(022);
    const Result result = KessaSafeFile::replace(target, "new", nullptr, KessaSafeFile::Links::Replace);
    ::umask(old);
    QCOMPARE(result, Result::Saved);
    struct stat st;
    // Has to be lstat: stat would follow a link that was still there and report the regular file
    // behind it.
    QVERIFY(::lstat(QFile::encodeName(target).constData(), &st) == 0);
    // Comes before the content is read, as opening a FIFO that had survived would block the test.
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(contents(path("victim.tvr")), QByteArray("victim"));
}

void tst_KessaSafeFile::syncsFolderAfterRename_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("folder syncs") << false;
    QTest::newRow("file system refuses to sync a folder") << true;
}

// Only a synced folder keeps the rename through a power cut; a file system that
// cannot sync one still saves.
void tst_KessaSafeFile::syncsFolderAfterRename()
{
    QFETCH(bool, refuse);
    QVERIFY(QDir().mkpath(path("data")));
    const QString target = path("data/m.tvr");
    QCOMPARE(KessaSafeFile::replace(target, "old"), Result::Saved);
    FolderSyncs &syncs = folderSyncs();
    // Drops the folder recorded by the first save, so the list below belongs to the second one
    // alone.
    syncs.folders.clear();
    syncs.refuse = refuse;
    QString error;
    const Result result = KessaSafeFile::replace(target, "new", &error);
    syncs.refuse = false;
    QCOMPARE(result, Result::Saved);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(contents(target), QByteArray("new"));
    // Expects exactly one sync, of the folder that holds the file. The path is canonical because
    // the link under /proc has symbolic links already resolved, and the temporary folder may lie
    // behind one.
    QCOMPARE(syncs.folders, QStringList(QFileInfo(path("data")).canonicalFilePath()));
    QCOMPARE(QDir(path("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({ "m.tvr" }));
}

void tst_KessaSafeFile::modeKeptAsFarAsTheFileSystemCan_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("saved");
    // The first three errors mean that modes are not supported or not permitted, so the save goes
    // on; the last two are real trouble with the drive.
    QTest::newRow("ENOSYS (FAT through FUSE): saved") << int(ENOSYS) << true;
    QTest::newRow("EOPNOTSUPP: saved") << int(EOPNOTSUPP) << true;
    QTest::newRow("EPERM (no modes kept): saved") << int(EPERM) << true;
    QTest::newRow("EIO: fails, old file whole") << int(EIO) << false;
    QTest::newRow("EROFS: fails, old file whole") << int(EROFS) << false;
}

// Copying the old file's mode fails where the file system keeps none: that costs
// the mode, not the save. Any other failure fails the save.
void tst_KessaSafeFile::modeKeptAsFarAsTheFileSystemCan()
{
    QFETCH(int, error);
    QFETCH(bool, saved);
    const QString target = path("m.tvr");
    QCOMPARE(KessaSafeFile::replace(target, "old"), Result::Saved);
    // Set after the first save, so that the failure hits the replacement, which has an old mode to
    // copy.
    s_fchmodError = error;
    QString reason;
    const Result result = KessaSafeFile::replace(target, "new", &reason);
    s_fchmodError = 0;
    QCOMPARE(result, saved ? Result::Saved : Result::WriteFailed);
    QCOMPARE(contents(target), saved ? QByteArray("new") : QByteArray("old"));
    // Holds for the failing rows as well: a save that gives up has to remove its temporary file.
    QCOMPARE(entries(), QStringList({ "m.tvr" }));
}

// A FAT image mounted through FUSE, as desktops mount sticks: fchmod says ENOSYS
// there, and every save over an existing file failed.
void tst_KessaSafeFile::savesAgainOnFuseFat()
{
    const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
    // Given a list of folders, findExecutable searches those and not PATH, and mkfs.fat often sits
    // in an sbin folder that a normal user's PATH lacks.
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.fat"), {"/usr/sbin", "/sbin"});
    if (fusefat.isEmpty() || mkfs.isEmpty() || !QFile::exists(QStringLiteral("/dev/fuse")))
        QSKIP("needs fusefat, mkfs.fat (scripts/packages.txt) and /dev/fuse");
    const QString image = path("stick.img");
    const QString stick = path("stick");
    QVERIFY(QDir().mkpath(stick));
    QFile file(image);
    // Extends the empty file to 8388608 bytes, since mkfs.fat formats the space it finds in the
    // image.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(8 * 1024 * 1024));
    file.close();
    QCOMPARE(quietly(mkfs, {image}), 0);
    // Having the tools does not mean that mounting is allowed, in a container for example, so a
    // failure here skips the test.
    if (quietly(fusefat, {"-o", "rw+", image, stick}) != 0)
        QSKIP("cannot mount through FUSE here");
    // Set up once the mount has succeeded and run on every way out, including a failed check. The
    // folder is thus unmounted before cleanup() deletes it; -z detaches it even while it is busy.
    const auto unmount = qScopeGuard([&] {
        QString fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
        if (fusermount.isEmpty())
            fusermount = QStandardPaths::findExecutable(QStringLiteral("fusermount"));
        quietly(fusermount, {"-u", "-z", stick});
    });
    const QString target = stick + QStringLiteral("/m.tvr");
    // The first save finds no file and so no mode to copy; the second and third replace one and
    // run into the refused fchmod.
    for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        QString error;
        QCOMPARE(KessaSafeFile::replace(target, bytes, &error), Result::Saved);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(contents(target), bytes);
    }
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList({"m.tvr"}));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_KessaSafeFile)
#include "tst_kessasafefile.moc"
