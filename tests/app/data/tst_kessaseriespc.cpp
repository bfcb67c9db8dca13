#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <fnwpointarray.h>
#include <fnwpointtopolarseriesdataadapter.h>
#include <kessalocaleunits.h>

#include <fnlocaleunits.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"
#include "kessaseriespcbar.h"
#include "kessaseriespcraw.h"
#include "kessaseriespcrawreading.h"
#include "measurementfixture.h"

using Points = QVector<QPointF>;

class tst_KessaSeriesPC : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void barPoints();
    void barPointsAfterRotation();
    void polarPoints();
    void rawPointsSpreadOverTheBar();
    void relativeRawFollowsEditsAndUnits();
    void rawPointArrayFollowsEveryChange();
    void rotatedRawPointsAsReadAfresh_data();
    void rotatedRawPointsAsReadAfresh();
    void rangesOfSeveralSeriesStayTheirOwn();
    void manyDistinctValuesReadAsEach();
    void unitSwitchAsReadAfresh_data();
    void unitSwitchAsReadAfresh();
    void codedPointsAsTheirRange_data();
    void codedPointsAsTheirRange();
    void slipRingPositions_data();
    void slipRingPositions();
    void boundingRectKeptUntilRebuild();
    void unconvertibleCalibrationDrawsNothing_data();
    void unconvertibleCalibrationDrawsNothing();

private:
    static Points pointsOf(const QwtSeriesData<QPointF> &series);
    // Equal down to the sign of a zero and NaN for NaN.
    static bool sameBits(const Points &a, const Points &b);
    static bool sameBits(const QRectF &a, const QRectF &b);
};

void tst_KessaSeriesPC::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
}

Points tst_KessaSeriesPC::pointsOf(const QwtSeriesData<QPointF> &series)
{
    Points points;
    for (size_t i = 0; i < series.size(); ++i)
        points.append(series.sample(i));
    return points;
}

bool tst_KessaSeriesPC::sameBits(const Points &a, const Points &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(QPointF) * size_t(a.size())) == 0;
}

bool tst_KessaSeriesPC::sameBits(const QRectF &a, const QRectF &b)
{
    const double first[] = {a.left(), a.top(), a.right(), a.bottom()};
    const double second[] = {b.left(), b.top(), b.right(), b.bottom()};
    return std::memcmp(first, second, sizeof first) == 0;
}

#define MAKE_DATA(name, measurement) \
    KessaPlotMeasurementData name(&measurement, measurement.getBarData(), \
                                  measurement.getShapeData(), 1, false)

void tst_KessaSeriesPC::barPoints()
{
    KessaPCMeasurement measurement(fixture::commutator({10, 12, 9}));
    MAKE_DATA(data, measurement);
    QCOMPARE(pointsOf(KessaSeriesPCBar(&data, true)),
             (Points{{0.5, 0}, {1.5, 2}, {2.5, -1}}));
    QCOMPARE(pointsOf(KessaSeriesPCBar(&data, false)),
             (Points{{0.5, 10}, {1.5, 12}, {2.5, 9}}));
}

void tst_KessaSeriesPC::barPointsAfterRotation()
{
    KessaPCMeasurement measurement(fixture::commutator({10, 12, 9}));
    MAKE_DATA(data, measurement);
    data.rotate(1);
    QCOMPARE(pointsOf(KessaSeriesPCBar(&data, true)),
             (Points{{0.5, 0}, {1.5, -3}, {2.5, -2}}));
}

void tst_KessaSeriesPC::polarPoints()
{
    KessaPCMeasurement measurement(fixture::commutator({10, 12, 9}));
    MAKE_DATA(data, measurement);
    FNWPointToPolarSeriesDataAdapter adapter(new KessaSeriesPCBar(&data, false), 8.0);
    adapter.setZeroLevel(data.getMeanBarValue());
    QCOMPARE(adapter.sample(0).radius(), 8.0 - 1.0 / 3);
    QCOMPARE(adapter.sample(1).radius(), 8.0 + 5.0 / 3);
    QCOMPARE(adapter.sample(2).azimuth(), 2.5);
    adapter.setRadiusOffset(16.0);
    QCOMPARE(adapter.sample(2).radius(), 16.0 - 4.0 / 3);
}

