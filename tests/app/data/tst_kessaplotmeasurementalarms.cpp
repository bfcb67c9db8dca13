/*
 * Checks how stored error items are turned into alarm ranges: bar positions as the view shows
 * them, the height difference between the end bars, and texts in the current unit. Each test fills
 * a measurement with bars and items, wraps it through a helper and reads the result from
 * getAlarmRanges. Positions follow rotation and flipping, while the difference belongs to the
 * stored bars. Several cases store items that do not fit the bars, for which a defined result is
 * expected.
 */
#include <QtTest>

#include <kessaerrordata.h>
#include <kessalocaleunits.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementalarms.h"
#include "kessaplotmeasurementdata.h"
#include "measurementfixture.h"

// Needed so that an item can be a column of a test table and be fetched from it.
Q_DECLARE_METATYPE(KessaInfoItem)

class tst_KessaPlotMeasurementAlarms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rotatedCommutatorKeepsStoredDifference();
    void flippedRangeMayRunBackwards();
    void slipRingDividesByFour();
    void zeroLengthRangeIsItsPosition_data();
    void zeroLengthRangeIsItsPosition();
    void valueTextFollowsSystem();
    void vtir();
    void guardedLookups_data();
    void guardedLookups();
    void allAlarmsInOrder();

private:
    static QSharedPointer<KessaPlotMeasurement> plotted(const KessaMeasurement &measurement);
    static KessaInfoItem item(unsigned position, unsigned length, int value = 0);
};

// One test leaves the shared unit system on Imperial, so every test starts by setting it back.
void tst_KessaPlotMeasurementAlarms::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

// Tests finish filling the measurement before this call, and wrap it anew after changing it
// further.
QSharedPointer<KessaPlotMeasurement> tst_KessaPlotMeasurementAlarms::plotted(const KessaMeasurement &m)
{
    return QSharedPointer<KessaPlotMeasurement>::create(QSharedPointer<KessaPCMeasurement>::create(m));
}

// The type is fixed to MBTB; a test that needs another one overwrites it. The value defaults to 0,
// so a difference expected from such an item has to come from the bars.
KessaInfoItem tst_KessaPlotMeasurementAlarms::item(unsigned position, unsigned length, int value)
{
    KessaInfoItem info;
    info.type = KessaInfoItem::TYPE_MBTB;
    info.position = position;
    info.length = length;
    info.value = value;
    return info;
}

// The item covers stored bars 1 and 2 with values 5 and 20. After rotating by 2 they are shown at
// (1 - 2) mod 5 = 4 and at 0, so the range runs across the end and its last bar is below its
// first. The difference is still 20 - 5 = 15.
void tst_KessaPlotMeasurementAlarms::rotatedCommutatorKeepsStoredDifference()
{
    KessaMeasurement m = fixture::commutator({1, 5, 20, 3, 4});
    m.commutatorDetails.mbtbItem = item(1, 2, 15);
    auto measurement = plotted(m);
    measurement->getPlotData()->rotate(2);
    const KessaAlarmInfo info = measurement->getAlarmRanges()->mbtbAlarm();
    QCOMPARE(info.firstBar, 4u);
    QCOMPARE(info.lastBar, 0u);
    QCOMPARE(info.barDifference, 15.0);
    QCOMPARE(info.barDifferenceText, QStringLiteral("15.00"));
    QCOMPARE(info.type, KessaInfoItem::TYPE_MBTB);
}

// Flipping five bars shows stored bar i at 4 - i. The range 0 to 2 becomes 4 to 2: the ends keep
// their roles and are not sorted.
void tst_KessaPlotMeasurementAlarms::flippedRangeMayRunBackwards()
{
    KessaMeasurement m = fixture::commutator({1, 5, 20, 3, 4});
    m.commutatorDetails.tirItem = item(0, 3);
    auto measurement = plotted(m);
    measurement->getPlotData()->flip();
    const KessaAlarmInfo info = measurement->getAlarmRanges()->tirAlarm();
    QCOMPARE(info.firstBar, 4u);
    QCOMPARE(info.lastBar, 2u);
}

// Positions on a slip ring are finer than its bars by a factor of four. Item 40 with length 8 ends
// at 47, and 40 / 4 and 47 / 4 select bars 10 and 11, giving 7 - 2 = 5. The reported ends stay
// undivided.
void tst_KessaPlotMeasurementAlarms::slipRingDividesByFour()
{
    QVector<int> bars(12, 0);
    bars[10] = 7;
    bars[11] = 2;
    KessaMeasurement m = fixture::slipRing(bars);
    m.slipRingDetails.lowPointItem = item(40, 8);
    const KessaAlarmInfo info = plotted(m)->getAlarmRanges()->lowpointAlarm();
    QCOMPARE(info.firstBar, 40u);
    QCOMPARE(info.lastBar, 47u);
    QCOMPARE(info.barDifference, 5.0);
}

// Calculating the end as position + length - 1 would wrap below zero in unsigned arithmetic for
// position 0. A zero length is expected to end where it starts.
void tst_KessaPlotMeasurementAlarms::zeroLengthRangeIsItsPosition_data()
{
    QTest::addColumn<bool>("isCommutator");
    QTest::addColumn<unsigned>("position");
    QTest::newRow("commutator at 0") << true << 0u;
    QTest::newRow("commutator at 3") << true << 3u;
    QTest::newRow("slip ring at 0") << false << 0u;
    QTest::newRow("slip ring at 5") << false << 5u;
}

