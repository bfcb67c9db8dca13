/*
 * Checks three processors that each reduce a shared list of bar values to one KessaInfoItem: the
 * spread between highest and lowest value, the largest difference between neighbouring bars, and
 * the lowest value. A processor is built on the list, optionally given an alarm, and computes when
 * process is called; the result is then read by index. Positions in the results are indexes into
 * the bar list. The alarm is the caller's object, and process sets its triggered flag in place.
 */
#include "kessaalarm.h"
#include "kessabartirprocessor.h"
#include "kessalowpointprocessor.h"
#include "kessamaxbtbprocessor.h"

#include "kessatest.h"

#include <limits>

namespace {

// The fixed position 1000 is a decoy: results carry list indexes such as 0 to 2, so a processor
// that copied the bar's own position would fail the comparisons.
QSharedPointer<KessaBarData> barsOf(const QList<int> &values)
{
    auto data = QSharedPointer<KessaBarData>::create();
    for (int value : values) {
        KessaBarSample bar;
        bar.value = value;
        bar.position = 1000; // only the value may be read
        data->data.append(bar);
    }
    return data;
}

KessaInfoItem item(KessaInfoItem::Type type, unsigned position, unsigned length, int value)
{
    KessaInfoItem result;
    result.type = type;
    result.position = position;
    result.length = length;
    result.value = value;
    return result;
}

KessaAlarm alarmOf(unsigned threshold, bool enable, bool triggered = false)
{
    KessaAlarm alarm;
    alarm.threshold = threshold;
    alarm.enable = enable;
    alarm.triggered = triggered;
    return alarm;
}

// The extremes of int, used for rows where a difference or a magnitude does not fit an int.
const int kMin = std::numeric_limits<int>::min();
const int kMax = std::numeric_limits<int>::max();

} // namespace

// Lets the type be a column of a test table. The macro specialises a Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(KessaInfoItem)
Q_DECLARE_METATYPE(KessaAlarm)

class tst_KessaBarDataProcessors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAndResultCounts();
    void results_data();
    void results();
    void alarms_data();
    void alarms();
    void barDataReadOnlyInProcess();
    void bar2barKeepsLargestOverRuns();
};

// Pins the state before process and the exact names. The low point name ends in a space, and the
// extra inequality keeps that space from being dropped unnoticed.
void tst_KessaBarDataProcessors::namesAndResultCounts()
{
    const auto bars = barsOf({});
    KessaBarTirProcessor tir(bars);
    KessaMaxBTBProcessor mbtb(bars);
    KessaLowpointProcessor low(bars);
    QCOMPARE(tir.processorName(), QString("TIR Processor"));
    QCOMPARE(mbtb.processorName(), QString("MaxBTB Processor"));
    QCOMPARE(low.processorName(), QString("Lowpoint Processor "));
    QVERIFY(low.processorName() != QString("Lowpoint Processor"));

    // Before process(): the items as constructed, one each.
    QCOMPARE(tir.getAllResults(), QList<KessaInfoItem>{item(KessaInfoItem::TYPE_TIR, 0, 0, 0)});
    QCOMPARE(mbtb.getAllResults(), QList<KessaInfoItem>{item(KessaInfoItem::TYPE_MBTB, 0, 2, 0)});
    QCOMPARE(low.getAllResults(), QList<KessaInfoItem>{item(KessaInfoItem::TYPE_LOWPOINT, 0, 1, 0)});
    for (const KessaBarDataProcessor *processor : {static_cast<KessaBarDataProcessor *>(&tir),
                                                   static_cast<KessaBarDataProcessor *>(&mbtb),
                                                   static_cast<KessaBarDataProcessor *>(&low)}) {
        // Through the base class, each processor offers one result. An index past it yields a
        // default item instead of failing.
        QCOMPARE(processor->numResults(), 1);
        QCOMPARE(processor->getResult(1), KessaInfoItem());
        QCOMPARE(processor->getResult(7), KessaInfoItem());
    }
}