void tst_KessaSeriesPC::rawPointsSpreadOverTheBar()
{
    KessaPCMeasurement measurement(fixture::commutator({0, 0, 0}));
    // Width 4 and gap 0: 3 top samples and the bar's last sample as its gap.
    fixture::setShape(measurement, 4, 0, 3000);
    MAKE_DATA(data, measurement);
    const Points points = pointsOf(KessaSeriesPCRaw(&data, true));
    QCOMPARE(points.size(), 12);
    QCOMPARE(points.at(8).x(), 2.0);
    QCOMPARE(points.at(9).x(), 2.25);
    QCOMPARE(points.at(10).x(), 2.5);
    QCOMPARE(points.at(11).x(), 2.75);
    QCOMPARE(points.at(0).y(), 0.0);
}

// The reference level of the relative raw points is the top of the bar shown
// first: it follows an edit of that bar, a rotation and the unit system.
void tst_KessaSeriesPC::relativeRawFollowsEditsAndUnits()
{
    KessaPCMeasurement measurement(fixture::commutator({0, 0}));
    fixture::setShape(measurement, 4, 0, 3000);
    MAKE_DATA(data, measurement);
    KessaSeriesPCRaw series(&data, true);
    // The level scanned afresh: the highest sample of the bar shown first.
    const auto expected = [&](int r) {
        double top = KessaPlotRawSample(&data, 0).getDisplayValue();
        for (int k = 1; k < 4; ++k)
            top = qMax(top, KessaPlotRawSample(&data, k).getDisplayValue());
        return KessaPlotRawSample(&data, r).getDisplayValue() - top;
    };
    QCOMPARE(series.sample(4).y(), 0.0);
    KessaPlotBar(&data, 0).setBarValue(measurement.getSensorUtils(), -100.0);
    QVERIFY(expected(4) > 0.0);
    QCOMPARE(series.sample(4).y(), expected(4));
    data.rotate(1);
    QCOMPARE(series.sample(4).y(), expected(4));
    data.flip();
    QCOMPARE(series.sample(1).y(), expected(1));
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(series.sample(5).y(), expected(5));
}

// The array a curve reads at once stays what sample() answers point by point
// through every change of what the points show.
void tst_KessaSeriesPC::rawPointArrayFollowsEveryChange()
{
    KessaPCMeasurement measurement(fixture::commutator({0, 0, 0}));
    fixture::setShape(measurement, 4, 0, 3000);
    MAKE_DATA(data, measurement);
    KessaSeriesPCRaw series(&data, true);
    const auto array = [&]() {
        const QPointF *points = series.points();
        return Points(points, points + series.size());
    };
    Points before = array();
    QCOMPARE(before, pointsOf(series));
    quint64 stamp = series.pointsStamp();
    QCOMPARE(series.pointsStamp(), stamp);
    const QList<std::function<void()>> changes{
        [&]() { KessaPlotBar(&data, 1).setBarValue(measurement.getSensorUtils(), -100.0); },
        [&]() { data.rotate(1); },
        [&]() { data.flip(); },
        [&]() { KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial); },
        [&]() { data.removeBar(0); },
    };
    for (int i = 0; i < changes.size(); ++i) {
        changes.at(i)();
        const Points after = array();
        QCOMPARE(after, pointsOf(series));
        QVERIFY2(after != before, qPrintable(QStringLiteral("change %1 left the points").arg(i)));
        QVERIFY(series.pointsStamp() != stamp);
        before = after;
        stamp = series.pointsStamp();
    }
}

// Bars of uneven widths and gaps over samples that differ from each other.
static KessaMeasurement unevenShape()
{
    KessaMeasurement measurement = fixture::commutator({0, 0, 0, 0, 0});
    auto &bars = measurement.getBarData()->data;
    auto &samples = measurement.getShapeData()->data;
    samples.clear();
    for (int i = 0; i < bars.size(); ++i) {
        bars[i].position = static_cast<unsigned int>(samples.size());
        bars[i].width = static_cast<unsigned int>(3 + 2 * i);
        bars[i].gapWidth = static_cast<unsigned int>(1 + i % 2);
        for (unsigned int s = 0; s < bars[i].width + bars[i].gapWidth; ++s)
            samples.append(2000u + 37u * ((7u * samples.size()) % 23u));
    }
    return measurement;
}

