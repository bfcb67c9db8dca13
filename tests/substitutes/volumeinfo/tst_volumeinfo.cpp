/*
 * Checks the list of mounted volumes, their labels and the mounted test, against both a list set
 * by the test and the real system. While a test list is set it answers alone, on all threads;
 * clearing it brings the system's volumes back. Cases that need the system therefore run without
 * the list or clear it first. Decoding of escaped labels is checked separately from literal
 * strings.
 */
#include "volumeinfo.h"

#include "temporarymount.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class tst_VolumeInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each test function, failed ones included, so a list left set by an
    // early return cannot reach the next case.
    void cleanup() { VolumeInfo::clearTestVolumes(); }
    void overrideAnswersBoth();
    void overrideIsSeenOnOtherThreads();
    void systemVolumesMatchStorageInfo();
    void mountedOnlyWhileTheVolumeIsThere();
    void decodeLabel_data();
    void decodeLabel();
};

void tst_VolumeInfo::overrideAnswersBoth()
{
    VolumeInfo::setTestVolumes({{QStringLiteral("/a"), QStringLiteral("KES one")},
                                {QStringLiteral("/b"), QString()}});
    QCOMPARE(VolumeInfo::drives(), QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    QCOMPARE(VolumeInfo::label(QStringLiteral("/a")), QStringLiteral("KES one"));
    QVERIFY(VolumeInfo::label(QStringLiteral("/b")).isEmpty());
    // A root outside the list is unknown while the override is set, even "/".
    QVERIFY(VolumeInfo::label(QStringLiteral("/")).isEmpty());

    VolumeInfo::clearTestVolumes();
    QVERIFY(!VolumeInfo::drives().contains(QStringLiteral("/a")));
}

void tst_VolumeInfo::overrideIsSeenOnOtherThreads()
{
    VolumeInfo::setTestVolumes({{QStringLiteral("/box"), QStringLiteral("KES")}});
    QStringList seen;
    QScopedPointer<QThread> thread(QThread::create([&seen] { seen = VolumeInfo::drives(); }));
    thread->start();
    // Waiting for the thread to finish also makes it safe to read seen here without a lock.
    QVERIFY(thread->wait(10000));
    QCOMPARE(seen, QStringList(QStringLiteral("/box")));
}

void tst_VolumeInfo::systemVolumesMatchStorageInfo()
{
    QStringList expected;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // The same filter and order are expected of drives(), so a volume that is not ready must
        // not be listed.
        if (volume.isValid() && volume.isReady())
            expected.append(volume.rootPath());
    }
    QCOMPARE(VolumeInfo::drives(), expected);
    QVERIFY(VolumeInfo::drives().contains(QStringLiteral("/")));
    QCOMPARE(VolumeInfo::label(QStringLiteral("/")), QStorageInfo(QStringLiteral("/")).name());
}

// The folder a volume was mounted on stays behind as a plain folder.
void tst_VolumeInfo::mountedOnlyWhileTheVolumeIsThere()
{
    QVERIFY(VolumeInfo::isMounted(QStringLiteral("/")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An existing folder is not enough: this one merely lies on some volume and is not the root of
    // one.
    QVERIFY(!VolumeInfo::isMounted(dir.path()));
    QVERIFY(!VolumeInfo::isMounted(QString()));

    // Nothing is really mounted here; the list alone decides, so even "/" counts as not mounted.
    VolumeInfo::setTestVolumes({{dir.path(), QStringLiteral("KES")}});
    QVERIFY(VolumeInfo::isMounted(dir.path()));
    QVERIFY(!VolumeInfo::isMounted(QStringLiteral("/")));
    VolumeInfo::clearTestVolumes();

    TemporaryMount mount(dir.path());
    // Mounting may not be possible where the test runs. The checks above have run by then, so only
    // the rest is skipped.
    if (!mount.isMounted())
        QSKIP(qPrintable("cannot mount here: " + mount.error()));
    QVERIFY(VolumeInfo::isMounted(dir.path()));
    QVERIFY(VolumeInfo::drives().contains(dir.path()));
    QVERIFY2(mount.unmount(), qPrintable(mount.error()));
    QVERIFY(!VolumeInfo::isMounted(dir.path()));
}

void tst_VolumeInfo::decodeLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "KES" << "KES";
    QTest::newRow("escaped blank") << "KES\\x20Box" << "KES Box";
    QTest::newRow("already decoded blank") << "KES Box" << "KES Box";
    // Each escape stands for one byte, not one character: c3 and a4 have to be joined before UTF-8
    // decoding turns them into a single letter.
    QTest::newRow("escaped UTF-8") << "K\\xc3\\xa4s" << QString::fromUtf8("K\xc3\xa4s");
    QTest::newRow("escape at the end") << "KES\\x20" << "KES ";
    // An escape needs two hex digits. The row after this one passes explicit lengths, 8 bytes in
    // and 5 out, because its text holds a zero byte that would otherwise end it.
    QTest::newRow("incomplete escape stays") << "KES\\x2" << "KES\\x2";
    // Qt's decoder of a byte array stops at its first zero byte.
    QTest::newRow("zero byte before an escape")
        << QString::fromUtf8("A\0B\\x20C", 8) << QString::fromUtf8("A\0B C", 5);
}

void tst_VolumeInfo::decodeLabel()
{
    QFETCH(QString, name);
    QTEST(VolumeInfo::decodeLabel(name), "label");
}

QTEST_GUILESS_MAIN(tst_VolumeInfo)
#include "tst_volumeinfo.moc"
