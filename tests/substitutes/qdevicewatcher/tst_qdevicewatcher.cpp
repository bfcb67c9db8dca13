/*
 * Tests the comparison of two volume lists on its own, then the watcher that reports mounts by
 * signals. The table in diff_data() feeds diff(), which passes a list from before and one from
 * after to qDeviceWatcherDiff() and expects root paths in three groups: added, changed and
 * removed. The watcher test needs a mount table that stays still, so initTestCase() shuts other
 * mounts out first.
 */
#include "qdevicewatcher.h"
#include "qdevicewatcherdiff.h"

#include "temporarymount.h"

#include <QSignalSpy>
#include <QtTest>

using Volumes = QList<QDeviceWatcherVolume>;

class tst_QDeviceWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void diff_data();
    void diff();
    void startsWithoutSignals();
};

namespace {
// The braces fill the volume by position: root path, device, label.
QDeviceWatcherVolume volume(const char *root, const char *device, const char *label = "")
{
    return QDeviceWatcherVolume{QString::fromLatin1(root), QByteArray(device), QString::fromLatin1(label)};
}
} // namespace

void tst_QDeviceWatcher::diff_data()
{
    QTest::addColumn<Volumes>("before");
    QTest::addColumn<Volumes>("after");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("removed");

    const QDeviceWatcherVolume root = volume("/", "/dev/sda1");
    const QDeviceWatcherVolume box = volume("/media/u/BOX", "/dev/sdb1", "KESSA14");
    const QStringList none;

    QTest::newRow("both empty") << Volumes() << Volumes() << none << none << none;
    QTest::newRow("unchanged") << Volumes{root, box} << Volumes{root, box} << none << none << none;
    // Volumes are matched by root path, not by their place in the list.
    QTest::newRow("unchanged, other order") << Volumes{root, box} << Volumes{box, root} << none << none << none;
    QTest::newRow("added") << Volumes{root} << Volumes{root, box} << QStringList{box.rootPath} << none << none;
    QTest::newRow("removed") << Volumes{root, box} << Volumes{root} << none << none << QStringList{box.rootPath};
    QTest::newRow("label changed") << Volumes{root, box} << Volumes{root, volume("/media/u/BOX", "/dev/sdb1", "OTHER")}
                                   << none << QStringList{box.rootPath} << none;
    QTest::newRow("device changed") << Volumes{box} << Volumes{volume("/media/u/BOX", "/dev/sdc1", "KESSA14")}
                                    << none << QStringList{box.rootPath} << none;
    // "/" gains the label "sys" and counts as changed, BOX stays as it is, "/mnt/old" goes, and
    // two volumes arrive. The added paths are expected in the order of the second list.
    QTest::newRow("one of each")
        << Volumes{root, box, volume("/mnt/old", "/dev/sdd1")}
        << Volumes{volume("/", "/dev/sda1", "sys"), box, volume("/mnt/new", "/dev/sde1"), volume("/mnt/new2", "/dev/sde2")}
        << QStringList{"/mnt/new", "/mnt/new2"} << QStringList{"/"} << QStringList{"/mnt/old"};
}

void tst_QDeviceWatcher::diff()
{
    QFETCH(Volumes, before);
    QFETCH(Volumes, after);

    const QDeviceWatcherChanges changes = qDeviceWatcherDiff(before, after);
    // QTEST compares with the named column of the current row, and the order within the lists
    // counts.
    QTEST(changes.added, "added");
    QTEST(changes.changed, "changed");
    QTEST(changes.removed, "removed");
}

// The mounts of the tests running beside this one stay out of the table it watches.
void tst_QDeviceWatcher::initTestCase()
{
    // Qt Test runs this once, ahead of the other tests, so it is in force before a watcher starts.
    keepOtherMountsOut();
}

// The volumes present at start are known, not new.
void tst_QDeviceWatcher::startsWithoutSignals()
{
    QDeviceWatcher watcher;
    // The spies are attached before start(), so even a signal sent during that call is counted.
    QSignalSpy added(&watcher, &QDeviceWatcher::deviceAdded);
    QSignalSpy removed(&watcher, &QDeviceWatcher::deviceRemoved);
    QVERIFY(watcher.start());
    // A second start on a running watcher must succeed too, and must not announce the known
    // volumes.
    QVERIFY(watcher.start());
    // Keeps the event loop running for 200 ms, so that signals delivered late are counted as well.
    QTest::qWait(200);
    QCOMPARE(added.count(), 0);
    QCOMPARE(removed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_QDeviceWatcher)
#include "tst_qdevicewatcher.moc"