void tst_KessaSeriesPC::rotatedRawPointsAsReadAfresh_data()
{
    // Steps in bars; 0 flips.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<bool>("relative");
    // Values that are zeros of both signs: each bar's first sample -0, the rest +0.
    QTest::addColumn<bool>("signedZeros");
    QTest::newRow("one bar on") << QList<int>{1} << false << true << false;
    QTest::newRow("on and back, absolute") << QList<int>{2, -3, 4} << false << false << false;
    QTest::newRow("flipped, on and back") << QList<int>{1, -2, 6} << true << true << false;
    QTest::newRow("a whole turn") << QList<int>{5} << false << true << false;
    QTest::newRow("flipped after reading") << QList<int>{0} << false << true << false;
    QTest::newRow("on, flipped, on, back") << QList<int>{2, 0, 1, 0} << false << true << false;
    QTest::newRow("flipped back, absolute") << QList<int>{3, 0, -1} << true << false << false;
    QTest::newRow("flipped over signed zeros") << QList<int>{0} << false << true << true;
    QTest::newRow("on, flipped over signed zeros") << QList<int>{2, 0, 1} << true << true << true;
}

// A rotation or a flip moves where the series reads the values it read before
// instead of reading every sample again: its points, bounds included, and any
// range of them are those of a series that reads the moved view afresh, as
// every reader of the samples sees them.
void tst_KessaSeriesPC::rotatedRawPointsAsReadAfresh()
{
    QFETCH(QList<int>, steps);
    QFETCH(bool, flipped);
    QFETCH(bool, relative);
    QFETCH(bool, signedZeros);
    KessaMeasurement shape = unevenShape();
    // Heights shown as zeros carrying the sign of the micrometres (below or
    // above the sensor's zero), so that the top of a bar is the first of its
    // values read: the top read forwards differs from the one read backwards.
    FNLocaleUnits *height = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    const auto plainHeight = [height] {
        height->setInputUnits(FNLocaleUnits::UNITS_UM);
        height->setLengthFactor(1.0);
        height->setOutputPrecision(FNLocaleUnits::UNITS_UM, 0);
    };
    const auto restore = qScopeGuard(plainHeight);
    if (signedZeros) {
        height->setInputUnits(FNLocaleUnits::UNITS_CUSTOM_LENGTH);
        height->setLengthFactor(0.0);
        height->setOutputPrecision(FNLocaleUnits::UNITS_UM, -1);
        auto &samples = shape.getShapeData()->data;
        for (unsigned int &sample : samples)
            sample = 2100u;
        for (const KessaBarSample &bar : shape.getBarData()->data)
            samples[int(bar.position)] = 2000u;
    }
    KessaPCMeasurement measurement(shape);
    MAKE_DATA(data, measurement);
    if (signedZeros) {
        QVERIFY(std::signbit(KessaPlotRawSample(&data, 0).getDisplayValue()));
        QVERIFY(!std::signbit(KessaPlotRawSample(&data, 1).getDisplayValue()));
        QCOMPARE(KessaPlotRawSample(&data, 1).getDisplayValue(), 0.0);
    }
    data.setFlipped(flipped);
    KessaSeriesPCRaw series(&data, relative);
    series.pointRange(0, 0);
    const quint64 read = data.getRevision();
    for (int step : steps) {
        if (step == 0)
            data.flip();
        else
            data.rotate(step);
        QVERIFY(data.onlyMovedSince(read));
        // A range first: the series makes only that.
        const Points expected = pointsOf(series);
        const int from = int(series.size()) / 3;
        const int to = int(series.size()) - 2;
        const QPointF *range = series.pointRange(from, to);
        QCOMPARE(Points(range, range + to - from + 1), expected.mid(from, to - from + 1));
        // A zoom into that range reads the points made for it, from its own first.
        const QPointF *zoomed = series.pointRange(from + 5, to - 3);
        QCOMPARE(Points(zoomed, zoomed + to - from - 7), expected.mid(from + 5, to - from - 7));
        // A pan beyond it makes the points again.
        const QPointF *panned = series.pointRange(from - 4, to - 9);
        QCOMPARE(Points(panned, panned + to - from - 4), expected.mid(from - 4, to - from - 4));
        for (int i : {0, from, to})
            QCOMPARE(series.pointX(i), expected.at(i).x());
        const Points array(series.points(), series.points() + series.size());
        KessaSeriesPCRaw fresh(&data, relative);
        QCOMPARE(array, Points(fresh.points(), fresh.points() + fresh.size()));
        QCOMPARE(array, expected);
        QVERIFY(sameBits(array, expected));
        QVERIFY(sameBits(array, Points(fresh.points(), fresh.points() + fresh.size())));
        QCOMPARE(series.boundingRect(), qwtBoundingRect(fresh));
    }
    // An edit after the moves reads the samples again.
    plainHeight();
    KessaPlotBar(&data, 0).setBarValue(measurement.getSensorUtils(), -50.0);
    QVERIFY(!data.onlyMovedSince(read));
    const Points array(series.points(), series.points() + series.size());
    QCOMPARE(array, pointsOf(series));
}