void tst_KessaBarDataProcessors::results_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<KessaInfoItem>("tir");
    QTest::addColumn<KessaInfoItem>("mbtb");
    QTest::addColumn<KessaInfoItem>("low");

    const auto T = KessaInfoItem::TYPE_TIR;
    const auto M = KessaInfoItem::TYPE_MBTB;
    const auto L = KessaInfoItem::TYPE_LOWPOINT;
    // Spread: lowest 1 at index 1 and highest 9 at index 2 give position 1, length 2, value 8.
    // Neighbours differ by 4, 8 and 6, so the largest pair also starts at index 1.
    QTest::newRow("5 1 9 3") << QList<int>({5, 1, 9, 3}) << item(T, 1, 2, 8) << item(M, 1, 2, 8) << item(L, 1, 1, 1);
    // The list is treated as a ring: the inner differences are 4 and 4, but the last bar 1 against
    // the first bar 9 gives 8, so the pair starts at index 2.
    QTest::newRow("9 5 1") << QList<int>({9, 5, 1}) << item(T, 0, 3, 8) << item(M, 2, 2, 8) << item(L, 2, 1, 1);
    QTest::newRow("4 4 4") << QList<int>({4, 4, 4}) << item(T, 0, 1, 0) << item(M, 0, 2, 0) << item(L, 0, 1, 4);
    QTest::newRow("-30 10 -30") << QList<int>({-30, 10, -30}) << item(T, 0, 2, 40) << item(M, 0, 2, 40)
                                << item(L, 0, 1, -30);
    // On ties the first occurrence counts. The low 2 at index 0 and the high 7 at index 1 give
    // length 2, although both values come again.
    QTest::newRow("first extreme wins") << QList<int>({2, 7, 2, 7}) << item(T, 0, 2, 5) << item(M, 0, 2, 5)
                                        << item(L, 0, 1, 2);
    QTest::newRow("one bar") << QList<int>({12}) << item(T, 0, 1, 0) << item(M, 0, 2, 0) << item(L, 0, 1, 12);
    // With nothing to read, process still sets the spread's length to 1; before process it is 0.
    QTest::newRow("no bars") << QList<int>() << item(T, 0, 1, 0) << item(M, 0, 2, 0) << item(L, 0, 1, 0);
    // The true difference is 4294967295, which an int cannot hold, so the value is limited to the
    // largest int.
    QTest::newRow("full range") << QList<int>({kMin, kMax}) << item(T, 0, 2, kMax) << item(M, 0, 2, kMax)
                                << item(L, 0, 1, kMin);
}

void tst_KessaBarDataProcessors::results()
{
    QFETCH(QList<int>, values);
    QFETCH(KessaInfoItem, tir);
    QFETCH(KessaInfoItem, mbtb);
    QFETCH(KessaInfoItem, low);

    const auto bars = barsOf(values);
    KessaBarTirProcessor tirProcessor(bars);
    KessaMaxBTBProcessor mbtbProcessor(bars);
    KessaLowpointProcessor lowProcessor(bars);
    tirProcessor.process();
    mbtbProcessor.process();
    lowProcessor.process();

    // Compares readable text first, so a failure shows which field differs; the second comparison
    // then uses the item's own equality.
    const auto show = [](const KessaInfoItem &i) {
        return QString("type %1 position %2 length %3 value %4").arg(i.type).arg(i.position).arg(i.length).arg(i.value);
    };
    QCOMPARE(show(tirProcessor.getResult(0)), show(tir));
    QCOMPARE(tirProcessor.getResult(0), tir);
    QCOMPARE(show(mbtbProcessor.getResult(0)), show(mbtb));
    QCOMPARE(mbtbProcessor.getResult(0), mbtb);
    QCOMPARE(show(lowProcessor.getResult(0)), show(low));
    QCOMPARE(lowProcessor.getAllResults(), QList<KessaInfoItem>{low});
}

