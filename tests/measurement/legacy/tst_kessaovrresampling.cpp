/*
 * Feeds hand-made slip ring recordings to the importer's two resampling steps and compares the
 * outcome with worked lists. Peak resampling turns each value into a group of four or five
 * interpolated samples, while shape resampling leaves the samples alone and only divides them into
 * new segments. Both change the recording in place, so each test fills a recording, calls one step
 * and inspects the same object. Long inputs are included because rounding differences in the
 * spacing show only after thousands of steps.
 */
#include "kessaovrfileimporter.h"
#include "kessaovrmeasurement.h"

#include "kessatest.h"

namespace {

// Counts the samples for each x, which must not be negative. An x that is skipped keeps a count of
// zero, so gaps show up: x values 0, 0, 2 give {2, 0, 1}.
QList<int> groupSizesByX(const QList<KessaOVRSample *> &samples)
{
    QList<int> sizes;
    for (const KessaOVRSample *sample : samples) {
        while (sizes.size() <= sample->x)
            sizes.append(0);
        ++sizes[sample->x];
    }
    return sizes;
}

QList<int> segmentSizes(const KessaOVRBarSamples &samples)
{
    QList<int> sizes;
    for (const QList<KessaOVRSample *> *segment : samples.Bars)
        sizes.append(segment->size());
    return sizes;
}

} // namespace

class tst_KessaOVRResampling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void peakValuesExpanded_data();
    void peakValuesExpanded();
    void peakGroupSizes_data();
    void peakGroupSizes();
    void shapeSamplesRegrouped_data();
    void shapeSamplesRegrouped();
    void shapeRegroupingKeepsSampleObjects();
};

void tst_KessaOVRResampling::peakValuesExpanded_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("expandedY");
    QTest::addColumn<QList<int>>("expandedX");

    // Each group runs linearly towards the next value without reaching it: 0, 25, 50, 75, and 100
    // opens the next group. The last value has no successor and is repeated.
    QTest::newRow("rising") << QList<int>({0, 100}) << QList<int>({0, 25, 50, 75, 100, 100, 100, 100})
                            << QList<int>({0, 0, 0, 0, 1, 1, 1, 1});
    // The exact steps are -3, -3.75, -4.5 and -5.25. The half at -4.5 goes up to -4, where
    // rounding away from zero would give -5.
    QTest::newRow("falling, halves go up") << QList<int>({-3, -6}) << QList<int>({-3, -4, -4, -5, -6, -6, -6, -6})
                                           << QList<int>({0, 0, 0, 0, 1, 1, 1, 1});
    QTest::newRow("single value") << QList<int>({7}) << QList<int>({7, 7, 7, 7}) << QList<int>({0, 0, 0, 0});
    QTest::newRow("empty") << QList<int>() << QList<int>() << QList<int>();
    // A group of five divides its span by five, so 100 falls to 0 in steps of 20, whereas the rise
    // before it takes four steps of 25.
    QTest::newRow("fourth value gets five") << QList<int>({0, 0, 0, 100, 0})
                                            << QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 50, 75, 100, 80, 60, 40, 20, 0, 0, 0, 0})
                                            << QList<int>({0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4});
    // The difference between the two values does not fit in a 32-bit int, so the interpolation
    // must not compute it in one. The midpoint is -0.5, which goes up to 0.
    QTest::newRow("extremes") << QList<int>({2147483647, -2147483647 - 1})
                              << QList<int>({2147483647, 1073741823, 0, -1073741824,
                                             -2147483647 - 1, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1})
                              << QList<int>({0, 0, 0, 0, 1, 1, 1, 1});
}

void tst_KessaOVRResampling::peakValuesExpanded()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, expandedY);
    QFETCH(QList<int>, expandedX);

    KessaOVRMeasurement recording;
    for (int i = 0; i < values.size(); ++i)
        recording.PeakSamples.append(new KessaOVRSample{i, values.at(i)});

    KessaOVRFileImporter importer;
    importer.resampleSlipringPeakData(&recording);

    QList<int> ys, xs;
    // qAsConst() keeps the range-for loop from detaching the implicitly shared list.
    for (const KessaOVRSample *sample : qAsConst(recording.PeakSamples)) {
        ys.append(sample->y);
        xs.append(sample->x);
    }
    QCOMPARE(ys, expandedY);
    QCOMPARE(xs, expandedX);
}

