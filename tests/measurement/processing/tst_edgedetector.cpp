/*
 * Runs EdgeDetector and CannyEdgeDetector over synthetic profiles and compares the edges they find
 * with hand-derived positions. Edges are signed sample indexes: 100 is a rise at sample 100, -200
 * a fall at sample 200. A detector can be fed a growing profile through process and finished with
 * processEnd, or given the whole profile in processEnd; both routes must end in the same edge
 * list. The kernel and edge list helpers are tested first because the later expectations rest on
 * their sizes, signs and indexes.
 */
#include "cannyedgedetector.h"
#include "edgedetector.h"
#include "edgelist.h"
#include "gaussiankernel1d.h"
#include "kessarawdata.h"

#include "messagecapture.h"

#include <QtTest>

#include <limits>

using Edges = QList<int>;
using Spans = QList<QPair<int, int>>;
// The alias keeps the comma of QPair<int, int> away from the macro, which would otherwise read the
// type as two arguments.
Q_DECLARE_METATYPE(Spans)

namespace {
// Level low, rising to high at each entry of ups and falling back at each of downs.
QSharedPointer<KessaRawData> profile(int count, const QList<QPair<int, int>> &bars, unsigned int low = 1000,
                                     unsigned int high = 3000)
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    for (int i = 0; i < count; ++i) {
        bool onBar = false;
        // Bars are half-open: {100, 200} raises samples 100 to 199, so the rise is at 100 and the
        // fall at 200. Where bars overlap, the level stays at high.
        for (const auto &bar : bars)
            onBar = onBar || (i >= bar.first && i < bar.second);
        raw->data.append(onBar ? high : low);
    }
    return raw;
}

// Builds a separate profile holding a prefix of raw, to play a measurement that is still growing.
// The count must not exceed raw's size, since at() accepts valid indexes only.
QSharedPointer<KessaRawData> firstSamples(const QSharedPointer<KessaRawData> &raw, int count)
{
    QSharedPointer<KessaRawData> part(new KessaRawData);
    for (int i = 0; i < count; ++i)
        part->data.append(raw->data.at(i));
    return part;
}
} // namespace

class tst_EdgeDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kernel();
    void edgeList_data();
    void edgeList();
    void stepGivesPlateauEdges();
    void convolutionLength_data();
    void convolutionLength();
    void processWaitsForAKernel();
    void incrementalEqualsOneRun();
    void newExtremeFindsListAgain();
    void extremesCountSumsNotKept();
    void hintWindowsOverlap();
    void profileShorterThanKernel_data();
    void profileShorterThanKernel();
    void quality_data();
    void quality();
    void cannyRefinesCoarseEdges();
    void cannyWithoutScales();
    void unusableScaleIsRefused_data();
    void unusableScaleIsRefused();
};

// Size is 2 * 2 * 3 + 1 = 13 for scale 2 and a reach of 3 scales on each side. A tap at distance d
// is d / (8 * sqrt(2 pi)) * exp(-d * d / 8): d = 1 gives 0.0440 and d = 6 gives 0.0033. Taps left
// of the center are positive and those right of it mirror them with the opposite sign, which gives
// a rise a positive response.
void tst_EdgeDetector::kernel()
{
    const GaussianKernel1D kernel(2, 3);
    QCOMPARE(kernel.size(), 13);
    QCOMPARE(kernel.center(), 6);
    QCOMPARE(kernel.data()[6], 0.0);
    QCOMPARE(kernel.data()[5], 0.04400816584553744);
    QCOMPARE(kernel.data()[0], 0.0033238863089535054);
    for (int d = 1; d <= 6; ++d)
        QCOMPARE(kernel.data()[6 + d], -kernel.data()[6 - d]);
}

void tst_EdgeDetector::edgeList_data()
{
    QTest::addColumn<Edges>("edges");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("neg");

    // The sign tells rise from fall. The columns from, pos and neg are indexes into this list, not
    // sample positions, and the search includes the entry at from: starting at 3 finds -40 at
    // index 3 and 50 at index 4. A result of -1 means that none is left.
    const Edges edges = Edges() << 10 << -20 << 30 << -40 << 50;
    QTest::newRow("from start") << edges << 0 << 0 << 1;
    QTest::newRow("from the middle") << edges << 3 << 4 << 3;
    QTest::newRow("last entry") << edges << 4 << 4 << -1;
    QTest::newRow("past the end") << edges << 5 << -1 << -1;
    QTest::newRow("empty") << Edges() << 0 << -1 << -1;
}

