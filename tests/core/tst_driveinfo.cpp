/*
 * Compares disk space figures, both from the static queries and from the signal that update sends,
 * with what QStorageInfo reports for a temporary folder's volume, and expects zeros where there is
 * no volume to read.
 */
#include "driveinfo.h"

#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

class tst_DriveInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spaceOfAnExistingVolume();
    void updateReportsTheStoredVolume();
    void missingMedium_data();
    void missingMedium();
};

void tst_DriveInfo::spaceOfAnExistingVolume()
{
    // Other programs write to the volume meanwhile: compare within a margin.
    const qint64 margin = 256 * 1024 * 1024;
    QTemporaryDir tmp;
    const QStorageInfo volume(tmp.path());
    const qint64 total = DriveInfo::totalDiskSpace(tmp.path());
    const qint64 free = DriveInfo::availableDiskSpace(tmp.path());
    QCOMPARE(total, volume.bytesTotal());
    QVERIFY(total > 0);
    // All free bytes, the reserve that quotas and root keep included.
    QVERIFY(qAbs(free - volume.bytesFree()) < margin);
    // bytesAvailable leaves out the reserved blocks, so the free figure may exceed it; only
    // falling short by the margin or more is an error.
    QVERIFY(free + margin > volume.bytesAvailable());
    QVERIFY(free <= total);
}

void tst_DriveInfo::updateReportsTheStoredVolume()
{
    QTemporaryDir tmp;
    DriveInfo info;
    QSignalSpy spy(&info, &DriveInfo::sigDriveInfo);
    info.setDriveVolume(tmp.path());
    info.update();
    QCOMPARE(spy.count(), 1);
    // The signal carries two numbers, with the total in second place; the first may equal but not
    // exceed it.
    QCOMPARE(spy.at(0).at(1).toLongLong(), QStorageInfo(tmp.path()).bytesTotal());
    QVERIFY(spy.at(0).at(0).toLongLong() <= spy.at(0).at(1).toLongLong());
}

void tst_DriveInfo::missingMedium_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("never set") << QString();
    QTest::newRow("path that does not exist") << QStringLiteral("/nonexistent-drive-kessa/medium");
}

void tst_DriveInfo::missingMedium()
{
    QFETCH(QString, path);
    DriveInfo info;
    QSignalSpy spy(&info, &DriveInfo::sigDriveInfo);
    // The null path of the first row skips setDriveVolume, so update runs on a fresh object and
    // must still send one signal.
    if (!path.isNull())
        info.setDriveVolume(path);
    info.update();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(0));
    QCOMPARE(spy.at(0).at(1).toLongLong(), qint64(0));
}

QTEST_GUILESS_MAIN(tst_DriveInfo)
#include "tst_driveinfo.moc"
