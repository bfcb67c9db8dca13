/*
 * Checks how bars are derived from signed edge positions, where a positive number is a rising edge
 * and a negative one a falling edge. The detector pairs edges into bars, takes the most frequent
 * bar and gap width from histograms as the pitch, and uses that pitch to drop narrow bars, even
 * out gaps and fill holes with virtual bars. The pitch and the last edge stay in the detector
 * between calls, so the single steps depend on what ran before them. Segments are tested
 * separately: they are cut from the raw samples at a fixed length, without edges.
 */
#include "bardetector.h"
#include "edgelist.h"
#include "histogram.h"
#include "kessarawdata.h"
#include "messagecapture.h"
#include "segmentdetector.h"

#include <QtTest>

using Edges = QList<int>;
using Bars = QList<Bar>;
Q_DECLARE_METATYPE(Bars)

namespace {
Bar bar(unsigned int start, unsigned int width, unsigned int gap, bool isVirtual = false)
{
    Bar b(start, width);
    b.gapWidth = gap;
    b.isVirtual = isVirtual;
    return b;
}

// Lists are compared as text, so a failed check prints both in full. Start, width, gap and the
// virtual mark take part; other members of a bar do not.
QString describe(const Bars &bars)
{
    QStringList parts;
    for (const Bar &b : bars)
        parts << QString("(%1,%2,%3%4)").arg(b.start).arg(b.width).arg(b.gapWidth).arg(b.isVirtual ? ",v" : "");
    return parts.join(' ');
}

// Edges of regular bars: width w, gap g, from start, count bars.
Edges regularEdges(int start, int width, int gap, int count)
{
    Edges edges;
    for (int i = 0; i < count; ++i) {
        // With start 50, width 20 and gap 10, the first two bars give 50, -70, 80, -100.
        const int rise = start + i * (width + gap);
        edges << rise << -(rise + width);
    }
    return edges;
}
} // namespace

class tst_BarDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void histogramMode_data();
    void histogramMode();
    void histogramDump();
    void find_data();
    void find();
    void reconstruct_data();
    void reconstruct();
    void processRepairsProfile();
    void processLimitsBars();
    void processWithoutDistanceSkipsStatistics();
    void stepsBeforeProcessTerminate();
    void badWidthThresholdIsRefused_data();
    void badWidthThresholdIsRefused();
    void truncate();
    void segments();
};

void tst_BarDetector::histogramMode_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("mode");
    QTest::newRow("empty") << QList<int>() << 0;
    // Both values end with a count of 2, but 10 got there first; a later value must exceed the top
    // count to replace it.
    QTest::newRow("first to reach the top count") << (QList<int>() << 10 << 10 << 12 << 12) << 10;
    QTest::newRow("overtaken") << (QList<int>() << 10 << 12 << 12) << 12;
    QTest::newRow("negative values") << (QList<int>() << -3 << 5 << -3) << -3;
}

void tst_BarDetector::histogramMode()
{
    QFETCH(QList<int>, values);
    QFETCH(int, mode);
    Histogram histogram;
    for (int value : values)
        histogram.add(value);
    QCOMPARE(histogram.getMax(), mode);
    // Clearing must forget the top count along with the values. If a count of 2 were left over,
    // the single 7 added below could not become the mode.
    histogram.clear();
    QCOMPARE(histogram.getMax(), 0);
    histogram.add(7);
    QCOMPARE(histogram.getMax(), 7);
}

void tst_BarDetector::histogramDump()
{
    Histogram histogram;
    histogram.add(4);
    histogram.add(4);
    MessageCapture capture;
    histogram.dump();
    QCOMPARE(capture.texts(QtDebugMsg), QStringList() << "4 : 2");
}

