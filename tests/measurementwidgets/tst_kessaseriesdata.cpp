/*
 * Checks the adapters that present shared bar and raw samples to Qwt as series of points. For
 * bars, the stored offset rotates the values, the direction mirrors x, and an optional y reference
 * is subtracted. That reference is taken when a setter runs, not when a sample is read, so the
 * order of the calls changes the result. The raw adapter rotates as well and divides x by a
 * divisor. Bounding rectangles are kept after the first request, while the samples follow the
 * shared data.
 */
#include "kessatest.h"

#include "kessabardata.h"
#include "kessarawdata.h"
#include "kessaseriesbardata.h"
#include "messagecapture.h"
#include "kessaseriesrawdata.h"

#include <cmath>

typedef QList<int> Values;

namespace {

// Builds a new shared list with one bar per value, in the given order. Tests that keep the
// returned pointer can change the bars behind the adapter's back.
QSharedPointer<KessaBarData> bars(const Values &values)
{
    QSharedPointer<KessaBarData> data(new KessaBarData);
    for (int v : values) {
        KessaBarSample s;
        s.value = v;
        data->data.append(s);
    }
    return data;
}

// y values in order of x, whatever order the adapter hands the points out in.
Values drawn(const KessaSeriesBarData &series)
{
    // Filled with zeros first because the loop below assigns by x, not by sample index. Each x has
    // to round to a position from 0 to size() - 1.
    Values byX;
    for (size_t i = 0; i < series.size(); ++i)
        byX.append(0);
    for (size_t i = 0; i < series.size(); ++i) {
        const QPointF p = series.sample(i);
        byX[qRound(p.x())] = qRound(p.y());
    }
    return byX;
}

} // namespace

class tst_KessaSeriesData : public QObject
{
    Q_OBJECT

private slots:
    void offsetAndDirection_data();
    void offsetAndDirection();
    void offsetBeyondRemovedBars();
    void storedOffset_data();
    void storedOffset();
    void emptyBarList();
    void directionValues();
    void yOffsetReference();
    void resetKeepsYOffset();
    void boundingRectStaysCached();
    void followsSharedData();
    void rawSamples_data();
    void rawSamples();
    void rawBoundingRectAndDivisorZero();
};

// Forward, position x shows bar (x + offset) mod 5; backward it shows bar (x - offset) mod 5.
// Offset 7 acts as 2, so backward x = 0 shows bar -2 mod 5 = 3. Sample 0 sits at x = 4 when going
// backward.
void tst_KessaSeriesData::offsetAndDirection_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Values>("byX");
    QTest::addColumn<double>("firstSampleX");

    // Bars b0 .. b4 carry the values 0 .. 4.
    QTest::newRow("offset 0, forward") << 0 << 1 << Values{0, 1, 2, 3, 4} << 0.0;
    QTest::newRow("offset 0, backward") << 0 << -1 << Values{0, 1, 2, 3, 4} << 4.0;
    QTest::newRow("offset 1, forward") << 1 << 1 << Values{1, 2, 3, 4, 0} << 0.0;
    QTest::newRow("offset 1, backward") << 1 << -1 << Values{4, 0, 1, 2, 3} << 4.0;
    QTest::newRow("offset -1, forward") << -1 << 1 << Values{4, 0, 1, 2, 3} << 0.0;
    QTest::newRow("offset 7, backward") << 7 << -1 << Values{3, 4, 0, 1, 2} << 4.0;
}

void tst_KessaSeriesData::offsetAndDirection()
{
    QFETCH(int, offset);
    QFETCH(int, direction);
    QFETCH(Values, byX);
    QFETCH(double, firstSampleX);

    KessaSeriesBarData series(bars({0, 1, 2, 3, 4}), false);
    series.setDataOffset(offset);
    series.setDataDirection(direction);
    QCOMPARE(series.size(), size_t(5));
    QCOMPARE(drawn(series), byX);
    QCOMPARE(series.sample(0).x(), firstSampleX);
    // rawSample never mirrors.
    QCOMPARE(series.rawSample(0).x(), 0.0);
    // The mirror image is n - 1 - x, here 5 - 1 - 1 = 3, and the same in both directions.
    QCOMPARE(series.flipX(1.0), 3.0);
}

// The shared bars may lose some after the offset was set: the rotation still
// wraps round the bars that are left.
void tst_KessaSeriesData::offsetBeyondRemovedBars()
{
    const QSharedPointer<KessaBarData> data = bars({0, 1, 2, 3, 4, 5, 6});
    KessaSeriesBarData series(data, false);
    series.setDataOffset(6);
    // Leaves two bars behind a stored offset of 6. Since 6 mod 2 = 0, the bars appear unrotated.
    data->data.erase(data->data.begin() + 2, data->data.end());
    QCOMPARE(drawn(series), (Values{0, 1}));
}

