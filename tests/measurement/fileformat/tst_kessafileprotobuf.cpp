/*
 * Covers whole measurement files as records with a version: how the factory creates them or builds
 * them from a protobuf message, and how they survive a trip through the file writer and back.
 * Records are written into a fresh temporary folder per test and read again, once also through the
 * separate measurement reader. The remaining tests fix the failure side: the error texts, a writer
 * that stays failed, and an old file that outlives a broken save.
 */
#include "kessa14fileformat.pb.h"
#include "kessafile.h"
#include "kessafilefactory.h"
#include "kessafileprotobufreader.h"
#include "kessafileprotobufwriter.h"
#include "kessameasurementprotobufreader.h"
#include "filesizelimit.h"
#include "measurementdump.h"

#include "kessatest.h"

#include <QDir>
#include <QTemporaryDir>

class tst_KessaFileProtoBuf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void factory();
    void buildFromProtoBufKeepsVersion();
    void versionSurvives_data();
    void versionSurvives();
    void relativePathStaysRelative();
    void createPath_data();
    void createPath();
    void readFailures();
    void failedWriteKeepsFailing();
    void ioFailureKeepsOldFile();

private:
    // Valid for the current test only, as init() replaces the folder before the next one.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_KessaFileProtoBuf::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_KessaFileProtoBuf::factory()
{
    QCOMPARE(KessaFileFactory::currentFileVersion(), 1u);
    const QSharedPointer<KessaFile> file = KessaFileFactory::create();
    QVERIFY(file);
    QCOMPARE(file->version, 1u);
    QCOMPARE(dumpMeasurement(file->measurement), dumpMeasurement(KessaMeasurement()));
    // Compares addresses. The first record is still alive here, so a second one cannot happen to
    // reuse its memory.
    QVERIFY(file != KessaFileFactory::create());

    QCOMPARE(KessaFileFactory::fileExtension(), QStringLiteral("tvr"));
    // Taking both addresses requires that a reference to one lasting string is returned, not a
    // copy for each call.
    QCOMPARE(&KessaFileFactory::fileExtension(), &KessaFileFactory().fileExtension());
}

// The message has few of its fields set and would not parse from a file. It never goes through
// bytes, so the conversion has to cope with an incomplete message.
void tst_KessaFileProtoBuf::buildFromProtoBufKeepsVersion()
{
    Kessa14FileFormat::File message;
    message.set_version(42);
    message.mutable_measurement()->set_startoffset(-3);
    // A lone e9 is not valid UTF-8, so getting the letter back proves that text is decoded as
    // Latin-1.
    message.mutable_measurement()->set_remark("r\xe9");
    const QSharedPointer<KessaFile> file = KessaFileFactory::buildFromProtoBuf(message);
    QVERIFY(file);
    QCOMPARE(file->version, 42u);
    QCOMPARE(file->measurement.startOffset, -3);
    QCOMPARE(file->measurement.remark, QString::fromLatin1("r\xe9"));
}

void tst_KessaFileProtoBuf::versionSurvives_data()
{
    QTest::addColumn<unsigned int>("version");
    QTest::newRow("0") << 0u;
    QTest::newRow("5") << 5u;
    // All 32 bits set, which would come back as another number if the version passed through a
    // narrower type.
    QTest::newRow("largest") << 0xFFFFFFFFu;
}

// Both readers must agree on what the file writer produced. The remark shows that the content came
// along and not just the version.
void tst_KessaFileProtoBuf::versionSurvives()
{
    QFETCH(unsigned int, version);
    const QSharedPointer<KessaFile> written = KessaFileFactory::create();
    written->version = version;
    written->measurement.remark = "kept";
    KessaFileProtoBufWriter writer(path("v.tvr"));
    QVERIFY(writer.writeFile(written));

    const QSharedPointer<KessaFile> byFileReader = KessaFileProtoBufReader(path("v.tvr")).readFile();
    QVERIFY(byFileReader);
    QCOMPARE(byFileReader->version, version);
    QCOMPARE(byFileReader->measurement.remark, QStringLiteral("kept"));
    const QSharedPointer<KessaFile> byMeasurementReader =
        KessaMeasurementProtoBufReader(path("v.tvr")).readMeasurementFile();
    QVERIFY(byMeasurementReader);
    QCOMPARE(byMeasurementReader->version, version);
}