void tst_BarDetector::find_data()
{
    QTest::addColumn<Edges>("edges");
    QTest::addColumn<Bars>("bars");

    // The last edge at 50 starts no bar, but it still ends the gap of the bar before it: 50 - 40 =
    // 10.
    QTest::newRow("rising edge without falling one gives no bar")
        << (Edges() << 10 << -20 << 30 << -40 << 50) << (Bars() << bar(10, 10, 10) << bar(30, 10, 10));
    // Two rising edges come before the falling one. The start moves to 12, so the width is 20 - 12
    // = 8. The last bar has no edge after it and keeps a gap of 0.
    QTest::newRow("overlap keeps the later bar")
        << (Edges() << 10 << 12 << -20 << 30 << -40) << (Bars() << bar(12, 8, 10) << bar(30, 10, 0));
    QTest::newRow("falling edges first") << (Edges() << -5 << -8 << 10 << -20) << (Bars() << bar(10, 10, 0));
    QTest::newRow("no edges") << Edges() << Bars();
}

void tst_BarDetector::find()
{
    QFETCH(Edges, edges);
    QFETCH(Bars, bars);
    BarDetector detector;
    Bars found;
    detector.find(EdgeList(edges), found);
    QCOMPARE(describe(found), describe(bars));
}

void tst_BarDetector::reconstruct_data()
{
    QTest::addColumn<Bars>("input");
    QTest::addColumn<unsigned int>("lastEdge");
    QTest::addColumn<Bars>("output");

    // W = 10, G = 5 from the widths (10, 10, 10) and gaps (5, 5, 5) of three regular bars ahead.
    const Bars pitch = Bars() << bar(0, 10, 5) << bar(15, 10, 5) << bar(30, 10, 5);
    // The width of 25 is 10 + 5 + 10, two bars with the gap between them lost. It becomes bars at
    // 60 and 75, and both count as virtual because neither was measured in that form.
    QTest::newRow("double bar split (limit 23)")
        << (Bars(pitch) << bar(45, 10, 5) << bar(60, 25, 5) << bar(90, 10, 5)) << 95u
        << (Bars(pitch) << bar(45, 10, 5) << bar(60, 10, 5, true) << bar(75, 10, 5, true) << bar(90, 10, 5));
    QTest::newRow("bar of 22 stays") << (Bars(pitch) << bar(45, 22, 5) << bar(72, 10, 5)) << 77u
                                     << (Bars(pitch) << bar(45, 22, 5) << bar(72, 10, 5));
    // Whole bars fit at 45, 60 and 75. From 90 to the real bar at 100 there is room for 10, and
    // after the gap of 5 a shortened bar of width 5 remains. The second hole, from 115 to 145,
    // takes exactly two whole bars.
    QTest::newRow("hole refilled")
        << (Bars(pitch) << bar(100, 10, 5) << bar(145, 10, 5)) << 150u
        << (Bars(pitch) << bar(45, 10, 5, true) << bar(60, 10, 5, true) << bar(75, 10, 5, true)
                        << bar(90, 5, 5, true) << bar(100, 10, 5) << bar(115, 10, 5, true) << bar(130, 10, 5, true)
                        << bar(145, 10, 5));
    // The virtual bar at 45 is the last one added: a further one at 60 would run right up to the
    // last edge at 70.
    QTest::newRow("tail filled to the last edge")
        << (Bars(pitch)) << 70u << (Bars(pitch) << bar(45, 10, 5, true));
}

void tst_BarDetector::reconstruct()
{
    QFETCH(Bars, input);
    QFETCH(unsigned int, lastEdge);
    QFETCH(Bars, output);

    // Let find set the last edge and the statistics give the pitch.
    BarDetector detector;
    Bars bars;
    // The edge at 45 gives the third bar its gap of 5. The final edge is a second rising one, so
    // it closes no bar and leaves the statistics alone, but it moves the last edge to the row's
    // value.
    detector.find(EdgeList(Edges() << 0 << -10 << 15 << -25 << 30 << -40 << 45 << int(lastEdge)), bars);
    detector.calcHistogramData(bars);
    QCOMPARE(detector.getBarWidth(), 10u);
    QCOMPARE(detector.getGapWidth(), 5u);
    // The pitch now lives in the detector, so the list can be exchanged for the row's bars before
    // reconstructing.
    bars = input;
    detector.reconstruct(bars);
    QCOMPARE(describe(bars), describe(output));
}