// The offset is reduced to 0 .. n - 1, also for negative input: -6 % 5 is -1 in C++, and adding 5
// gives 4.
void tst_KessaSeriesData::storedOffset_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("-1") << -1 << 4;
    QTest::newRow("-5") << -5 << 0;
    QTest::newRow("-6") << -6 << 4;
    QTest::newRow("12") << 12 << 2;
    QTest::newRow("7") << 7 << 2;
    QTest::newRow("0") << 0 << 0;
    // -2147483648 % 5 is -3, which becomes 2. This value has no positive counterpart in int, so
    // negating it first would overflow.
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << 2;
}

void tst_KessaSeriesData::storedOffset()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    KessaSeriesBarData series(bars({10, 11, 12, 13, 14}), true);
    // Created after the adapter, so the three messages counted below belong to setDataOffset()
    // alone.
    MessageCapture messages;
    series.setDataOffset(requested);
    QCOMPARE(series.getDataOffset(), stored);
    QCOMPARE(messages.texts().size(), 3);
    QVERIFY(messages.texts().at(0).startsWith("KessaSeriesBarData::::setDataOffset "));
    QVERIFY(messages.texts().at(1).startsWith("SAMPLE: "));
    // For a request of 12 the stored offset is 2: the sample message contains 4 - 2 = 2 and the y
    // message the value of bar 2, which is 12.
    QVERIFY(messages.texts().at(1).contains(QString::number(4 - stored)));
    QVERIFY(messages.texts().at(2).startsWith("YOffset: "));
    QVERIFY(messages.texts().at(2).contains(QString::number(10 + stored)));
}

void tst_KessaSeriesData::emptyBarList()
{
    KessaSeriesBarData series(bars({}), true);
    {
        MessageCapture messages;
        // With no bars there is nothing to take a remainder by, so the offset stays 0 and no
        // message is written.
        series.setDataOffset(3);
        QVERIFY(messages.texts().isEmpty());
    }
    QCOMPARE(series.getDataOffset(), 0);
    QCOMPARE(series.size(), size_t(0));

    // No bar to take a reference from: the direction changes, nothing is read.
    series.setDataDirection(-1);
    QCOMPARE(series.getDataDirection(), -1);
    QVERIFY(!series.boundingRect().isValid());
}

void tst_KessaSeriesData::directionValues()
{
    KessaSeriesBarData series(bars({1, 2, 3}), false);
    QCOMPARE(series.getDataDirection(), 1);
    // Only the sign counts: negative values become -1, zero and positive values become 1.
    series.setDataDirection(-7);
    QCOMPARE(series.getDataDirection(), -1);
    series.setDataDirection(0);
    QCOMPARE(series.getDataDirection(), 1);
    series.setDataDirection(5);
    QCOMPARE(series.getDataDirection(), 1);
}

void tst_KessaSeriesData::yOffsetReference()
{
    KessaSeriesBarData series(bars({10, 20, 30, 40, 50}), true);
    // Nothing is subtracted before the first setter.
    QCOMPARE(drawn(series), (Values{10, 20, 30, 40, 50}));

    series.setDataOffset(1);
    // Bar b1 with 20 is the reference, so 30 becomes 10 and the wrapped b0 becomes 10 - 20 = -10.
    QCOMPARE(drawn(series), (Values{0, 10, 20, 30, -10}));

    series.setDataDirection(1);
    QCOMPARE(drawn(series).first(), 0);

    series.setDataDirection(-1);
    // b4 b0 b1 b2 b3, the reference b3 sits at x n - 1.
    QCOMPARE(drawn(series), (Values{10, -30, -20, -10, 0}));

    // setDataOffset takes the bar at the stored offset in either direction.
    series.setDataOffset(1);
    // The drawing order is still b4 b0 b1 b2 b3, but the reference is now b1 with 20 instead of b3
    // with 40, so each value is 20 higher than before.
    QCOMPARE(drawn(series), (Values{30, -10, 0, 10, 20}));

    // Bars removed behind the stored offset: the reference wraps like the drawing.
    QSharedPointer<KessaBarData> data = bars({10, 20, 30, 40, 50});
    KessaSeriesBarData shrunk(data, true);
    shrunk.setDataOffset(4);
    data->data.erase(data->data.begin() + 2, data->data.end());
    shrunk.setDataDirection(1);
    // Offset 4 wraps to 4 mod 2 = 0, so b0 with 10 is the reference. Backward it is b1 with 20,
    // the bar at the right end.
    QCOMPARE(drawn(shrunk), (Values{0, 10}));
    shrunk.setDataDirection(-1);
    QCOMPARE(drawn(shrunk), (Values{-10, 0}));
}

