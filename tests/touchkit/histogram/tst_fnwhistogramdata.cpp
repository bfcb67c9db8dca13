/*
 * Tests the histogram's sample store, which keeps windows of equal length in one row and puts the
 * start of the newest window at x = 0. Typically a case fills the store, selects the shown window
 * by the left edge of the rect of interest and reads columns with sample(), counted from that
 * edge. In a store of 4 windows of 7, position k lies at x = k - 21. An empty column shows as an
 * invalid interval.
 */
#include "fnwhistogramdata.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// A store of 4 windows of 7 units whose sample at position k has the value k + 1.
void fillWeekStore(FNWHistogramData &data)
{
    // Size and window count come first, because writes beyond the end of the store are dropped.
    data.setWindowSize(7);
    data.setNrWindows(4);
    QVector<double> values;
    for (int k = 0; k < 28; ++k)
        values << k + 1;
    for (unsigned window = 0; window < 4; ++window)
        data.setWindowValues(window, 0, 7, values.constData() + window * 7, false);
}

void showAt(FNWHistogramData &data, double left)
{
    data.setRectOfInterest(QRectF(left, 0, 7, 10));
}
} // namespace

class tst_FNWHistogramData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsCoverNegativeX();
    void shownWindow_data();
    void shownWindow();
    void columnsAreNarrowedAndShifted();
    void mergeWritesRuns();
    void mergedRunStartsTheNextWindow();
    void invalidateEmptiesMatchingValues();
    void callsOutsideLimitsChangeNothing();
    void valueLimits();
    void findInterval();
    void boundingRectIsComputedOnce();
};

void tst_FNWHistogramData::windowsCoverNegativeX()
{
    FNWHistogramData data;
    fillWeekStore(data);
    QCOMPARE(data.interval(), QwtInterval(-21, 7));
    QCOMPARE(data.interval(0), QwtInterval(-21, -14));
    QCOMPARE(data.interval(3), QwtInterval(0, 7));
    QCOMPARE(data.size(), size_t(7));
    // Growing keeps what was there; new positions hold the empty sample.
    data.setNrWindows(5);
    QCOMPARE(data.interval(), QwtInterval(-28, 7));
    // Positions count from the oldest end, so the extra window is added at the newest end and the
    // old data shifts left: the value 1 moves from x = -21 to x = -28.
    showAt(data, -28);
    QCOMPARE(data.sample(0).value, 1.0);
    showAt(data, 0);
    QVERIFY(!data.sample(1).interval.isValid());
}

// The position read is 21 + the left edge without its fraction + i: -7.9 gives 21 - 7 = 14, which
// holds 15, while -22 gives -1 and an empty sample. -1.0e300 and NaN fit no integer, and
// converting them would be undefined, so the store has to catch them beforehand.
void tst_FNWHistogramData::shownWindow_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<size_t>("i");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("newest") << 0.0 << size_t(0) << 22.0 << true;
    QTest::newRow("window 2") << -7.0 << size_t(0) << 15.0 << true;
    QTest::newRow("truncated towards zero") << -7.9 << size_t(0) << 15.0 << true;
    QTest::newRow("oldest last column") << -21.0 << size_t(6) << 7.0 << true;
    QTest::newRow("beyond the vector") << 0.0 << size_t(7) << 0.0 << false;
    QTest::newRow("far left of the data") << -1.0e9 << size_t(0) << 0.0 << false;
    QTest::newRow("just left of the data") << -22.0 << size_t(0) << 0.0 << false;
    QTest::newRow("huge left edge") << -1.0e300 << size_t(3) << 0.0 << false;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << size_t(0) << 0.0 << false;
}

void tst_FNWHistogramData::shownWindow()
{
    QFETCH(double, left);
    QFETCH(size_t, i);
    QFETCH(double, value);
    QFETCH(bool, valid);
    FNWHistogramData data;
    fillWeekStore(data);
    showAt(data, left);
    const QwtIntervalSample s = data.sample(i);
    QCOMPARE(s.value, value);
    QCOMPARE(s.interval.isValid(), valid);
    if (!valid)
        QCOMPARE(s.interval, QwtInterval(0, -1));
}

void tst_FNWHistogramData::columnsAreNarrowedAndShifted()
{
    FNWHistogramData data;
    data.setWindowSize(3);
    data.setNrWindows(1);
    data.setCenterValue(0.1);
    data.setShiftValue(0.5);
    const double values[] = {1, 2, 3};
    data.setValues(0, 0, 3, values);
    // Column 0 loses 0.1 on both sides and moves by 0.5: 0 + 0.1 + 0.5 = 0.6 and 1 - 0.1 + 0.5 =
    // 1.4.
    QCOMPARE(data.sample(0).interval.minValue(), 0.6);
    QCOMPARE(data.sample(0).interval.maxValue(), 1.4);
    QCOMPARE(data.sample(2).interval.minValue(), 2.6);
    QCOMPARE(data.sample(2).interval.borderFlags(), QwtInterval::BorderFlags(QwtInterval::ExcludeMaximum));
    data.setBorderFlags(QwtInterval::IncludeBorders);
    data.setValues(0, 0, 1, values);
    QCOMPARE(data.sample(0).interval.borderFlags(), QwtInterval::BorderFlags(QwtInterval::IncludeBorders));
}

