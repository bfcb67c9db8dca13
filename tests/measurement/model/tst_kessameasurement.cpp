/*
 * Checks with Qt Test what a fresh measurement holds, what copies share and which members decide
 * equality. The data blocks (raw, bar, VTIR, error, sensor utils) are reached through pointers
 * that copies share, while plain members such as the remark are copied. Qt Test calls a slot once
 * per row of its _data partner. Several rows carry just a change number, which a switch in the
 * test turns into the altered members, so the numbers in both places must stay in step.
 */
#include "kessafile.h"
#include "kessameasurement.h"

#include "kessatest.h"

#include <cmath>

// QTest::addColumn keeps row values as QVariants, so a type used as a column must be known to the
// meta-type system.
Q_DECLARE_METATYPE(KessaInfoItem)

class tst_KessaMeasurement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultMeasurementIsEmpty();
    void copiesShareDataAndCopyValues();
    void setDiameter_data();
    void setDiameter();
    void setFilterEnabledSetsFlag();
    void infoItemEquality_data();
    void infoItemEquality();
    void barSampleEquality_data();
    void barSampleEquality();
    void commutatorDetailsEquality_data();
    void commutatorDetailsEquality();
    void machineDetailsEquality_data();
    void machineDetailsEquality();
    void measurementEquality_data();
    void measurementEquality();
    void defaultFileHasVersionZero();
};

void tst_KessaMeasurement::defaultMeasurementIsEmpty()
{
    const KessaMeasurement m;
    QVERIFY(m.getRawData() && m.getShapeData() && m.getBarData() && m.getTriggerData()
            && m.getErrorData() && m.getSensorUtils() && m.getVtirData());
    // Two calls must give the same object: a getter that built a fresh block per call would lose
    // what callers write into it.
    QCOMPARE(m.getBarData().data(), m.getBarData().data());
    QCOMPARE(m.getSensorUtils().data(), m.sensorUtils.data());
    QVERIFY(m.getRawData()->data.isEmpty());
    QVERIFY(m.getBarData()->data.isEmpty());
    double ax = 0.0, b = 0.0;
    m.getSensorUtils()->getCalibrationData(ax, b);
    QCOMPARE(ax, 0.495);
    QCOMPARE(b, -0.336);
    // The general info holds calibration numbers of its own, starting at 1.0 and 0.0, apart from
    // the 0.495 and -0.336 in the sensor utils.
    QCOMPARE(m.generalInfo.sensorCalibrationData.ax, 1.0);
    QCOMPARE(m.generalInfo.sensorCalibrationData.b, 0.0);
    QVERIFY(!m.hasGeneralInfo && !m.hasCommutatorDetails && !m.hasSlipRingDetails
            && !m.hasMaxSpeed && !m.machineDetails.hasDiameter);
    QVERIFY(m.date.isNull());
    // The segment is the roller circumference divided by 26: 3.1416 * 8.02 / 26 is about 0.969.
    QCOMPARE(KessaMeasurement::s_segmentSize, M_PI * 8.02 / 26);
    QCOMPARE(KessaMeasurement::s_rollerDiameter, 8.02);
}

void tst_KessaMeasurement::copiesShareDataAndCopyValues()
{
    KessaMeasurement source;
    source.getBarData()->data << KessaBarSample() << KessaBarSample();
    source.remark = QStringLiteral("before");

    KessaMeasurement copy(source);
    // The bar list belongs to the block both objects point to, so removing one of two bars through
    // the copy leaves one in the source.
    copy.getBarData()->data.removeFirst();
    copy.remark = QStringLiteral("after");
    copy.getSensorUtils()->setCalibrationData(2.0, 3.0);

    QCOMPARE(source.getBarData()->data.size(), 1);
    QCOMPARE(source.remark, QStringLiteral("before"));
    double ax = 0.0, b = 0.0;
    source.getSensorUtils()->getCalibrationData(ax, b);
    QCOMPARE(ax, 2.0);

    KessaMeasurement assigned;
    assigned = source;
    QCOMPARE(assigned.getRawData().data(), source.getRawData().data());
}