void tst_KessaBarDataProcessors::alarms_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<KessaAlarm>("alarm");
    QTest::addColumn<bool>("tirTriggered");
    QTest::addColumn<bool>("mbtbTriggered");
    QTest::addColumn<bool>("lowTriggered");

    // Runout 40, bar-to-bar 40, low point -30.
    const QList<int> bars{-30, 10, -30};
    // The low point is compared by magnitude: 30 exceeds 25 and triggers. In the next row 30
    // against 30 does not, because the value must be above the threshold.
    QTest::newRow("threshold 25") << bars << alarmOf(25, true) << true << true << true;
    QTest::newRow("threshold 30") << bars << alarmOf(30, true) << true << true << false;
    QTest::newRow("equal does not trigger") << bars << alarmOf(40, true) << false << false << false;
    QTest::newRow("disabled") << bars << alarmOf(0, false) << false << false << false;
    // The flag latches: process sets it but does not clear it, whether or not the alarm is
    // enabled.
    QTest::newRow("stays triggered") << bars << alarmOf(1000, true, true) << true << true << true;
    QTest::newRow("disabled keeps triggered") << bars << alarmOf(1000, false, true) << true << true << true;
    QTest::newRow("no bars") << QList<int>() << alarmOf(0, true) << false << false << false;
    // The threshold is one below the largest int, so even a spread limited to 2147483647 exceeds
    // it. The low point's magnitude, 2147483648, fits only an unsigned value.
    QTest::newRow("lowest int") << QList<int>({kMin, 0}) << alarmOf(2147483646u, true) << true << true << true;
}

void tst_KessaBarDataProcessors::alarms()
{
    QFETCH(QList<int>, values);
    QFETCH(KessaAlarm, alarm);
    QFETCH(bool, tirTriggered);
    QFETCH(bool, mbtbTriggered);
    QFETCH(bool, lowTriggered);

    const auto bars = barsOf(values);
    // Each processor gets its own copy, because a shared latched flag would hide which one fired.
    // The copies are declared before the processors that hold their addresses, so they outlive
    // them.
    KessaAlarm tirAlarm = alarm, mbtbAlarm = alarm, lowAlarm = alarm;
    KessaBarTirProcessor tir(bars);
    KessaMaxBTBProcessor mbtb(bars);
    KessaLowpointProcessor low(bars);
    tir.setAlarm(&tirAlarm);
    mbtb.setAlarm(&mbtbAlarm);
    low.setAlarm(&lowAlarm);
    tir.process();
    mbtb.process();
    low.process();

    QCOMPARE(tirAlarm.triggered, tirTriggered);
    QCOMPARE(mbtbAlarm.triggered, mbtbTriggered);
    QCOMPARE(lowAlarm.triggered, lowTriggered);
    // Only the triggered flag may change; the settings belong to the caller.
    QCOMPARE(lowAlarm.threshold, alarm.threshold);
    QCOMPARE(lowAlarm.enable, alarm.enable);
}

void tst_KessaBarDataProcessors::barDataReadOnlyInProcess()
{
    const auto bars = barsOf({1, 2});
    KessaBarTirProcessor tir(bars);
    // The processor was built when the list held 1 and 2. The added 50 must count, giving 50 - 1 =
    // 49, so the bars are read in process and not in the constructor.
    bars->data.append(barsOf({50}).data()->data);
    tir.process();
    QCOMPARE(tir.getResult(0).value, 49);
    QCOMPARE(bars->data.size(), 3);
}

void tst_KessaBarDataProcessors::bar2barKeepsLargestOverRuns()
{
    const auto bars = barsOf({0, 10});
    KessaMaxBTBProcessor mbtb(bars);
    mbtb.process();
    QCOMPARE(mbtb.getResult(0).value, 10);
    // The difference drops from 10 to 3, yet the result stays 10: the largest value is carried
    // from run to run in the same processor. A fresh maximum needs a new processor.
    bars->data[1].value = 3;
    mbtb.process();
    QCOMPARE(mbtb.getResult(0).value, 10);
    QCOMPARE(mbtb.getResult(0).position, 0u);
}

KESSA_TEST_MAIN(tst_KessaBarDataProcessors)
#include "tst_kessabardataprocessors.moc"