// The series of several measurements make their ranges one after another, as
// their curves draw: each range stays the points of its own series, a zoom
// into the view made last included, through a rotation of one of them.
void tst_KessaSeriesPC::rangesOfSeveralSeriesStayTheirOwn()
{
    KessaMeasurement second = unevenShape();
    for (unsigned int &sample : second.getShapeData()->data)
        sample += 150u;
    KessaPCMeasurement first(unevenShape());
    KessaPCMeasurement other(second);
    MAKE_DATA(firstData, first);
    MAKE_DATA(otherData, other);
    KessaSeriesPCRaw firstSeries(&firstData, true);
    KessaSeriesPCRaw otherSeries(&otherData, false);
    const int n = int(firstSeries.size());
    QCOMPARE(int(otherSeries.size()), n);
    const auto range = [](const KessaSeriesPCRaw &series, int from, int to) {
        const QPointF *points = series.pointRange(from, to);
        return Points(points, points + to - from + 1);
    };
    for (int rotation = 0; rotation < 2; ++rotation) {
        const Points firstPoints = pointsOf(firstSeries);
        const Points otherPoints = pointsOf(otherSeries);
        QVERIFY(firstPoints != otherPoints);
        QCOMPARE(range(firstSeries, 0, n - 1), firstPoints);
        QCOMPARE(range(otherSeries, 0, n - 1), otherPoints);
        QCOMPARE(range(firstSeries, 2, n - 3), firstPoints.mid(2, n - 4));
        QCOMPARE(range(firstSeries, 3, n - 4), firstPoints.mid(3, n - 6));
        QCOMPARE(range(otherSeries, 3, n - 4), otherPoints.mid(3, n - 6));
        firstData.rotate(1);
    }
}

// A recording of more distinct heights than two bytes number: every value as
// the samples give it.
void tst_KessaSeriesPC::manyDistinctValuesReadAsEach()
{
    KessaPCMeasurement measurement(fixture::commutator({0, 0, 0}));
    fixture::setShape(measurement, 23000, 1000, 3000);
    auto &samples = measurement.getShapeData()->data;
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 2048u + unsigned(i);
    measurement.getSensorUtils()->setCalibrationData(1.0, 0.0);
    MAKE_DATA(data, measurement);
    KessaSeriesPCRaw series(&data, false);
    // Each sample its own height.
    QVERIFY(series.size() > 65536);
    const QPointF *points = series.pointRange(0, int(series.size()) - 1);
    for (int i = 0; i < int(series.size()); ++i) {
        const double expected = KessaPlotRawSample(&data, i).getDisplayValue();
        if (points[i].y() != expected)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 instead of %3").arg(i).arg(points[i].y()).arg(expected)));
    }
}

// Heights around the sensor's zero (2048 counts), an empty bar, and a last
// bar cut short by the end of the samples.
static KessaMeasurement unevenShapeWithGaps()
{
    KessaMeasurement measurement = fixture::commutator({0, 0, 0, 0, 0});
    fixture::setShape(measurement, 6, 2, 2048);
    auto &samples = measurement.getShapeData()->data;
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 2040u + unsigned((11 * i) % 19);
    auto &bars = measurement.getBarData()->data;
    bars[1].width = 0;
    bars[1].gapWidth = 0;
    samples.resize(samples.size() - 3);
    return measurement;
}

// The recording a data row names: "gaps", "many" (more distinct heights than
// two bytes number) or otherwise the uneven shape.
static KessaMeasurement shapeNamed(const QString &shape)
{
    KessaMeasurement recording = shape == QLatin1String("gaps") ? unevenShapeWithGaps() : unevenShape();
    if (shape == QLatin1String("many")) {
        fixture::setShape(recording, 23000, 1000, 3000);
        auto &samples = recording.getShapeData()->data;
        for (int i = 0; i < samples.size(); ++i)
            samples[i] = 2048u + unsigned(i);
    }
    return recording;
}