void tst_KessaMeasurement::setDiameter_data()
{
    // A row gives two successive calls and the state after the second. A refused value clears the
    // flag but leaves the earlier 250.0 in place, so hasDiameter has to be checked before the
    // number is relied on.
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("hasDiameter");
    QTest::addColumn<double>("diameter");
    QTest::newRow("negative keeps old value") << 250.0 << -1.0 << false << 250.0;
    // NaN compares false with any number, so a check for negative values alone would let it
    // through.
    QTest::newRow("NaN keeps old value") << 250.0 << std::nan("") << false << 250.0;
    QTest::newRow("zero is a diameter") << 250.0 << 0.0 << true << 0.0;
    QTest::newRow("positive replaces") << 250.0 << 12.5 << true << 12.5;
}

void tst_KessaMeasurement::setDiameter()
{
    QFETCH(double, first);
    QFETCH(double, second);
    KessaMachineDetails details;
    details.setDiameter(first);
    details.setDiameter(second);
    QTEST(details.hasDiameter, "hasDiameter");
    QTEST(details.getDiameter(), "diameter");
}

void tst_KessaMeasurement::setFilterEnabledSetsFlag()
{
    KessaMachineDetails details;
    details.setFilterEnabled(0);
    QVERIFY(details.hasFilterEnabled);
    QCOMPARE(details.filterEnabled, 0u);
}

void tst_KessaMeasurement::infoItemEquality_data()
{
    QTest::addColumn<KessaInfoItem>("other");
    QTest::addColumn<bool>("equal");
    KessaInfoItem item;
    QTest::newRow("same") << item << true;
    item.samplePosition = 5;
    QTest::newRow("stale sample position") << item << false;
    // Start again from a default item, so that the next row differs in one member and cannot pass
    // because of an earlier change.
    item = KessaInfoItem();
    item.hasSampleLength = true;
    QTest::newRow("sample length flag") << item << false;
    item = KessaInfoItem();
    item.reserved = 1;
    QTest::newRow("reserved integer") << item << false;
    item = KessaInfoItem();
    item.type = KessaInfoItem::TYPE_VTIR;
    QTest::newRow("type") << item << false;
}

void tst_KessaMeasurement::infoItemEquality()
{
    QFETCH(KessaInfoItem, other);
    QTEST(KessaInfoItem() == other, "equal");
}

void tst_KessaMeasurement::barSampleEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("value") << 0;
    QTest::newRow("position") << 1;
    QTest::newRow("speed") << 2;
    QTest::newRow("virtual") << 3;
    QTest::newRow("gap depth flag") << 4;
    QTest::newRow("gap depth under a clear flag") << 5;
    QTest::newRow("width") << 6;
    QTest::newRow("gap width") << 7;
}

// A bar that differs in any one member is another bar.
void tst_KessaMeasurement::barSampleEquality()
{
    QFETCH(int, change);
    KessaBarSample a;
    // Without this baseline, a comparison that calls all bars different would pass each row.
    QVERIFY(a == KessaBarSample());
    KessaBarSample b;
    switch (change) {
    case 0: b.value = 1; break;
    case 1: b.position = 1; break;
    case 2: b.speed = 1; break;
    case 3: b.isVirtual = true; break;
    case 4: b.hasGapDepth = true; break;
    // The flag stays clear, yet the depth still counts: bars are not equal just because both lack
    // a marked gap depth.
    case 5: b.gapDepth = -1; break;
    case 6: b.width = 1; break;
    case 7: b.gapWidth = 1; break;
    }
    QVERIFY(a != b);
}

void tst_KessaMeasurement::commutatorDetailsEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("measured bar count") << 0 << false;
    QTest::newRow("measured bar width") << 1 << false;
    QTest::newRow("filtered TIR flag") << 2 << false;
    QTest::newRow("VTIR settings") << 3 << true;
}

void tst_KessaMeasurement::commutatorDetailsEquality()
{
    QFETCH(int, change);
    KessaCommutatorDetails b;
    switch (change) {
    case 0: b.measuredNrBars = 24; break;
    case 1: b.measuredBarWidth = 0.5; break;
    case 2: b.hasFilteredTir = true; break;
    case 3: b.vtirEnabled = true; b.vtirSpan = 3; break;
    }
    QTEST(KessaCommutatorDetails() == b, "equal");
}

