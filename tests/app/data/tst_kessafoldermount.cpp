#include "kessafoldermount.h"

#include "kessatest.h"
#include "temporarymount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

quint64 deviceOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_dev) : 0;
}

} // namespace

class tst_KessaFolderMount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingFolderTakesItsNearestParent();
    void sameByMountPoint_data();
    void sameByMountPoint();
    void mountsTellFoldersApart_data();
    void mountsTellFoldersApart();
    void identityFromTheSystem_data();
    void identityFromTheSystem();
    void anotherDriveAtTheSamePlace();
    void mountTableLines_data();
    void mountTableLines();
};

void tst_KessaFolderMount::missingFolderTakesItsNearestParent()
{
    QTemporaryDir dir;
    const KessaFolderMount here = KessaFolderMount::of(dir.path());
    QVERIFY(here.isKnown());
    QVERIFY(!here.point.isEmpty());
    QVERIFY(QFileInfo(dir.path()).canonicalFilePath().startsWith(here.point));
    const KessaFolderMount missing = KessaFolderMount::of(dir.filePath(QStringLiteral("gone/deeper")));
    QCOMPARE(missing.id, here.id);
    QCOMPARE(missing.point, here.point);
    QVERIFY(missing.isSame(here));
    QVERIFY(!KessaFolderMount().isSame(KessaFolderMount()));
    QVERIFY(!here.isSame(KessaFolderMount()));
}

void tst_KessaFolderMount::sameByMountPoint_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("root");
    QTest::addColumn<qint64>("nowId");
    QTest::addColumn<QString>("nowPoint");
    QTest::addColumn<QString>("nowRoot");
    QTest::addColumn<bool>("same");
    // No mount of these ids is at these made-up points: each recorded one is gone.
    const QString stick = QStringLiteral("/kessa-test-media/stick");
    QTest::newRow("one mount") << qint64(40) << stick << "/" << qint64(40) << stick << "/" << true;
    QTest::newRow("mounted again where it was") << qint64(40) << stick << "/" << qint64(52) << stick << "/" << true;
    QTest::newRow("a subfolder bound where it was") << qint64(40) << stick << "/" << qint64(52) << stick << "/sub"
                                                   << false;
    QTest::newRow("the mount point's own disk") << qint64(40) << stick << "/" << qint64(1) << "/" << "/" << false;
    QTest::newRow("an id given again elsewhere") << qint64(40) << stick << "/" << qint64(40)
                                                  << "/kessa-test-media" << "/" << false;
    QTest::newRow("no mount points: the ids") << qint64(40) << "" << "" << qint64(40) << "" << "" << true;
    QTest::newRow("no mount points, other ids") << qint64(40) << "" << "" << qint64(41) << "" << "" << false;
    QTest::newRow("unknown") << qint64(-1) << "" << "" << qint64(-1) << "" << "" << false;
}

void tst_KessaFolderMount::sameByMountPoint()
{
    QFETCH(qint64, id);
    QFETCH(QString, point);
    QFETCH(QString, root);
    QFETCH(qint64, nowId);
    QFETCH(QString, nowPoint);
    QFETCH(QString, nowRoot);
    QFETCH(bool, same);
    KessaFolderMount mount;
    mount.id = id;
    mount.point = point;
    mount.root = root;
    KessaFolderMount now;
    now.id = nowId;
    now.point = nowPoint;
    now.root = nowRoot;
    QCOMPARE(mount.isSame(now), same);
}

void tst_KessaFolderMount::mountsTellFoldersApart_data()
{
    QTest::addColumn<bool>("bind");
    QTest::newRow("tmpfs") << false;
    QTest::newRow("bind mount of the same file system") << true;
}

// A folder on a drive, the drive removed: the folder's path now leads to the
// mount point's folder on the disk below, another mount; the drive mounted
// again where it was is the same one.
void tst_KessaFolderMount::mountsTellFoldersApart()
{
    QFETCH(bool, bind);
    QTemporaryDir dir;
    const QString drive = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/drive");
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(drive) && QDir().mkpath(disk + QStringLiteral("/machine")));
    const KessaFolderMount below = KessaFolderMount::of(drive);
    auto mount = std::make_unique<TemporaryMount>(drive, bind ? disk : QString());
    if (!mount->isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount->error()));
    const QString folder = drive + QStringLiteral("/machine");
    QVERIFY(QDir().mkpath(folder));
    const KessaFolderMount opened = KessaFolderMount::of(folder);
    QVERIFY(opened.isKnown());
    QCOMPARE(opened.point, drive);
    QVERIFY(opened.id != below.id);
    QVERIFY(!opened.isSame(below));
    if (bind)
        QCOMPARE(deviceOf(folder), deviceOf(dir.path())); // what the device number cannot tell

    // Another mount over it at the same point, from the same source: not the one opened.
    {
        TemporaryMount over(drive, bind ? disk : QString());
        QVERIFY(over.isMounted());
        const KessaFolderMount stacked = KessaFolderMount::of(drive);
        QCOMPARE(stacked.point, drive);
        QVERIFY(stacked.id != opened.id);
        QVERIFY(!opened.isSame(stacked));
        QVERIFY(over.unmount());
    }
    QVERIFY(opened.isSame(KessaFolderMount::of(folder)));

    QVERIFY(mount->unmount());
    QVERIFY(!QFileInfo::exists(folder));
    const KessaFolderMount gone = KessaFolderMount::of(folder);
    QVERIFY(gone.isSame(below));
    QVERIFY(!opened.isSame(gone));

    mount = std::make_unique<TemporaryMount>(drive, bind ? disk : QString());
    QVERIFY(mount->isMounted());
    QVERIFY(opened.isSame(KessaFolderMount::of(folder)));
}

