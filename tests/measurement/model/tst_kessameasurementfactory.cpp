/*
 * Checks how a measurement is built from a protobuf message and how observed measurements wrap an
 * existing one. The observed objects copy plain values but share the data blocks with their
 * source, and notifyUpdate passes an event number on to listeners as a signal.
 */
#include "kessa14fileformat.pb.h"
#include "kessameasurementfactory.h"
#include "kessameasurementfrompb.h"
#include "kessaobservedmeasurement.h"

#include "kessatest.h"

#include <QSignalSpy>

class tst_KessaMeasurementFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildFromProtoBuf();
    void observedMeasurementsShareData();
    void notifyUpdate_data();
    void notifyUpdate();
};

void tst_KessaMeasurementFactory::buildFromProtoBuf()
{
    Kessa14FileFormat::Measurement message;
    message.set_startoffset(5);
    message.mutable_rawdata()->add_data(17);
    message.mutable_info()->mutable_sensorcalibrationdata()->set_ax(0.7);
    const QSharedPointer<KessaMeasurement> m = KessaMeasurementFactory::buildFromProtoBuf(message);
    QVERIFY(m);
    QVERIFY(dynamic_cast<KessaMeasurementFromPB *>(m.data()));
    QCOMPARE(m->startOffset, 5);
    QCOMPARE(m->getRawData()->data, QVector<unsigned int>({17}));
    QVERIFY(m->hasGeneralInfo);
    double ax = 0.0, b = 0.0;
    // The message sets ax alone. The missing b arrives as 0.0 and replaces the -0.336 that a
    // default measurement starts with.
    m->getSensorUtils()->getCalibrationData(ax, b);
    QCOMPARE(ax, 0.7);
    QCOMPARE(b, 0.0);
}

void tst_KessaMeasurementFactory::observedMeasurementsShareData()
{
    KessaMeasurement source;
    source.remark = "r";
    KessaObservedMeasurement first(source);
    KessaObservedMeasurement second(source);
    // A sample appended through one wrapper must reach the other wrapper and the source, since all
    // three point to one block.
    first.getRawData()->data << 42;
    QCOMPARE(second.getRawData()->data, QVector<unsigned int>({42}));
    QCOMPARE(source.getRawData()->data, QVector<unsigned int>({42}));
    QCOMPARE(second.remark, QStringLiteral("r"));
    QVERIFY(!first.parent());

    const KessaObservedMeasurement empty;
    QVERIFY(empty.getRawData() && empty.getRawData()->data.isEmpty());
}

void tst_KessaMeasurementFactory::notifyUpdate_data()
{
    QTest::addColumn<int>("eventType");
    QTest::newRow("negative") << -3;
    QTest::newRow("zero") << 0;
    QTest::newRow("large") << 123456;
}

void tst_KessaMeasurementFactory::notifyUpdate()
{
    QFETCH(int, eventType);
    KessaObservedMeasurement observed;
    // The spy has to be connected before the first notifyUpdate, as it records just what is
    // emitted afterwards.
    QSignalSpy spy(&observed, &KessaObservedMeasurement::onDataChangedEvent);
    observed.notifyUpdate(eventType);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), eventType);
    // Repeating the same number must emit again: the signal reports an event, not a changed value.
    observed.notifyUpdate(eventType);
    QCOMPARE(spy.count(), 2);
}

KESSA_TEST_MAIN(tst_KessaMeasurementFactory)
#include "tst_kessameasurementfactory.moc"
