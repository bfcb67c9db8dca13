/*
 * Tests two adapters that offer the peak samples of a measurement to Qwt, one as points and one as
 * histogram bars. Each test fills a measurement by hand, puts an adapter over it and compares
 * sizes, samples or bounding rectangles with the list. The declared count and the list length are
 * set apart from each other, so the tests can make them disagree.
 */
#include "kessatest.h"

#include "kessaovrmeasurement.h"
#include "kessaovrseriesdata.h"
#include "kessaovrserieshistogramdata.h"

#include <limits>

// Both legacy adapters over one hand-made recording.
class tst_KessaOVRSeriesData : public QObject
{
    Q_OBJECT

private slots:
    void samples();
    void sizeIsBoundedByTheSampleList_data();
    void sizeIsBoundedByTheSampleList();
    void boundingRectIsCached();
    void largestIndexHasItsBar();
};

static void fill(KessaOVRMeasurement &m, int count, const QList<QPoint> &samples)
{
    m.Count = count;
    for (const QPoint &p : samples)
        m.PeakSamples.append(new KessaOVRSample{p.x(), p.y()});
}

void tst_KessaOVRSeriesData::samples()
{
    KessaOVRMeasurement m;
    fill(m, 3, {{0, -12}, {7, 250}, {2, 30}});

    KessaOVRSeriesData points(&m);
    QCOMPARE(points.size(), size_t(3));
    QCOMPARE(points.sample(0), QPointF(0, -12));
    QCOMPARE(points.sample(1), QPointF(7, 250));

    KessaOVRSeriesHistogramData bars(&m);
    QCOMPARE(bars.size(), size_t(3));
    // A sample at x 7 becomes the bar from 7 to 8, with both borders belonging to it.
    const QwtIntervalSample bar = bars.sample(1);
    QCOMPARE(bar.value, 250.0);
    QCOMPARE(bar.interval.minValue(), 7.0);
    QCOMPARE(bar.interval.maxValue(), 8.0);
    QCOMPARE(bar.interval.borderFlags(), QwtInterval::IncludeBorders);
}

void tst_KessaOVRSeriesData::sizeIsBoundedByTheSampleList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("size");
    // The expected size is the smaller of the two numbers and never below zero: 5 declared with 4
    // listed gives 4, 3 with 6 gives 3, and -1 gives 0.
    QTest::newRow("count and list agree") << 4 << 4 << 4;
    QTest::newRow("high resolution, no peak samples") << 4096 << 0 << 0;
    QTest::newRow("bad last data line") << 5 << 4 << 4;
    QTest::newRow("resampled slip ring") << 3 << 6 << 3;
    QTest::newRow("negative count") << -1 << 2 << 0;
}

void tst_KessaOVRSeriesData::sizeIsBoundedByTheSampleList()
{
    QFETCH(int, count);
    QFETCH(int, listed);
    QFETCH(int, size);

    KessaOVRMeasurement m;
    QList<QPoint> samples;
    for (int i = 0; i < listed; ++i)
        samples.append(QPoint(i, 10 * i));
    fill(m, count, samples);

    KessaOVRSeriesData points(&m);
    KessaOVRSeriesHistogramData bars(&m);
    QCOMPARE(points.size(), size_t(size));
    QCOMPARE(bars.size(), size_t(size));
    // Reading every index the adapters offer stays inside the list (ASan watches).
    for (size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(points.sample(i).y(), 10.0 * i);
        QCOMPARE(bars.sample(i).value, 10.0 * i);
    }
    if (size > 0) {
        // Samples lie at (i, 10 * i), so four of them span 0 to 3 and 0 to 30. The last bar starts
        // at 3 and is one wide, so the bars reach 4.
        QCOMPARE(points.boundingRect(), QRectF(0, 0, size - 1, 10.0 * (size - 1)));
        QCOMPARE(bars.boundingRect().right(), double(size));
    }
}

void tst_KessaOVRSeriesData::boundingRectIsCached()
{
    KessaOVRMeasurement m;
    fill(m, 2, {{1, 5}, {3, 9}});
    KessaOVRSeriesData points(&m);
    KessaOVRSeriesHistogramData bars(&m);
    const QRectF first = points.boundingRect();
    QCOMPARE(first, QRectF(1, 5, 2, 4));
    const QRectF firstBars = bars.boundingRect();

    // Changed after both rectangles were read: sample() reads the list live and shows 100, while
    // the rectangles keep their first values.
    m.PeakSamples.at(1)->y = 100;
    QCOMPARE(points.sample(1).y(), 100.0);
    QCOMPARE(points.boundingRect(), first);
    QCOMPARE(bars.boundingRect(), firstBars);
}

// The bar's end was x + 1 in int, which overflows here (UBSan reports it).
void tst_KessaOVRSeriesData::largestIndexHasItsBar()
{
    KessaOVRMeasurement m;
    fill(m, 1, {{std::numeric_limits<int>::max(), 3}});
    const QwtIntervalSample bar = KessaOVRSeriesHistogramData(&m).sample(0);
    QCOMPARE(bar.interval.minValue(), double(std::numeric_limits<int>::max()));
    // In double the sum is exact: 2147483647 + 1 gives 2147483648.
    QCOMPARE(bar.interval.maxValue(), double(std::numeric_limits<int>::max()) + 1.0);
}

KESSA_TEST_MAIN(tst_KessaOVRSeriesData)
#include "tst_kessaovrseriesdata.moc"