void tst_EdgeDetector::edgeList()
{
    QFETCH(Edges, edges);
    QFETCH(int, from);
    QFETCH(int, pos);
    QFETCH(int, neg);
    const EdgeList list(edges);
    QCOMPARE(list.findPosEdge(from), pos);
    QCOMPARE(list.findNegEdge(from), neg);

    const EdgeList five(Edges() << 10 << -20 << 30 << -40 << 50);
    QCOMPARE(five.countPosEdges(), 3);
    QCOMPARE(five.countNegEdges(), 2);
    // Width counts both end samples and ignores the signs: 20 - 10 + 1 = 11, and an edge to itself
    // gives 1. A reversed pair or an index outside the list gives -1.
    QCOMPARE(five.width(0, 1), 11);
    QCOMPARE(five.width(2, 2), 1);
    QCOMPARE(five.width(2, 1), -1);
    QCOMPARE(five.width(-1, 1), -1);
    QCOMPARE(five.width(3, 5), -1);
}

// An ideal step gives two equal largest derivatives (the kernel's center tap is 0):
// both are edges. A convolution index is the sample index of the step.
void tst_EdgeDetector::stepGivesPlateauEdges()
{
    EdgeDetector detector(2, 0.5);
    detector.processEnd(profile(300, {{100, 200}}), nullptr);
    QCOMPARE(detector.getEdgeList()->edges(), Edges() << 100 << 101 << -200 << -201);
    QCOMPARE(detector.quality(), 1.0);
}

void tst_EdgeDetector::convolutionLength_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("count");
    // Scale 1 has a kernel of 2 * 3 * 1 + 1 = 7 taps, so this is the shortest profile that can be
    // convolved at that scale.
    QTest::newRow("scale 1, kernel size") << 1 << 7;
    QTest::newRow("scale 2") << 2 << 40;
    QTest::newRow("scale 4") << 4 << 500;
}

// After processEnd, value m is y(m + center - 1): one value per sample.
void tst_EdgeDetector::convolutionLength()
{
    QFETCH(int, scale);
    QFETCH(int, count);
    EdgeDetector once(scale, 0.3);
    const auto raw = profile(count, {{count / 3, count / 2}});
    once.processEnd(raw, nullptr);
    QCOMPARE(once.convolution().size(), count);

    // Everything convolved by process: processEnd adds no end values.
    EdgeDetector incremental(scale, 0.3);
    incremental.process(raw, nullptr);
    incremental.processEnd(raw, nullptr);
    // The first kept sum is number 3 * scale - 1 and process stops at the last sample's sum. For
    // scale 4 and 500 samples that is sums 11 to 499, or 489 values. The remaining 3 * scale - 1
    // values come only when processEnd does the convolving, and the shared part must be equal.
    QCOMPARE(incremental.convolution().size(), count - 3 * scale + 1);
    for (int i = 0; i < incremental.convolution().size(); ++i)
        QCOMPARE(incremental.convolution().at(i), once.convolution().at(i));
}

void tst_EdgeDetector::processWaitsForAKernel()
{
    const auto raw = profile(100, {{40, 70}});
    EdgeDetector detector(2, 0.5);
    // Scale 2 needs 13 samples, so 12 give nothing. With 13, sums 5 to 12 are kept, which makes 8
    // values.
    detector.process(firstSamples(raw, 12), nullptr);
    QVERIFY(detector.convolution().isEmpty());
    detector.process(firstSamples(raw, 13), nullptr);
    QCOMPARE(detector.convolution().size(), 13 - 5);
    detector.process(firstSamples(raw, 25), nullptr); // 12 new samples: too few
    QCOMPARE(detector.convolution().size(), 13 - 5);
    // The 12 samples held back earlier are not lost: they are convolved together with the 75 that
    // follow them.
    detector.process(raw, nullptr);
    QCOMPARE(detector.convolution().size(), 100 - 5);
}