// Regular bars (width 20, gap 10) with one missing, one of double width, a narrow
// spike and an odd gap: the gap is normalised and the rest of it refilled.
void tst_BarDetector::processRepairsProfile()
{
    Edges edges = regularEdges(50, 20, 10, 4);        // 50 .. 140
    edges << 170 << -190;                              // bar 4; bar 5 at 200 missing
    edges << 230 << -280;                              // bars 6 and 7 as one of width 50
    edges << 290 << -292;                              // a spike of width 2
    edges << 300 << -320 << 350 << -370;                // bar 8 with an odd gap of 30 before 350
    BarDetector detector;
    Bars bars;
    detector.process(EdgeList(edges), bars);
    QCOMPARE(detector.getBarWidth(), 20u);
    QCOMPARE(detector.getGapWidth(), 10u);
    // The width of 50 splits into 20 + 10 + 20, giving bars at 230 and 260. Once the spike is
    // gone, no bar fits between 290 and 300. The odd gap of 30 is cut to 10, and the rest from 330
    // to 350 holds a bar of 10 plus its gap.
    const Bars expected = Bars() << bar(50, 20, 10) << bar(80, 20, 10) << bar(110, 20, 10) << bar(140, 20, 10)
                                 << bar(170, 20, 10) << bar(200, 20, 10, true) << bar(230, 20, 10, true)
                                 << bar(260, 20, 10, true) << bar(300, 20, 10) << bar(330, 10, 10, true)
                                 << bar(350, 20, 10);
    QCOMPARE(describe(bars), describe(expected));
}

void tst_BarDetector::processLimitsBars()
{
    BarDetector detector;
    detector.setMaxBars(3);
    Bars bars;
    detector.process(EdgeList(regularEdges(10, 20, 10, 5)), bars);
    QCOMPARE(describe(bars), describe(Bars() << bar(10, 20, 10) << bar(40, 20, 10) << bar(70, 20, 10)));
}

void tst_BarDetector::processWithoutDistanceSkipsStatistics()
{
    BarDetector detector;
    detector.setSensorHasTravelledDistance(false);
    Bars bars;
    // The bar of width 2 survives here: without statistics there is no usual width to measure it
    // against. Both widths stay at 0xFFFFFFFF, the mark for unknown.
    detector.process(EdgeList(Edges() << 10 << -20 << 30 << -32 << 60 << -70), bars);
    QCOMPARE(bars.size(), 3);
    QCOMPARE(detector.getBarWidth(), 0xFFFFFFFFu);
    QCOMPARE(detector.getGapWidth(), 0xFFFFFFFFu);
}

// Before a process found a pitch no width is known: the steps leave the bars as
// they are and insert nothing, in particular no bar reaching to an unset last edge.
void tst_BarDetector::stepsBeforeProcessTerminate()
{
    BarDetector detector;
    const Bars real = Bars() << bar(0, 10, 5) << bar(100, 10, 5);
    Bars bars = real;
    detector.qualifyBarWidth(bars);
    detector.qualifyGapWidth(bars);
    detector.reconstruct(bars);
    QCOMPARE(describe(bars), describe(real));

    Bars empty;
    QMutableListIterator<Bar> it(empty);
    detector.insertBar(it, 0, 50, 50);
    detector.insertBar(it, 0, 50, 0);
    QCOMPARE(describe(empty), QString());

    // A process without statistics knows no width either.
    detector.setSensorHasTravelledDistance(false);
    detector.process(EdgeList(Edges() << 10 << -20 << 200 << -210), bars);
    // The gap of 180 is left as measured, and the two bars that were in the list before the call
    // are gone, because process replaces its contents.
    const Bars found = Bars() << bar(10, 10, 180) << bar(200, 10, 0);
    QCOMPARE(describe(bars), describe(found));
    detector.reconstruct(bars);
    QCOMPARE(describe(bars), describe(found));

    // After a process without bars the pitch is 0 as well: no reconstruction.
    detector.setSensorHasTravelledDistance(true);
    // A lone rising edge gives no bar. The statistics do run this time, on nothing, and the mode
    // of an empty histogram is 0, not the mark for unknown.
    detector.process(EdgeList(Edges() << 10), bars);
    QVERIFY(bars.isEmpty());
    QCOMPARE(detector.getBarWidth(), 0u);
}