// Moves the plot data: each step rotates by that many bars, 0 flips.
static void move(KessaPlotMeasurementData &data, const QList<int> &steps)
{
    for (int step : steps) {
        if (step == 0)
            data.flip();
        else
            data.rotate(step);
    }
}

// The imperial height unit as a length of factor mils (mils themselves at 1),
// until the guard returned goes.
static auto imperialOfLength(double factor)
{
    FNLocaleUnits *imperial =
        KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height, KessaLocaleUnits::Imperial);
    if (factor != 1.0) {
        imperial->setOutputUnits(FNLocaleUnits::UNITS_CUSTOM_LENGTH);
        imperial->setOutputPrecision(FNLocaleUnits::UNITS_CUSTOM_LENGTH, -1);
        imperial->setLengthFactor(factor);
    }
    return qScopeGuard([imperial] {
        imperial->setOutputUnits(FNLocaleUnits::UNITS_MILS);
        imperial->setLengthFactor(1.0);
    });
}

void tst_KessaSeriesPC::unitSwitchAsReadAfresh_data()
{
    QTest::addColumn<QString>("shape");
    // Steps in bars before the switch; 0 flips.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("relative");
    // What the imperial heights are made: mils, or through a unit of length
    // 0 (NaN at 0 µm, every other height infinite), an infinite one (zeros of
    // both signs) or -1 (a higher height shown lower).
    QTest::addColumn<double>("imperialLength");
    const double mils = 1.0;
    const double nan = 0.0;
    const double zeros = std::numeric_limits<double>::infinity();
    const double reversed = -1.0;
    QTest::newRow("as read") << "uneven" << QList<int>{} << true << mils;
    QTest::newRow("rotated, absolute") << "uneven" << QList<int>{2} << false << mils;
    QTest::newRow("rotated and flipped") << "uneven" << QList<int>{1, 0, 3} << true << mils;
    QTest::newRow("empty and cut bars") << "gaps" << QList<int>{} << true << mils;
    QTest::newRow("empty and cut bars, rotated") << "gaps" << QList<int>{3, 0} << false << mils;
    QTest::newRow("NaN heights") << "gaps" << QList<int>{} << true << nan;
    QTest::newRow("NaN heights, flipped, absolute") << "gaps" << QList<int>{0, 1} << false << nan;
    QTest::newRow("zeros of both signs") << "gaps" << QList<int>{} << true << zeros;
    QTest::newRow("zeros of both signs, flipped") << "gaps" << QList<int>{0, 2} << true << zeros;
    QTest::newRow("higher shown lower") << "uneven" << QList<int>{} << true << reversed;
    QTest::newRow("higher shown lower, rotated") << "gaps" << QList<int>{1} << false << reversed;
    QTest::newRow("more values than two bytes hold") << "many" << QList<int>{1} << true << mils;
}