void tst_KessaOVRResampling::peakGroupSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("total");

    // Three groups of five among ten values: 7 * 4 + 3 * 5 = 43 samples.
    QTest::newRow("first ten") << 10 << 0 << QList<int>({4, 4, 4, 5, 4, 4, 5, 4, 4, 5}) << 43;
    // Where the single-precision spacing and a double 4.17 part ways.
    QTest::newRow("single-precision spacing") << 3412 << 3408 << QList<int>({4, 4, 5, 4}) << 14682;
}

void tst_KessaOVRResampling::peakGroupSizes()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(QList<int>, sizes);
    QFETCH(int, total);

    KessaOVRMeasurement recording;
    for (int i = 0; i < count; ++i)
        recording.PeakSamples.append(new KessaOVRSample{i, 0});
    KessaOVRFileImporter importer;
    importer.resampleSlipringPeakData(&recording);

    QCOMPARE(recording.PeakSamples.size(), total);
    // mid() without a length runs to the end, so the number of groups is checked too: from 3408
    // on, exactly four of the 3412 remain.
    QCOMPARE(groupSizesByX(recording.PeakSamples).mid(from), sizes);
}

void tst_KessaOVRResampling::shapeSamplesRegrouped_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("segments");

    QTest::newRow("empty") << 0 << 0 << QList<int>() << 0;
    QTest::newRow("five") << 5 << 0 << QList<int>({1, 2, 2}) << 3;
    // The first segment holds a single sample and later ones mostly two. The sixth sample does not
    // fill its segment, which is kept short rather than dropped.
    QTest::newRow("six, the last segment short") << 6 << 0 << QList<int>({1, 2, 2, 1}) << 4;
    QTest::newRow("twenty") << 20 << 0 << QList<int>({1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2}) << 11;
    // Where the single-precision spacing and a double 0.52125 part ways.
    QTest::newRow("single-precision spacing") << 13645 << 7336 << QList<int>({2, 2, 1, 2}) << 7340;
}

void tst_KessaOVRResampling::shapeSamplesRegrouped()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(QList<int>, sizes);
    QFETCH(int, segments);

    KessaOVRMeasurement recording;
    // Grouped as a file would give them, three per line.
    for (int i = 0; i < count; ++i)
        QVERIFY(recording.BarSamples.appendBarSample(i / 3, new KessaOVRSample{i, -i}));

    KessaOVRFileImporter importer;
    importer.resampleSlipringShapeData(&recording);

    // The old grouping must be gone entirely. Five samples arrive as 3 + 2 and leave as 1 + 2 + 2,
    // so a leftover segment would raise this count.
    QCOMPARE(recording.BarSamples.Bars.size(), segments);
    QCOMPARE(segmentSizes(recording.BarSamples).mid(from, sizes.size()), sizes);
    QCOMPARE(recording.BarSamples.Samples.size(), count);
}

void tst_KessaOVRResampling::shapeRegroupingKeepsSampleObjects()
{
    KessaOVRMeasurement recording;
    QList<KessaOVRSample *> samples;
    for (int i = 0; i < 5; ++i) {
        samples.append(new KessaOVRSample{i, 10 * i});
        recording.BarSamples.appendBarSample(0, samples.last());
    }

    KessaOVRFileImporter importer;
    importer.resampleSlipringShapeData(&recording);

    // Comparing lists of pointers compares addresses: the samples must be the very same objects in
    // the same order, not equal copies.
    QCOMPARE(recording.BarSamples.Samples, samples);
    QCOMPARE(*recording.BarSamples.Bars.at(0), QList<KessaOVRSample *>({samples.at(0)}));
    QCOMPARE(*recording.BarSamples.Bars.at(1), QList<KessaOVRSample *>({samples.at(1), samples.at(2)}));
    QCOMPARE(*recording.BarSamples.Bars.at(2), QList<KessaOVRSample *>({samples.at(3), samples.at(4)}));
    // Unlike the peak step, which sets x to the index of the group, regrouping leaves x alone:
    // this sample sits in segment 2 and still has x = 3.
    QCOMPARE(samples.at(3)->x, 3);
    QCOMPARE(samples.at(3)->y, 30);
}

KESSA_TEST_MAIN(tst_KessaOVRResampling)
#include "tst_kessaovrresampling.moc"