// A negative or non-finite threshold is refused: the narrow bar still goes.
void tst_BarDetector::badWidthThresholdIsRefused_data()
{
    QTest::addColumn<double>("threshold");
    QTest::newRow("negative") << -1.0;
    QTest::newRow("tiny negative") << -1e-9;
    QTest::newRow("nan") << qQNaN();
    QTest::newRow("infinite") << qInf();
}

void tst_BarDetector::badWidthThresholdIsRefused()
{
    QFETCH(double, threshold);
    Edges edges = regularEdges(10, 20, 10, 4);
    edges << 130 << -132 << 140 << -160;
    // The reference keeps its built-in threshold, so equal results show that the bad value changed
    // nothing.
    BarDetector reference;
    Bars expected;
    reference.process(EdgeList(edges), expected);

    BarDetector detector;
    detector.setWidthThreshold(threshold);
    Bars bars;
    detector.process(EdgeList(edges), bars);
    QCOMPARE(describe(bars), describe(expected));
    // Equality alone would also hold if both detectors kept the narrow bar, so its absence is
    // checked on its own.
    QVERIFY(!describe(bars).contains("(130,2"));
}

void tst_BarDetector::truncate()
{
    BarDetector detector;
    Bars bars = Bars() << bar(10, 5, 5) << bar(20, 5, 5) << bar(30, 5, 5) << bar(40, 5, 5);
    Bars copy = bars;
    detector.truncate(copy);
    // Until a maximum distance is set, truncating removes nothing.
    QCOMPARE(copy.size(), 4);
    detector.setMaxDistance(20);
    detector.truncate(bars);
    // The bar at 30 starts exactly 20 after the first one and is already dropped.
    QCOMPARE(describe(bars), describe(Bars() << bar(10, 5, 5) << bar(20, 5, 5)));
    Bars one = Bars() << bar(100, 5, 5);
    detector.truncate(one);
    // A list with one bar keeps it, even though its start of 100 lies past the limit of 20.
    QCOMPARE(one.size(), 1);
}

void tst_BarDetector::segments()
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    raw->nrSamplesPerTrigger = 4;
    for (int i = 0; i < 10; ++i)
        raw->data.append(unsigned(i));
    SegmentDetector detector;
    Bars bars;
    // Ten samples at four per segment give two segments; the last two samples wait for more data.
    QVERIFY(detector.find(raw, bars));
    QCOMPARE(describe(bars), describe(Bars() << bar(0, 4, 0) << bar(4, 4, 0)));
    raw->data.append(10u);
    // The return value tells whether new samples came in, not whether a segment was added.
    QVERIFY(detector.find(raw, bars)); // no whole segment yet
    QCOMPARE(bars.size(), 2);
    raw->data.append(11u);
    QVERIFY(detector.find(raw, bars));
    QCOMPARE(bars.last().start, 8u);
    QVERIFY(!detector.find(raw, bars)); // nothing new
    // The reset makes the samples count as new again, so the false below is due to the zero
    // segment length and not to a lack of new data.
    detector.reset();
    raw->nrSamplesPerTrigger = 0;
    QVERIFY(!detector.find(raw, bars));
}

QTEST_GUILESS_MAIN(tst_BarDetector)
#include "tst_bardetector.moc"