// The record must keep the path as it was given, not an absolute form of it.
void tst_KessaFileProtoBuf::relativePathStaysRelative()
{
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    KessaFileProtoBufWriter writer("set/m.tvr");
    // The folder "set" does not exist yet, so the write depends on this flag.
    writer.m_createPath = true;
    const bool written = writer.writeFile(*KessaFileFactory::create());
    const QSharedPointer<KessaFile> file = KessaFileProtoBufReader("set/m.tvr").readFile();
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // process inside a folder about to be deleted.
    QDir::setCurrent(old);
    QVERIFY(written);
    QVERIFY(file);
    QCOMPARE(file->measurement.fileName, QStringLiteral("m.tvr"));
    QCOMPARE(file->measurement.filePath, QStringLiteral("set/m.tvr"));
}

void tst_KessaFileProtoBuf::createPath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("createPath");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::newRow("existing folder") << "m.tvr" << true << true << QString();
    QTest::newRow("missing nested folders") << "a/b/m.tvr" << true << true << QString();
    QTest::newRow("missing folder, not created") << "a/m.tvr" << false << false
                                                 << "Opening file to write failed: the folder does not exist";
    // The test creates "blocker" as a plain file, so no folder of that name can be made.
    QTest::newRow("folder cannot be created") << "blocker/m.tvr" << true << false
                                              << "Opening file to write failed: a file is in the way of a folder";
}

void tst_KessaFileProtoBuf::createPath()
{
    QFETCH(QString, target);
    QFETCH(bool, createPath);
    QFile blocker(path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    KessaFileProtoBufWriter writer;
    writer.m_filepath = path(target);
    writer.m_createPath = createPath;
    const bool ok = writer.writeFile(KessaFileFactory::create());
    QTEST(ok, "ok");
    // The file must exist exactly when success was reported, so a refused write may not leave one
    // behind.
    QCOMPARE(QFileInfo(path(target)).isFile(), ok);
    QTEST(writer.getLastError(), "error");
}

// Two different failures: a missing file cannot be opened, while an empty one opens but lacks the
// required fields.
void tst_KessaFileProtoBuf::readFailures()
{
    KessaFileProtoBufReader missing(path("missing.tvr"));
    QVERIFY(!missing.readFile());
    QCOMPARE(missing.getLastError(), QStringLiteral("Opening file failed"));

    QFile empty(path("empty.tvr"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    KessaFileProtoBufReader reader(path("empty.tvr"));
    QVERIFY(!reader.readFile());
    QCOMPARE(reader.getLastError(), QStringLiteral("Parsing protobuf data failed"));
}

// The first failure sticks to the writer. Even with a usable path the second call fails and still
// reports the first error, so a new attempt needs a new writer.
void tst_KessaFileProtoBuf::failedWriteKeepsFailing()
{
    KessaFileProtoBufWriter writer(path("missing/m.tvr"));
    QVERIFY(!writer.writeFile(KessaFileFactory::create()));
    writer.m_filepath = path("m.tvr");
    QVERIFY(!writer.writeFile(KessaFileFactory::create()));
    QCOMPARE(writer.getLastError(), QStringLiteral("Opening file to write failed: the folder does not exist"));
}

void tst_KessaFileProtoBuf::ioFailureKeepsOldFile()
{
    // Puts a good file in place first; this is the one that has to survive.
    QVERIFY(KessaFileProtoBufWriter(path("keep.tvr")).writeFile(KessaFileFactory::create()));
    const QSharedPointer<KessaFile> big = KessaFileFactory::create();
    // Each sample takes at least one byte, so the file needs over 50000 bytes, far more than the
    // 8192 given below.
    for (unsigned int i = 0; i < 50000; ++i)
        big->measurement.getShapeData()->data << i;
    // The callback returns 0 only for a write that failed with the expected text, 1 for a write
    // that succeeded and 2 for another error. An empty result string means that the test passed.
    const QString failure = failedWriteKeepsFile(path("keep.tvr"), 8192, [&] {
        KessaFileProtoBufWriter writer(path("keep.tvr"));
        if (writer.writeFile(big))
            return 1;
        return writer.getLastError() == QLatin1String("Writing file failed: the file is too large for the drive") ? 0 : 2;
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

KESSA_TEST_MAIN(tst_KessaFileProtoBuf)
#include "tst_kessafileprotobuf.moc"