void tst_KessaPlotMeasurementAlarms::zeroLengthRangeIsItsPosition()
{
    QFETCH(bool, isCommutator);
    QFETCH(unsigned, position);
    const QVector<int> bars{1, 2, 3, 4, 5};
    KessaMeasurement m = isCommutator ? fixture::commutator(bars) : fixture::slipRing(bars);
    (isCommutator ? m.commutatorDetails.tirItem : m.slipRingDetails.tirItem) = item(position, 0);
    const KessaAlarmInfo info = plotted(m)->getAlarmRanges()->tirAlarm();
    QCOMPARE(info.firstBar, position);
    QCOMPARE(info.lastBar, position);
    QCOMPARE(info.barDifference, 0.0);
}

void tst_KessaPlotMeasurementAlarms::valueTextFollowsSystem()
{
    KessaMeasurement m = fixture::commutator({3, 3});
    m.commutatorDetails.tirItem = item(0, 2, 10);
    auto measurement = plotted(m);
    QCOMPARE(measurement->getAlarmRanges()->tirAlarm().valueText, QStringLiteral("10"));
    QCOMPARE(measurement->getAlarmRanges()->tirAlarm().barDifferenceText, QStringLiteral("0.00"));
    // The same measurement is asked again after the switch, so its texts have to follow the unit
    // in force at the time of the call.
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(measurement->getAlarmRanges()->tirAlarm().valueText, QStringLiteral("0.40"));
}

void tst_KessaPlotMeasurementAlarms::vtir()
{
    KessaMeasurement m = fixture::commutator({1, 2});
    auto without = plotted(m);
    QVERIFY(!without->getAlarmRanges()->hasVtir());
    m.commutatorDetails.vtirEnabled = true;
    m.commutatorDetails.vtirSpan = 6;
    const auto withVtir = plotted(m);
    QVERIFY(withVtir->getAlarmRanges()->hasVtir());
    const KessaAlarmInfo info = withVtir->getAlarmRanges()->vtirAlarm();
    QVERIFY(info.hasSampleLength);
    QCOMPARE(info.sampleLength, 6u);
    // The VTIR flag sits in the commutator details, so setting it on a slip ring must have no
    // effect.
    KessaMeasurement ring = fixture::slipRing({1, 2});
    ring.commutatorDetails.vtirEnabled = true;
    QVERIFY(!plotted(ring)->getAlarmRanges()->hasVtir());
}

// Stored items that reach past the bars read no bar: their difference is 0,
// except the last-to-first pair of a commutator, which ends at bar 0 again.
void tst_KessaPlotMeasurementAlarms::guardedLookups_data()
{
    QTest::addColumn<bool>("isCommutator");
    QTest::addColumn<QVector<int>>("bars");
    QTest::addColumn<KessaInfoItem>("stored");
    QTest::addColumn<double>("difference");
    // Item 3 with length 2 ends at 3 + 2 - 1 = 4, one past the last of four bars, and is read as
    // bar 0: 10 - 1 = 9.
    QTest::newRow("last-to-first pair") << true << QVector<int>{1, 2, 3, 10} << item(3, 2) << 9.0;
    QTest::newRow("no bars") << true << QVector<int>{} << item(0, 2) << 0.0;
    QTest::newRow("zero length") << true << QVector<int>{1, 2} << item(0, 0) << 0.0;
    QTest::newRow("error past the last bar") << true << QVector<int>{1, 2} << item(7, 1) << 0.0;
    // Position 8 divided by four is bar 2, the first index past a ring of two bars; the ring does
    // not wrap to bar 0.
    QTest::newRow("slip ring past the last bar") << false << QVector<int>{1, 2} << item(8, 4) << 0.0;
}

void tst_KessaPlotMeasurementAlarms::guardedLookups()
{
    QFETCH(bool, isCommutator);
    QFETCH(QVector<int>, bars);
    QFETCH(KessaInfoItem, stored);
    QFETCH(double, difference);
    KessaMeasurement m = isCommutator ? fixture::commutator(bars) : fixture::slipRing(bars);
    m.getErrorData()->data.append(stored);
    const QList<KessaAlarmInfo> alarms = plotted(m)->getAlarmRanges()->allAlarms();
    // An item that matches no bar still yields its alarm, and the size check also protects the
    // access to the first element below.
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.first().barDifference, difference);
}

// The three types are stored in a deliberate sequence, and the alarms must come back in it. A
// measurement without errors gives an empty list, so untouched items such as tirItem add no
// entries.
void tst_KessaPlotMeasurementAlarms::allAlarmsInOrder()
{
    KessaMeasurement m = fixture::commutator({1, 2, 3});
    auto none = plotted(m);
    QVERIFY(none->getAlarmRanges()->allAlarms().isEmpty());
    for (int type : {KessaInfoItem::TYPE_OVERSPEED, KessaInfoItem::TYPE_HIGH_MICA,
                     KessaInfoItem::TYPE_UNDERSPEED}) {
        KessaInfoItem error = item(0, 1);
        error.type = KessaInfoItem::Type(type);
        m.getErrorData()->data.append(error);
    }
    const QList<KessaAlarmInfo> alarms = plotted(m)->getAlarmRanges()->allAlarms();
    QCOMPARE(alarms.size(), 3);
    QCOMPARE(alarms.at(1).type, KessaInfoItem::TYPE_HIGH_MICA);
    QCOMPARE(alarms.at(2).type, KessaInfoItem::TYPE_UNDERSPEED);
}

// This main creates a core application without a GUI, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(tst_KessaPlotMeasurementAlarms)
#include "tst_kessaplotmeasurementalarms.moc"
