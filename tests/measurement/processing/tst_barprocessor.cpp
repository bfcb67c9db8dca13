/*
 * Checks how bars get height, gap depth and timestamp from samples and triggers, and how the
 * processed list is evaluated. Processing a list first measures its bars, then finds the lowest
 * and highest bar and the largest step between neighbours, and with a span set it also gives one
 * VTIR value per bar. Such a value is the height spread within a window of consecutive bars that
 * wraps from the end of the list to its start. Most lists here use one sample per bar, so a bar's
 * start is also its index and the expected results can name bars by it.
 */
#include "barprocessor.h"
#include "kessarawdata.h"
#include "kessatriggerdata.h"
#include "messagecapture.h"
#include "vtirprocessor.h"

#include <QDebug>
#include <QtTest>

using Bars = QList<Bar>;
using Heights = QList<unsigned int>;
Q_DECLARE_METATYPE(Bar)

namespace {
QSharedPointer<KessaRawData> rawData(const QList<unsigned int> &samples, unsigned int samplesPerTrigger = 1)
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    raw->nrSamplesPerTrigger = samplesPerTrigger;
    for (unsigned int sample : samples)
        raw->data.append(sample);
    return raw;
}

QSharedPointer<KessaTriggerData> triggers(const QList<unsigned int> &values)
{
    QSharedPointer<KessaTriggerData> data(new KessaTriggerData);
    for (unsigned int value : values)
        data->timestamps.append(value);
    return data;
}

Bars barsOfHeights(const Heights &heights)
{
    Bars bars;
    for (unsigned int height : heights) {
        // The size is read before the bar is appended, so the starts run 0, 1, 2 and so on without
        // gaps or overlap.
        Bar bar(unsigned(bars.size()), 1);
        bar.height = height;
        bars << bar;
    }
    return bars;
}

// One sample per bar, so processing gives each bar its height.
QSharedPointer<KessaRawData> samplesOfHeights(const Heights &heights)
{
    return rawData(heights);
}

QString text(const VtirValue &value)
{
    return QString("h%1 p%2 l%3").arg(value.heightDiff()).arg(value.position()).arg(value.length());
}
} // namespace

class tst_BarProcessor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void processBar_data();
    void processBar();
    void timestamp_data();
    void timestamp();
    void evaluation_data();
    void evaluation();
    void stepsWiderThan32Bits();
    void vtirValues();
    void vtirOff();
    void vtirSpanCappedAtTheBarCount_data();
    void vtirSpanCappedAtTheBarCount();
    void vtirValueAccessors();
    void vtirDebugOutput();
};

void tst_BarProcessor::processBar_data()
{
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<unsigned int>("height");
    QTest::addColumn<int>("gapDepth");

    // Samples 10 .. 17: 100, 300, 250, 120, 80, 90, 60, 10.

    Bar gapOf2(10, 4);
    gapOf2.gapWidth = 2;
    // The bar covers samples 10 to 13, whose maximum is 300. The gap covers 14 and 15, whose
    // minimum is 80, so the depth is 80 - 300 = -220.
    QTest::newRow("bar and gap") << gapOf2 << 300u << -220;
    Bar noGap(10, 5);
    // The gap covers samples 15 and 16 (90, 60), not the 10 after them.
    QTest::newRow("no gap width: half the width") << noGap << 300u << -240;
    Bar pastEnd(14, 10);
    pastEnd.gapWidth = 5;
    // The gap lies beyond the last sample: no depth (not -1 - height).
    QTest::newRow("gap beyond the samples") << pastEnd << 90u << 0;
    Bar outside(100, 3);
    QTest::newRow("bar beyond the samples") << outside << 0u << 0;
}

void tst_BarProcessor::processBar()
{
    QFETCH(Bar, bar);
    QFETCH(unsigned int, height);
    QFETCH(int, gapDepth);

    // Ten filler samples put the interesting ones at index 10, so a bar's start has to be honoured
    // as an offset.
    QList<unsigned int> samples;
    for (int i = 0; i < 10; ++i)
        samples << 50;
    samples << 100 << 300 << 250 << 120 << 80 << 90 << 60 << 10;
    BarProcessor processor;
    processor.processBar(bar, rawData(samples), triggers({}));
    QCOMPARE(bar.height, height);
    QCOMPARE(bar.gapDepth, gapDepth);
}

