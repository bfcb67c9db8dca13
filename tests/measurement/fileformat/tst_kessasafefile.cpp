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
    QMutex mutex;
    QStringList folders;
    std::atomic<bool> refuse{false};
};

FolderSyncs &folderSyncs()
{
    static FolderSyncs s_syncs;
    return s_syncs;
}

} // namespace

// Stands in for the C library's fsync in the whole process, the library under test
// included: exported, as the test programs hide their symbols otherwise.
extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char name[PATH_MAX];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(link.constData(), name, sizeof(name));
        FolderSyncs &syncs = folderSyncs();
        {
            QMutexLocker lock(&syncs.mutex);
            syncs.folders.append(QFile::decodeName(QByteArray(name, n > 0 ? int(n) : 0)));
        }
        if (syncs.refuse) {
            errno = EINVAL;
            return -1;
        }
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

using Result = KessaSafeFile::Result;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The longest name the usual file systems take.
QString longestName()
{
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
    void syncsFolderAfterRename_data();
    void syncsFolderAfterRename();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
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
    m_dir.reset();
}

// A temporary name of the target's name plus six characters was too long here:
// the first save worked, every later one failed.
void tst_KessaSafeFile::longestNameSavesAgain()
{
    QCOMPARE(QFile::encodeName(longestName()).size(), 255);
    const QString target = path(longestName());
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
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QCOMPARE(KessaSafeFile::replace(target, "new"), Result::Saved);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
}

void tst_KessaSafeFile::newFileTakesUmask()
{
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
    QVERIFY(QFile::setPermissions(path("read-only.tvr"), QFileDevice::ReadOwner));

    QString error;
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
    QCOMPARE(KessaSafeFile::replace(path("link.tvr"), "new"), Result::Saved);
    QVERIFY(QFileInfo(path("link.tvr")).isSymLink());
    QCOMPARE(contents(path("data/m.tvr")), QByteArray("new"));
    QCOMPARE(QDir(path("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({ "m.tvr" }));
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
    syncs.folders.clear();
    syncs.refuse = refuse;
    QString error;
    const Result result = KessaSafeFile::replace(target, "new", &error);
    syncs.refuse = false;
    QCOMPARE(result, Result::Saved);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(syncs.folders, QStringList(QFileInfo(path("data")).canonicalFilePath()));
    QCOMPARE(QDir(path("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({ "m.tvr" }));
}

QTEST_GUILESS_MAIN(tst_KessaSafeFile)
#include "tst_kessasafefile.moc"