void tst_EdgeDetector::incrementalEqualsOneRun()
{
    const auto raw = profile(1000, {{100, 160}, {200, 260}, {300, 360}, {400, 460}, {700, 760}});
    EdgeDetector once(3, 0.3);
    once.processEnd(raw, nullptr);

    EdgeDetector fed(3, 0.3);
    // Steps of 50 exceed the 19 taps of scale 3, so each call has enough new samples. The loop
    // ends at 950 and leaves the last 50 samples to processEnd.
    for (int count = 50; count < 1000; count += 50)
        fed.process(firstSamples(raw, count), nullptr);
    fed.processEnd(raw, nullptr);
    QCOMPARE(fed.convolution(), once.convolution());
    QCOMPARE(fed.getEdgeList()->edges(), once.getEdgeList()->edges());
    // Five bars with two plateau edges per rise make 10.
    QCOMPARE(once.getEdgeList()->countPosEdges(), 10);
}

// Strengths are relative to the extremes so far: a higher bar later drops the low one's edges.
void tst_EdgeDetector::newExtremeFindsListAgain()
{
    auto raw = profile(400, {{100, 150}}, 1000, 1200);
    EdgeDetector detector(2, 0.5);
    detector.process(raw, nullptr);
    QCOMPARE(detector.getEdgeList()->edges(), Edges() << 100 << 101 << -150 << -151);
    // Appending continues the same profile, so i = 200 is sample 600. The new step of 2000 makes
    // the old one of 200 only 0.1 of the largest strength, below the limit of 0.5, and the edges
    // reported earlier must disappear.
    for (int i = 0; i < 400; ++i)
        raw->data.append(i >= 200 && i < 250 ? 3000u : 1000u);
    detector.processEnd(raw, nullptr);
    QCOMPARE(detector.getEdgeList()->edges(), Edges() << 600 << 601 << -650 << -651);
}

// A pulse at sample 2 peaks in a sum before the kept values start (scale 4: the
// values begin at sum 11, the pulse's peak is sum 10). That peak still sets the
// normaliser: the later, smaller step reaches only 0.954 of it and is no edge.
void tst_EdgeDetector::extremesCountSumsNotKept()
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    for (int i = 0; i < 400; ++i)
        raw->data.append(i == 2 ? 3000u : (i >= 200 ? 1293u : 1000u));
    EdgeDetector detector(4, 0.98);
    detector.processEnd(raw, nullptr);
    // The pulse's falling response peaks one scale past the kernel center, at tap 16. That is sum
    // 2 + 16 = 18, and 18 - 11 = 7 gives the edge -7.
    QCOMPARE(detector.getEdgeList()->edges(), Edges() << -7);
}

void tst_EdgeDetector::hintWindowsOverlap()
{
    EdgeDetector detector(2, 0.5);
    const EdgeList hint(Edges() << 100 << 102 << -200);
    detector.processEnd(profile(300, {{100, 200}}), &hint);
    // The hints at 100 and 102 both reach the plateau at 100 and 101, and each adds what it finds.
    // Duplicates are kept, so a hinted list need not be in ascending order.
    QCOMPARE(detector.getEdgeList()->edges(), Edges() << 100 << 101 << 100 << 101 << -200 << -201);
}

void tst_EdgeDetector::profileShorterThanKernel_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0;
    QTest::newRow("one sample") << 1;
    QTest::newRow("one short of the kernel") << 12;
}

// The first convolution needs a kernel's size of samples; a shorter profile has no edges.
void tst_EdgeDetector::profileShorterThanKernel()
{
    QFETCH(int, count);
    // For 12 samples the step is at 6, so the profile does contain a rise and its length alone
    // keeps the list empty.
    const auto raw = profile(count, {{count / 2, count}});
    EdgeDetector detector(2, 0.1);
    detector.processEnd(raw, nullptr);
    QVERIFY(detector.convolution().isEmpty());
    QVERIFY(detector.getEdgeList()->isEmpty());
    QCOMPARE(detector.quality(), 0.0); // 0 / 0

    CannyEdgeDetector canny;
    canny.addScale(2, 0.1);
    QVERIFY(!canny.processEnd(raw));
    QCOMPARE(canny.quality(), 0.0);
}