void tst_BarProcessor::timestamp_data()
{
    QTest::addColumn<unsigned int>("position");
    QTest::addColumn<unsigned int>("width");
    QTest::addColumn<unsigned int>("samplesPerTrigger");
    QTest::addColumn<unsigned int>("timestamp");

    // Position 4 divided by 4 samples per trigger gives index 1, and width 4 covers one trigger,
    // so the result is the second timestamp.
    QTest::newRow("one trigger") << 4u << 4u << 4u << 20u;
    QTest::newRow("average of three") << 0u << 12u << 4u << 20u;      // (10 + 20 + 30) / 3
    // Width 9 covers two whole triggers from index 2 on; the odd sample is ignored, and 71 / 2 is
    // cut to 35.
    QTest::newRow("average truncates") << 8u << 9u << 4u << 35u;      // (30 + 41) / 2
    QTest::newRow("narrower than a trigger") << 0u << 3u << 4u << 0u;
    // Position 12 starts at index 3 and needs two triggers, but the list ends after that one. The
    // result is 0, not an average over the part that exists.
    QTest::newRow("list too short") << 12u << 8u << 4u << 0u;
    // Without samples per trigger there is no trigger to average (no division by zero).
    QTest::newRow("no samples per trigger") << 0u << 8u << 0u << 0u;
}

void tst_BarProcessor::timestamp()
{
    QFETCH(unsigned int, position);
    QFETCH(unsigned int, width);
    QFETCH(unsigned int, samplesPerTrigger);
    QFETCH(unsigned int, timestamp);
    BarProcessor processor;
    QCOMPARE(processor.getTimestamp(position, width, samplesPerTrigger, triggers({10, 20, 30, 41})), timestamp);
}

void tst_BarProcessor::evaluation_data()
{
    QTest::addColumn<Heights>("heights");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("step");

    // Points are written as start:height. The largest step is 300 - 100 = 200 between bars 0 and
    // 1, and the pair is given in list order.
    QTest::newRow("worked example") << (Heights() << 100 << 300 << 250 << 260) << true << "0:100" << "1:300"
                                    << "0:100 1:300";
    QTest::newRow("first extreme wins") << (Heights() << 200 << 100 << 300 << 100 << 300) << true << "1:100"
                                        << "2:300" << "1:100 2:300";
    // The steps are 10, 390, 10 and 390. The rise from bar 1 to bar 2 comes first and wins over
    // the equal fall at the end.
    QTest::newRow("last not compared with first") << (Heights() << 100 << 110 << 500 << 490 << 100) << true
                                                  << "0:100" << "2:500" << "1:110 2:500";
    // One bar is both the lowest and the highest, but it has no neighbour: process returns false
    // and the step items stay at 0:0.
    QTest::newRow("one bar") << (Heights() << 300) << false << "0:300" << "0:300" << "0:0 0:0";
}

void tst_BarProcessor::evaluation()
{
    QFETCH(Heights, heights);
    QFETCH(bool, result);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, step);

    auto point = [](const Bar &bar) { return QString("%1:%2").arg(bar.start).arg(bar.height); };
    BarProcessor processor;
    Bars bars = barsOfHeights(heights);
    // Marked before processing, because hasVirtualBars has to pick it up from the list itself.
    bars[heights.size() - 1].isVirtual = true;
    QCOMPARE(processor.process(bars, samplesOfHeights(heights), triggers({})), result);
    QCOMPARE(processor.getNrBars(), unsigned(heights.size()));
    QCOMPARE(point(processor.getLowPoint()), low);
    QCOMPARE(point(processor.getHighPoint()), high);
    QCOMPARE(point(processor.getMbtbFirstItem()) + " " + point(processor.getMbtbSecondItem()), step);
    QVERIFY(processor.hasVirtualBars());
    processor.clear();
    QCOMPARE(processor.getNrBars(), 0u);
    QVERIFY(!processor.hasVirtualBars());
}

// A step from 0 to 0xFFFFFFF0 and one back down: in 32 bits both would wrap.
void tst_BarProcessor::stepsWiderThan32Bits()
{
    QSharedPointer<KessaRawData> raw = rawData({5, 0xFFFFFFF0u, 10});
    Bars bars = barsOfHeights(Heights() << 5 << 0xFFFFFFF0u << 10);
    BarProcessor processor;
    processor.process(bars, raw, triggers({}));
    // The rise is 4294967275 and the fall 4294967270, so the first pair must win. Wrapped to
    // signed 32 bits they would be -21 and 26, and the second pair would look larger.
    QCOMPARE(processor.getMbtbFirstItem().start, 0u);
    QCOMPARE(processor.getMbtbSecondItem().start, 1u);
    QCOMPARE(processor.getMbtbSecondItem().height, 0xFFFFFFF0u);
}