// A unit switch converts the values the series read instead of reading every
// sample again: the points, their bounds and the polar bounds are bit for bit
// those of a series that reads the samples afresh in the new system, and
// again after the switch back.
void tst_KessaSeriesPC::unitSwitchAsReadAfresh()
{
    QFETCH(QString, shape);
    QFETCH(QList<int>, steps);
    QFETCH(bool, relative);
    QFETCH(double, imperialLength);
    KessaMeasurement recording = shapeNamed(shape);
    KessaPCMeasurement measurement(recording);
    if (shape == QLatin1String("many"))
        measurement.getSensorUtils()->setCalibrationData(1.0, 0.0);
    const auto restore = imperialOfLength(imperialLength);
    const bool nan = imperialLength == 0.0;
    MAKE_DATA(data, measurement);
    KessaSeriesPCRaw series(&data, relative);
    FNWPointToPolarSeriesDataAdapter polar(new KessaSeriesPCRaw(&data, false), 20.0);
    polar.setZeroLevel(3.0);
    series.points();
    polar.boundingRect();
    move(data, steps);
    for (KessaLocaleUnits::System system : {KessaLocaleUnits::Imperial, KessaLocaleUnits::Metric}) {
        const quint64 reads = KessaSeriesPCRawReading::readCount();
        const quint64 conversions = KessaSeriesPCRawReading::conversionCount();
        KessaLocaleUnits::instance()->setUnitSystem(system);
        const Points array(series.points(), series.points() + series.size());
        const QRectF bounds = series.boundingRect();
        const QRectF polarBounds = polar.boundingRect();
        QCOMPARE(KessaSeriesPCRawReading::readCount(), reads);
        QVERIFY(KessaSeriesPCRawReading::conversionCount() > conversions);

        KessaSeriesPCRaw fresh(&data, relative);
        const Points expected(fresh.points(), fresh.points() + fresh.size());
        QVERIFY(!expected.isEmpty());
        if (std::isinf(imperialLength) && system == KessaLocaleUnits::Imperial) {
            QSet<bool> signs;
            for (int i = 0; i < data.getRawSampleCount(); ++i)
                signs.insert(std::signbit(KessaPlotRawSample(&data, i).getDisplayValue()));
            QCOMPARE(signs.size(), 2);
        }
        QCOMPARE(std::any_of(expected.cbegin(), expected.cend(), [](const QPointF &p) { return std::isnan(p.y()); }),
                 nan && system == KessaLocaleUnits::Imperial);
        QVERIFY(sameBits(array, expected));
        QVERIFY(sameBits(pointsOf(series), expected));
        QVERIFY(sameBits(bounds, qwtBoundingRect(fresh)));
        FNWPointToPolarSeriesDataAdapter freshPolar(new KessaSeriesPCRaw(&data, false), 20.0);
        freshPolar.setZeroLevel(3.0);
        QVERIFY(sameBits(polarBounds, qwtBoundingRect(freshPolar)));
    }
}

void tst_KessaSeriesPC::codedPointsAsTheirRange_data()
{
    QTest::addColumn<QString>("shape");
    // Steps in bars; 0 flips.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("nanHeights");
    QTest::newRow("as read") << "uneven" << QList<int>{} << true << false;
    QTest::newRow("rotated, absolute") << "uneven" << QList<int>{2} << false << false;
    QTest::newRow("rotated and flipped") << "uneven" << QList<int>{1, 0, 3} << true << false;
    QTest::newRow("empty and cut bars, rotated") << "gaps" << QList<int>{3, 0} << true << false;
    QTest::newRow("NaN heights, flipped") << "gaps" << QList<int>{0, 1} << true << true;
    QTest::newRow("more values than two bytes hold, rotated") << "many" << QList<int>{1} << true << false;
    QTest::newRow("more values than two bytes hold, flipped") << "many" << QList<int>{2, 0} << false << false;
    QTest::newRow("slip ring positions") << "slip ring" << QList<int>{1} << true << false;
}

// The coded points of any range, made by their rule (point k of a run at
// bar + (inBar + k) * step, of height values[code] - shift), are bit for bit
// the points the range holds; a slip ring, whose positions are converted,
// makes none.
void tst_KessaSeriesPC::codedPointsAsTheirRange()
{
    QFETCH(QString, shape);
    QFETCH(QList<int>, steps);
    QFETCH(bool, relative);
    QFETCH(bool, nanHeights);
    KessaMeasurement recording = shapeNamed(shape);
    recording.hasSlipRingDetails = shape == QLatin1String("slip ring");
    KessaPCMeasurement measurement(recording);
    if (shape == QLatin1String("many"))
        measurement.getSensorUtils()->setCalibrationData(1.0, 0.0);
    // A unit of length 0 shows the height at 0 µm as NaN.
    const auto restore = imperialOfLength(nanHeights ? 0.0 : 1.0);
    if (nanHeights)
        KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    MAKE_DATA(data, measurement);
    KessaSeriesPCRaw series(&data, relative);
    // Read before the moves, which then only change where the series reads.
    series.pointRange(0, 0);
    move(data, steps);
    const int n = int(series.size());
    QVERIFY(n > 20);
    const int barEnd = data.rawSampleStart(2) - 1;
    const QList<QPair<int, int>> ranges{{0, n - 1}, {n / 3, n - 2}, {barEnd, barEnd}, {barEnd + 1, n - 1},
                                        {1, barEnd}};
    bool anyNaN = false;
    for (const auto &range : ranges) {
        const int from = range.first;
        const int to = range.second;
        FNWCodedPoints coded;
        const bool made = series.codedPoints(from, to, coded);
        if (shape == QLatin1String("slip ring")) {
            QVERIFY(!made);
            continue;
        }
        QVERIFY(made);
        QCOMPARE(coded.wideCodes != nullptr, shape == QLatin1String("many"));
        Points fromCodes;
        for (const FNWCodedPoints::Run &run : qAsConst(coded.runs)) {
            for (int k = 0; k < run.count; ++k) {
                const int at = run.codeAt + k * run.codeStep;
                const quint32 code = coded.wideCodes ? coded.wideCodes[at] : coded.codes[at];
                QVERIFY(int(code) < coded.valueCount);
                fromCodes.append(QPointF(run.bar + (run.inBar + k) * run.step, coded.values[code] - coded.shift));
            }
        }
        const QPointF *points = series.pointRange(from, to);
        const Points expected(points, points + to - from + 1);
        anyNaN |= std::any_of(expected.cbegin(), expected.cend(), [](const QPointF &p) { return std::isnan(p.y()); });
        QVERIFY2(sameBits(fromCodes, expected), qPrintable(QStringLiteral("%1 .. %2").arg(from).arg(to)));
    }
    QCOMPARE(anyNaN, nanHeights);
}