void tst_FNWHistogramData::mergeWritesRuns()
{
    FNWHistogramData data;
    data.setWindowSize(4);
    data.setNrWindows(1);
    const double values[] = {5, 5, 5, 2};
    // A run of equal values goes into its first column: the three 5s become one sample over 0 ..
    // 3, and columns 1 and 2 are left empty.
    data.mergeValues(0, 0, 4, values);
    QCOMPARE(data.sample(0).value, 5.0);
    QCOMPARE(data.sample(0).interval, QwtInterval(0, 3, QwtInterval::ExcludeMaximum));
    QVERIFY(!data.sample(1).interval.isValid());
    QVERIFY(!data.sample(2).interval.isValid());
    QCOMPARE(data.sample(3).value, 2.0);
    QCOMPARE(data.sample(3).interval, QwtInterval(3, 4, QwtInterval::ExcludeMaximum));

    // NaNs never merge.
    const double nans[] = {std::nan(""), std::nan(""), 1, 1};
    // NaN compares unequal to itself, so column 1 keeps a sample of its own. The two 1s still
    // merge, which empties column 3.
    data.mergeValues(0, 0, 4, nans);
    QVERIFY(data.sample(1).interval.isValid());
    QVERIFY(!data.sample(3).interval.isValid());
}

void tst_FNWHistogramData::mergedRunStartsTheNextWindow()
{
    FNWHistogramData data;
    data.setWindowSize(2);
    data.setNrWindows(2);
    const double values[] = {5, 5, 5, 2};
    // Four values at a window size of 2 run on into the second window. The 5s take positions 0 ..
    // 2, or x = -2 .. 1, so the newest window's first column is empty after the merge and sample()
    // has to return the run that covers it.
    data.setWindowValues(0, 0, 4, values, true);
    // The newest window starts at position 2, inside the run that began at 0.
    data.setRectOfInterest(QRectF(0, 0, 2, 10));
    QCOMPARE(data.sample(0).value, 5.0);
    QCOMPARE(data.sample(0).interval, QwtInterval(-2, 1, QwtInterval::ExcludeMaximum));
    QCOMPARE(data.sample(1).value, 2.0);
}

void tst_FNWHistogramData::invalidateEmptiesMatchingValues()
{
    FNWHistogramData data;
    data.setWindowSize(4);
    data.setNrWindows(2);
    const double values[] = {0, 3, 0, 4};
    data.setWindowValues(1, 0, 4, values, false);
    // No rect of interest is set, so sample() below reads the newest window, here window 1.
    data.invalidateValues(1, 0, 4, 0.0);
    QVERIFY(!data.sample(0).interval.isValid());
    QCOMPARE(data.sample(0).interval.borderFlags(), QwtInterval::BorderFlags(QwtInterval::ExcludeMaximum));
    QCOMPARE(data.sample(1).value, 3.0);
    QVERIFY(!data.sample(2).interval.isValid());
    QCOMPARE(data.sample(3).value, 4.0);
}

// The limit is the end of the store, not of a window: 26 + 3 = 29 and 3 * 7 + 5 + 3 = 29 both
// exceed 28. Such a call is dropped whole and not cut short, so the 27 and 28 at the end survive.
void tst_FNWHistogramData::callsOutsideLimitsChangeNothing()
{
    FNWHistogramData data;
    fillWeekStore(data);
    const double values[] = {99, 99, 99};
    data.setValues(0, 26, 3, values);
    data.mergeValues(0, 26, 3, values);
    data.mergeValues(0, 0, 0, values);
    data.setWindowValues(3, 5, 3, values, false);
    data.setWindowValues(9, 0, 1, values, true);
    data.invalidateValues(3, 5, 3, 27.0);
    showAt(data, 0);
    QCOMPARE(data.sample(0).value, 22.0);
    QCOMPARE(data.sample(5).value, 27.0);
    QCOMPARE(data.sample(6).value, 28.0);
}

void tst_FNWHistogramData::valueLimits()
{
    FNWHistogramData data;
    QVERIFY(!data.valueLimits().isValid());
    fillWeekStore(data);
    QCOMPARE(data.valueLimits(), QwtInterval(1, 28));
}

// Works on the passed array alone, without a store. The run ends at the first differing value or
// at the end of the array, so the 2 at index 3 gives 3 .. 4.
void tst_FNWHistogramData::findInterval()
{
    FNWHistogramData data;
    const double values[] = {5, 5, 5, 2};
    QCOMPARE(data.findInterval(0, 4, values), QwtInterval(0, 3));
    QCOMPARE(data.findInterval(3, 4, values), QwtInterval(3, 4));
}

// The top is the smallest shown value, 22, stored at position 21. Overwriting it with 500 would
// change the rectangle if it were computed again.
void tst_FNWHistogramData::boundingRectIsComputedOnce()
{
    FNWHistogramData data;
    fillWeekStore(data);
    showAt(data, 0);
    const QRectF first = data.boundingRect();
    QCOMPARE(first.top(), 22.0);
    const double values[] = {500};
    data.setValues(0, 21, 1, values);
    QCOMPARE(data.boundingRect(), first);
}

// The store needs no GUI application, so this program also runs without a display.
QTEST_GUILESS_MAIN(tst_FNWHistogramData)
#include "tst_fnwhistogramdata.moc"