void tst_BarProcessor::vtirValues()
{
    const Heights heights = Heights() << 5 << 9 << 1 << 7;
    BarProcessor processor;
    processor.setVtirSpan(3);
    Bars bars = barsOfHeights(heights);
    processor.process(bars, samplesOfHeights(heights), triggers({}));
    QStringList values;
    for (const VtirValue &value : processor.getVtirValues())
        values << text(value);
    // Window 0 holds 5, 9, 1 and spreads 9 - 1 = 8 over bars 1 and 2. Window 2 wraps to 1, 7, 5
    // and gives 6; window 3 holds 7, 5, 9 and gives 4 over bars 0 and 1.
    QCOMPARE(values, QStringList() << "h8 p1 l2" << "h8 p1 l2" << "h6 p2 l2" << "h4 p0 l2");
    const VtirValue max = processor.getVtirMaxValue();
    QCOMPARE(max.lowBar().start, 2u);
    QCOMPARE(max.highBar().start, 1u);

    // Of equal spreads the first window's stays the largest.
    const Heights twice = Heights() << 9 << 1 << 5 << 9 << 1;
    Bars again = barsOfHeights(twice);
    processor.setVtirSpan(2);
    processor.process(again, samplesOfHeights(twice), triggers({}));
    // With span 2 the windows at 0, 3 and 4 all spread 8. The same processor is used again, so
    // results of the earlier list must not linger either.
    QCOMPARE(text(processor.getVtirMaxValue()), QString("h8 p0 l2"));

    // A span longer than the list wraps again; the first extreme in window order wins.
    VtirProcessor vtir;
    const VtirValue wrapped = vtir.calcValueForSpan(bars, 3, 9);
    QCOMPARE(wrapped.lowBar().start, 2u);
    QCOMPARE(wrapped.highBar().start, 1u);
}

void tst_BarProcessor::vtirOff()
{
    BarProcessor processor;
    Bars bars = barsOfHeights(Heights() << 5 << 9);
    processor.process(bars, samplesOfHeights(Heights() << 5 << 9), triggers({}));
    QVERIFY(processor.getVtirValues().isEmpty());
    // The value with no bars behind it still has length 1, because the length counts both ends: 0
    // - 0 + 1.
    QCOMPARE(text(processor.getVtirMaxValue()), QString("h0 p0 l1"));

    VtirProcessor vtir;
    vtir.setSpan(2);
    QVERIFY(vtir.process(Bars()));
    QVERIFY(vtir.getValues().isEmpty());
}

void tst_BarProcessor::vtirSpanCappedAtTheBarCount_data()
{
    QTest::addColumn<unsigned int>("span");
    QTest::newRow("largest") << 0xFFFFFFFFu;
    QTest::newRow("largest int") << 0x7FFFFFFFu;
    QTest::newRow("one more than the bars") << 5u;
    QTest::newRow("twice the bars") << 8u;
}

// A span past the bar count only meets the same bars again: the values are those
// of the bar count, and a huge span no longer loops for ages.
void tst_BarProcessor::vtirSpanCappedAtTheBarCount()
{
    QFETCH(unsigned int, span);
    const Heights heights = Heights() << 5 << 9 << 1 << 7;
    Bars bars = barsOfHeights(heights);
    // The reference uses a span of 4, the number of bars, which already takes the whole list into
    // each window.
    BarProcessor whole;
    whole.setVtirSpan(4);
    whole.process(bars, samplesOfHeights(heights), triggers({}));
    QStringList expected;
    for (const VtirValue &value : whole.getVtirValues())
        expected << text(value);

    BarProcessor processor;
    processor.setVtirSpan(span);
    processor.process(bars, samplesOfHeights(heights), triggers({}));
    QStringList values;
    for (const VtirValue &value : processor.getVtirValues())
        values << text(value);
    QCOMPARE(values, expected);
    VtirProcessor vtir;
    // The span is a plain int in this call, so 0xFFFFFFFF is first limited to the largest int;
    // converted directly it could turn negative.
    QCOMPARE(text(vtir.calcValueForSpan(bars, 2, int(qMin(span, 0x7FFFFFFFu)))), expected.at(2));
}

void tst_BarProcessor::vtirValueAccessors()
{
    Bar low(7, 1);
    low.height = 40;
    Bar high(3, 1);
    high.height = 90;
    const VtirValue value(low, high);
    QCOMPARE(value.heightMax(), 90u);
    QCOMPARE(value.heightMin(), 40u);
    QCOMPARE(value.heightDiff(), 50u);
    // The low bar lies after the high one here. Position is the smaller start, 3, and length is 7
    // - 3 + 1 = 5, whichever of the two comes first.
    QCOMPARE(value.length(), 5u);
    QCOMPARE(value.position(), 3u);
}

// Qt drops a blank at the end of a message: the item after the value shows it.
void tst_BarProcessor::vtirDebugOutput()
{
    Bar low(2, 1);
    low.height = 1;
    Bar high(1, 1);
    high.height = 9;
    MessageCapture capture;
    // Output of a value must leave the stream's automatic spacing intact, so that exactly one
    // blank separates it from the next item.
    qDebug() << VtirValue(low, high) << "next";
    qDebug() << "before" << VtirValue(low, high);
    QCOMPARE(capture.texts(QtDebugMsg), QStringList() << "[VtirValue; h: 8, p: 1, l: 2] next"
                                                      << "before [VtirValue; h: 8, p: 1, l: 2]");
}

// The guiless main creates a core application without a GUI, which is enough for tests that open
// no window.
QTEST_GUILESS_MAIN(tst_BarProcessor)
#include "tst_barprocessor.moc"
