#include "kessafile.h"
#include "kessameasurement.h"
#include "kessameasurementprotobufreader.h"
#include "kessameasurementprotobufwriter.h"
#include "kessasafefile.h"
#include "unprivilegedrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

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

QTEST_GUILESS_MAIN(tst_KessaSafeFile)
#include "tst_kessasafefile.moc"