void tst_KessaFolderMount::identityFromTheSystem_data()
{
    QTest::addColumn<QString>("link");   // the by-uuid link's name, empty for none
    QTest::addColumn<QString>("leadsTo"); // "device": a node of the folder's device; "other": another's
    QTest::addColumn<QByteArray>("identity");
    QTest::newRow("a link to the drive's device") << "4A2B-11CD" << "device" << QByteArray("uuid:4A2B-11CD");
    QTest::newRow("a link to another device") << "0000-0001" << "other" << QByteArray();
    QTest::newRow("a link leading nowhere") << "0000-0002" << "nowhere" << QByteArray();
    // tmpfs derives f_fsid from its device number: no identity of its own.
    QTest::newRow("no links") << "" << "" << QByteArray();
}

// A tmpfs stands for a drive; a folder of links made here for udev's by-uuid one,
// leading to block device nodes made with the drive's device number or another.
void tst_KessaFolderMount::identityFromTheSystem()
{
    QFETCH(QString, link);
    QFETCH(QString, leadsTo);
    QFETCH(QByteArray, identity);
    QTemporaryDir dir;
    const QString drive = dir.filePath(QStringLiteral("drive"));
    const QString links = dir.filePath(QStringLiteral("by-uuid"));
    QVERIFY(QDir().mkpath(drive) && QDir().mkpath(links));
    TemporaryMount mount(drive);
    if (!mount.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") + mount.error()));
    const dev_t device = dev_t(deviceOf(drive));
    const QByteArray node = QFile::encodeName(dir.filePath(QStringLiteral("node")));
    if (leadsTo == QLatin1String("device") || leadsTo == QLatin1String("other")) {
        const dev_t number = leadsTo == QLatin1String("device") ? device : makedev(major(device), minor(device) + 1);
        QVERIFY2(::mknod(node.constData(), S_IFBLK | 0600, number) == 0, "root makes device nodes");
    }
    if (!link.isEmpty())
        QVERIFY(::symlink(node.constData(), QFile::encodeName(links + QLatin1Char('/') + link).constData()) == 0);
    QCOMPARE(KessaFolderMount::identityOf(drive, links), identity);
    QCOMPARE(KessaFolderMount::identityOf(dir.filePath(QStringLiteral("missing")), links), QByteArray());
}

// Two sticks of their own UUIDs, one after the other on the same loop device at
// the same mount point: the same device number, the same place and root, maybe
// the same mount id, but another drive. The first mounted again is the same.
void tst_KessaFolderMount::anotherDriveAtTheSamePlace()
{
    QTemporaryDir dir;
    const QString point = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/stick");
    QVERIFY(QDir().mkpath(point));
    TemporaryLoopImage first(dir.filePath(QStringLiteral("first.img")), QStringLiteral("7d2c1d1e-0f5a-4b39-9a53-0a1f3c5e7b01"));
    TemporaryLoopImage second(dir.filePath(QStringLiteral("second.img")), QStringLiteral("7d2c1d1e-0f5a-4b39-9a53-0a1f3c5e7b02"));
    if (!first.isMade() || !first.mount(point))
        QSKIP(qPrintable(QStringLiteral("no loop-mounted ext4 image here: ") + first.error()));
    const QString folder = point + QStringLiteral("/machine");
    QVERIFY(QDir().mkpath(folder));
    const KessaFolderMount opened = KessaFolderMount::of(folder);
    QVERIFY(opened.identity.startsWith("fsid:"));
    const quint64 device = deviceOf(folder);
    QVERIFY(first.unmount());

    QVERIFY2(second.mount(point, first.loopDevice()), qPrintable(second.error()));
    QVERIFY(QDir().mkpath(folder));
    const KessaFolderMount other = KessaFolderMount::of(folder);
    QCOMPARE(deviceOf(folder), device); // what the device number cannot tell
    QCOMPARE(other.point, opened.point);
    QCOMPARE(other.root, opened.root);
    QVERIFY(other.identity.startsWith("fsid:"));
    QVERIFY(other.identity != opened.identity);
    QVERIFY(!opened.isSame(other));
    QVERIFY(second.unmount());

    QVERIFY2(first.mount(point, second.loopDevice()), qPrintable(first.error()));
    QCOMPARE(KessaFolderMount::of(folder).identity, opened.identity);
    QVERIFY(opened.isSame(KessaFolderMount::of(folder)));
}

void tst_KessaFolderMount::mountTableLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("point");
    QTest::newRow("escaped blank and backslash") << QByteArray("36 22 98:0 / /mnt/a\\040b\\134c rw") << true
                                               << "/mnt/a b\\c";
    // Three octal digits and nothing else, as the kernel writes them.
    QTest::newRow("a sign is no octal digit") << QByteArray("36 22 98:0 / /mnt/a\\+12 rw") << true
                                              << "/mnt/a\\+12";
    QTest::newRow("above a byte") << QByteArray("36 22 98:0 / /mnt/a\\777 rw") << true << "/mnt/a\\777";
    QTest::newRow("an id with a sign is another") << QByteArray("+36 22 98:0 / /mnt/a rw") << false << QString();
}

// The mount table's text itself: each mount is its line's first field, digits alone.
void tst_KessaFolderMount::mountTableLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, found);
    QString root;
    QString point;
    QCOMPARE(KessaFolderMount::parseMountInfo("1 0 0:1 / / rw\n" + line + "\n", 36, &root, &point), found);
    if (found) {
        QCOMPARE(root, QStringLiteral("/"));
        QTEST(point, "point");
    }
}

KESSA_TEST_MAIN(tst_KessaFolderMount)
#include "tst_kessafoldermount.moc"