void tst_KessaSeriesData::resetKeepsYOffset()
{
    KessaSeriesBarData series(bars({10, 20, 30, 40, 50}), true);
    series.setDataOffset(3);
    series.reset();
    QCOMPARE(series.getDataOffset(), 0);
    // The rotation is gone but the reference 40 of bar b3 is still subtracted, so b0 shows 10 - 40
    // = -30.
    QCOMPARE(drawn(series), (Values{-30, -20, -10, 0, 10}));
}

void tst_KessaSeriesData::boundingRectStaysCached()
{
    KessaSeriesBarData series(bars({10, 20, 30, 40, 50}), true);
    const QRectF first = series.boundingRect();
    // Requested before a setter ran, so it spans the unshifted values 10 to 50 and x from 0 to 4.
    QCOMPARE(first, QRectF(0.0, 10.0, 4.0, 40.0));
    series.setDataOffset(2);
    QCOMPARE(drawn(series).first(), 0);
    // The samples now run from -20 to 20 because 30 is subtracted, yet the rectangle from the
    // first call is returned.
    QCOMPARE(series.boundingRect(), first);
}

void tst_KessaSeriesData::followsSharedData()
{
    QSharedPointer<KessaBarData> data = bars({5, 6});
    KessaSeriesBarData series(data, false);
    data->data[1].value = 60;
    QCOMPARE(series.sample(1), QPointF(1.0, 60.0));
    // Only drops the test's own pointer, the bars live on through the adapter's.
    data.clear();
    // The adapter keeps its own reference.
    QCOMPARE(series.sample(0), QPointF(0.0, 5.0));
}

// x is index / divisor and ignores the offset; y comes from sample (index + offset) mod 8. Index 6
// with offset 3 reads sample 1, which is 101. From index 8 on, y is 0 while x keeps growing.
void tst_KessaSeriesData::rawSamples_data()
{
    QTest::addColumn<unsigned int>("divisor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("point");

    // Samples 100, 101, ... 107.
    QTest::newRow("plain") << 1u << 0 << 3 << QPointF(3.0, 103.0);
    QTest::newRow("divisor 4") << 4u << 0 << 6 << QPointF(1.5, 106.0);
    QTest::newRow("rotated") << 1u << 3 << 6 << QPointF(6.0, 101.0);
    QTest::newRow("index n") << 2u << 3 << 8 << QPointF(4.0, 0.0);
    QTest::newRow("beyond n") << 1u << 0 << 20 << QPointF(20.0, 0.0);
    QTest::newRow("negative offset rotates back") << 1u << -1 << 0 << QPointF(0.0, 107.0);
}

void tst_KessaSeriesData::rawSamples()
{
    QFETCH(unsigned int, divisor);
    QFETCH(int, offset);
    QFETCH(int, index);
    QFETCH(QPointF, point);

    QSharedPointer<KessaRawData> raw(new KessaRawData);
    for (unsigned int v = 100; v < 108; ++v)
        raw->data.append(v);
    KessaSeriesRawData series(raw, divisor);
    series.setOffset(offset);
    QCOMPARE(series.size(), size_t(8));
    QCOMPARE(series.sample(index), point);
}

void tst_KessaSeriesData::rawBoundingRectAndDivisorZero()
{
    QSharedPointer<KessaRawData> raw(new KessaRawData);
    // 4000000000 exceeds the largest signed 32-bit value, 2147483647, so a detour through int
    // would turn it negative.
    raw->data = {7u, 4000000000u, 9u};
    KessaSeriesRawData series(raw, 2);
    // Unsigned samples above the signed range stay positive.
    QCOMPARE(series.sample(1).y(), 4000000000.0);
    const QRectF first = series.boundingRect();
    // The last index 2 divided by 2 gives the width 1, and the height runs from the smallest
    // sample 7 to the largest.
    QCOMPARE(first, QRectF(0.0, 7.0, 1.0, 4000000000.0 - 7.0));
    series.setOffset(1);
    QCOMPARE(series.boundingRect(), first);

    KessaSeriesRawData zero(raw, 0);
    // 1 / 0 is infinite and 0 / 0 is not a number in floating point; isfinite() rejects both.
    QVERIFY(!std::isfinite(zero.sample(1).x()));
    QVERIFY(!std::isfinite(zero.sample(0).x()));
}

KESSA_TEST_MAIN(tst_KessaSeriesData)
#include "tst_kessaseriesdata.moc"