void tst_KessaSeriesPC::slipRingPositions_data()
{
    QTest::addColumn<int>("system");
    QTest::newRow("metric") << int(KessaLocaleUnits::Metric);
    QTest::newRow("imperial") << int(KessaLocaleUnits::Imperial);
}

void tst_KessaSeriesPC::slipRingPositions()
{
    QFETCH(int, system);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::System(system));
    KessaPCMeasurement measurement(fixture::slipRing({1, 2, 3}));
    MAKE_DATA(data, measurement);
    FNLocaleUnits *position = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Position);
    const Points points = pointsOf(KessaSeriesPCBar(&data, true));
    QCOMPARE(points.at(0).x(), 0.0);
    QCOMPARE(points.at(2).x(), position->convertInValue(2));
}

void tst_KessaSeriesPC::boundingRectKeptUntilRebuild()
{
    KessaPCMeasurement measurement(fixture::commutator({10, 12, 9}));
    MAKE_DATA(data, measurement);
    KessaSeriesPCBar series(&data, false);
    const QRectF before = series.boundingRect();
    QCOMPARE(before, QRectF(QPointF(0.5, 9), QPointF(2.5, 12)));
    measurement.getBarData()->data[0].value = 100;
    QCOMPARE(series.boundingRect(), before);
    QCOMPARE(KessaSeriesPCBar(&data, false).boundingRect().bottom(), 100.0);
}

void tst_KessaSeriesPC::unconvertibleCalibrationDrawsNothing_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("converts");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("box's own") << 0.495 << -0.336 << true;
    QTest::newRow("large but convertible") << 1000.0 << 5.0 << true;
    QTest::newRow("NaN gain") << nan << 0.0 << false;
    QTest::newRow("infinite gain") << inf << 0.0 << false;
    QTest::newRow("NaN offset") << 0.495 << nan << false;
    // A count times 1e308 leaves the number range; 1 / 5e-324 does too.
    QTest::newRow("gain 1e308") << 1e308 << 0.0 << false;
    QTest::newRow("gain 5e-324") << 5e-324 << 0.0 << false;
    QTest::newRow("gain 0") << 0.0 << 0.0 << false;
}

// A calibration that cannot convert the samples gives no profile: neither a flat
// 0 µm line nor spikes to the number range's end, and no sample value.
void tst_KessaSeriesPC::unconvertibleCalibrationDrawsNothing()
{
    QFETCH(double, gain);
    QFETCH(double, offset);
    QFETCH(bool, converts);
    KessaPCMeasurement measurement(fixture::commutator({0, 0, 0}));
    fixture::setShape(measurement, 4, 0, 3000);
    measurement.getSensorUtils()->setCalibrationData(gain, offset);
    QCOMPARE(measurement.getSensorUtils()->convertsSamples(), converts);
    MAKE_DATA(data, measurement);
    QCOMPARE(pointsOf(KessaSeriesPCRaw(&data, false)).size(), converts ? 12 : 0);
    QCOMPARE(std::isfinite(KessaPlotRawSample(&data, 5).getDisplayValue()), converts);
}

QTEST_GUILESS_MAIN(tst_KessaSeriesPC)
#include "tst_kessaseriespc.moc"