void tst_KessaMeasurement::machineDetailsEquality_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("exact") << 100.0 << 100.0 << true;
    // A relative difference of 5e-13 is accepted and one of 5e-12 refused, so the limit lies
    // between them.
    QTest::newRow("within relative tolerance") << 100.0 << 100.0 * (1 + 5e-13) << true;
    QTest::newRow("outside relative tolerance") << 100.0 << 100.0 * (1 + 5e-12) << false;
    // Near zero a relative limit fails: 1e-13 and -1e-13 differ by twice their size. These rows
    // call for an absolute limit, which accepts 1e-12 and refuses 1e-11.
    QTest::newRow("both tiny") << 1e-13 << -1e-13 << true;
    QTest::newRow("tiny against zero") << 0.0 << 1e-12 << true;
    QTest::newRow("small against zero") << 0.0 << 1e-11 << false;
}

void tst_KessaMeasurement::machineDetailsEquality()
{
    QFETCH(double, a);
    QFETCH(double, b);
    KessaMachineDetails left, right;
    left.setDiameter(a);
    // Written to the fields directly, because setDiameter would also raise the flag, and the two
    // sides must differ in it.
    right.measuredDiameter = b;
    right.diameter = b;
    left.measuredDiameter = a;
    // The nominal diameter's flag does not take part.
    QVERIFY(left.hasDiameter != right.hasDiameter);
    QTEST(left == right, "equal");

    right = left;
    right.filterEnabled = 7;
    QVERIFY(right == left); // words compare only when both are present
    // The setter stores the same 7 but raises the flag on this side, and that difference counts.
    right.setFilterEnabled(7);
    QVERIFY(right != left);
}

void tst_KessaMeasurement::measurementEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("file name") << 0 << true;
    QTest::newRow("presence flags") << 1 << true;
    QTest::newRow("general calibration") << 2 << true;
    QTest::newRow("vtir values") << 3 << false;
    QTest::newRow("sensor calibration") << 4 << false;
    QTest::newRow("error item") << 5 << false;
    QTest::newRow("roller diameter") << 6 << false;
    QTest::newRow("vtir span") << 7 << true;
    QTest::newRow("remark") << 8 << false;
    QTest::newRow("max speed") << 9 << false;
}

void tst_KessaMeasurement::measurementEquality()
{
    QFETCH(int, change);
    KessaMeasurement a, b;
    // Both sides fill a block of their own with the same values, so the rows expected to be equal
    // also show that blocks are compared by content, not by address.
    a.getVtirData()->data << 1 << 2;
    b.getVtirData()->data << 1 << 2;
    switch (change) {
    case 0: b.fileName = "x.tvr"; b.filePath = "/x.tvr"; break;
    case 1:
        b.hasGeneralInfo = b.hasCommutatorDetails = b.hasSlipRingDetails = b.hasMaxSpeed = true;
        b.generalInfo.hasBoxSwVersion = b.generalInfo.hasSensorRollerDiameter = true;
        break;
    case 2:
        b.generalInfo.sensorCalibrationData.ax = 4.0;
        b.generalInfo.hasSensorCalibrationData = true;
        break;
    case 3: b.getVtirData()->data << 3; break;
    case 4: b.getSensorUtils()->setCalibrationData(0.5, -0.336); break;
    case 5: b.getErrorData()->data << KessaInfoItem(); break;
    case 6: b.generalInfo.sensorRollerDiameter = 8.02; break;
    case 7: b.commutatorDetails.vtirSpan = 3; b.commutatorDetails.vtirEnabled = true; break;
    case 8: b.remark = "r"; break;
    case 9: b.maxSpeed = 1; break;
    }
    QTEST(a == b, "equal");
}

void tst_KessaMeasurement::defaultFileHasVersionZero()
{
    const KessaFile file;
    QCOMPARE(file.version, 0u);
    QVERIFY(file.measurement == KessaMeasurement());
}

// A class with Q_OBJECT in a .cpp needs its moc output included after the class definition, or the
// meta-object code is missing at link time.
KESSA_TEST_MAIN(tst_KessaMeasurement)
#include "tst_kessameasurement.moc"