void tst_EdgeDetector::quality_data()
{
    QTest::addColumn<Spans>("bars");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("quality");
    QTest::newRow("bar") << Spans{{30, 60}} << 100 << 1.0;
    // The last bar runs to the end of the profile and never falls. Two rises against one fall give
    // 0.5, the smaller count divided by the larger.
    QTest::newRow("last bar without falling edge") << Spans{{20, 40}, {60, 100}} << 100 << 0.5;
}

void tst_EdgeDetector::quality()
{
    QFETCH(Spans, bars);
    QFETCH(int, count);
    QFETCH(double, quality);
    EdgeDetector detector(2, 0.5);
    detector.processEnd(profile(count, bars), nullptr);
    QCOMPARE(detector.quality(), quality);
}

void tst_EdgeDetector::cannyRefinesCoarseEdges()
{
    // Rounded steps: the fine scale places the edges where the coarse one only hints.
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    // The profile starts high without a rise at 0, which leaves six falls but five rises.
    for (int i = 0; i < 600; ++i) {
        const int phase = i % 100;
        raw->data.append(phase < 50 ? 3000u : 1000u);
    }
    CannyEdgeDetector canny;
    // Scales are added coarse first, so that the edges of scale 8 are there to guide scale 2.
    canny.addScale(8, 0.3);
    canny.addScale(2, 0.3);
    QVERIFY(canny.processEnd(raw));
    const EdgeList *edges = canny.getEdgeList();
    QVERIFY(edges->countPosEdges() >= 5);
    // The fallback 0 turns a missing rise into a failed comparison instead of a read at index -1.
    QCOMPARE(edges->findPosEdge(0) >= 0 ? edges->at(edges->findPosEdge(0)) : 0, 100);
    // Rising edges at 100 .. 500, falling ones at 50 .. 550.
    QCOMPARE(canny.quality(), 5.0 / 6.0);

    canny.reset();
    QVERIFY(canny.getEdgeList()->isEmpty());
}

void tst_EdgeDetector::cannyWithoutScales()
{
    CannyEdgeDetector canny;
    QVERIFY(!canny.process(profile(100, {{30, 60}})));
    // Without a scale there is no list at all, so the pointer is null; after reset of a detector
    // with scales it points to an empty list.
    QVERIFY(!canny.getEdgeList());
}

void tst_EdgeDetector::unusableScaleIsRefused_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
    // At 6 * scale + 1 taps this asks for 600000001 doubles, about 4.8 GB. From 1 << 30 on, the
    // tap count no longer fits an int.
    QTest::newRow("kernel out of memory") << 100000000;
    QTest::newRow("kernel size overflows") << (1 << 30);
    QTest::newRow("largest int") << std::numeric_limits<int>::max();
}

// A scale below 1 used to read outside the strength vectors, one whose kernel
// cannot be held threw bad_alloc or overflowed its size; it finds nothing, and
// a multi-scale detector keeps the scales it had.
void tst_EdgeDetector::unusableScaleIsRefused()
{
    QFETCH(int, scale);
    const QSharedPointer<KessaRawData> raw = profile(300, {{50, 100}, {150, 200}});
    // Capture must start before the detectors are made, since a refusal may be reported as early
    // as construction.
    MessageCapture capture;
    EdgeDetector detector(scale, 0.3);
    detector.process(raw, nullptr);
    detector.processEnd(raw, nullptr);
    QVERIFY(detector.getEdgeList()->isEmpty());
    QVERIFY(detector.convolution().isEmpty());
    // The hints lie on real steps of the profile, so an empty result comes from the refused scale
    // and not from a poor hint.
    EdgeList hint(QList<int>() << 50 << -100);
    detector.processEnd(raw, &hint);
    QVERIFY(detector.getEdgeList()->isEmpty());

    CannyEdgeDetector reference;
    reference.addScale(4, 0.3);
    QVERIFY(reference.processEnd(raw));
    // Same scale as reference plus the refused one: equal edges show that the refused scale
    // neither replaced nor disturbed the first.
    CannyEdgeDetector canny;
    canny.addScale(4, 0.3);
    canny.addScale(scale, 0.3);
    QVERIFY(canny.processEnd(raw));
    QCOMPARE(canny.getEdgeList()->edges(), reference.getEdgeList()->edges());
    QVERIFY(capture.texts().join('\n').contains("scale refused"));
}

QTEST_GUILESS_MAIN(tst_EdgeDetector)
#include "tst_edgedetector.moc"
