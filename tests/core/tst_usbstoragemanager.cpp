/*
 * Feeds USBStorageManager attach (true) and removal (false) reports and counts its signals with
 * QSignalSpy. A removal is announced through sigUnmount only if an attach came before it, while
 * explicit calls announce regardless of that.
 */
#include "usbstoragemanager.h"

#include <QSignalSpy>
#include <QtTest>

using Detections = QList<bool>;
Q_DECLARE_METATYPE(Detections)

class tst_USBStorageManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detections_data();
    void detections();
    void unmountAndRemountAlwaysAnnounce();
};

void tst_USBStorageManager::detections_data()
{
    QTest::addColumn<Detections>("detections");
    QTest::addColumn<int>("unmounts");
    QTest::newRow("removal without attach") << Detections{false} << 0;
    // The manager remembers that a device is attached, not how many, so two attach reports still
    // lead to one announcement.
    QTest::newRow("attach twice, remove") << Detections{true, true, false} << 1;
    QTest::newRow("remove twice") << Detections{true, false, false} << 1;
    QTest::newRow("two devices in turn") << Detections{true, false, true, false} << 2;
    QTest::newRow("attach only") << Detections{true} << 0;
}

void tst_USBStorageManager::detections()
{
    QFETCH(Detections, detections);
    QFETCH(int, unmounts);
    USBStorageManager manager;
    QSignalSpy unmountSpy(&manager, &USBStorageManager::sigUnmount);
    QSignalSpy mountSpy(&manager, &USBStorageManager::sigMount);
    for (bool attached : qAsConst(detections))
        manager.slotUSBdetected(attached);
    QCOMPARE(unmountSpy.count(), unmounts);
    // Reports alone never lead to sigMount in these sequences, not even an attach.
    QCOMPARE(mountSpy.count(), 0);
}

void tst_USBStorageManager::unmountAndRemountAlwaysAnnounce()
{
    USBStorageManager manager;
    QSignalSpy spy(&manager, &USBStorageManager::sigUnmount);
    // The three calls return false, and the two signals counted belong to unmount() and remount();
    // mount() adds none.
    QVERIFY(!manager.mount());
    QVERIFY(!manager.unmount());
    QVERIFY(!manager.remount());
    QCOMPARE(spy.count(), 2);
    // unmount() leaves the flag alone: a device attached before is still announced once.
    manager.slotUSBdetected(true);
    manager.unmount();
    manager.slotUSBdetected(false);
    // The 2 from above, 1 for unmount() and 1 for the removal make 4.
    QCOMPARE(spy.count(), 4);
}

QTEST_GUILESS_MAIN(tst_USBStorageManager)
#include "tst_usbstoragemanager.moc"
