/*
 * Tests how the getter finds the curve sample under a position and steps from a found sample to
 * its neighbours or to other curves. Most tests use small flat curves on a plot where one unit is
 * one pixel, so indexes and distances can be worked out by hand. The last test instead generates
 * large random curves and holds closestPoint() to a plain scan of the same window, including the
 * number of samples it reads. The plot owns the curves added to it; init() builds a new plot for
 * every row and cleanup() deletes it.
 */
#include "fnwqwtplotcurvepointgetter.h"

#include "kessatest.h"
#include "plotkittesthelpers.h"
#include "pointarrayseries.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

using PlotCurvePoint = FNWQwtPlotCurvePointGetter::PlotCurvePoint;

namespace {

// Samples at x = first, first + step, ... (count of them), all at height y.
QVector<QPointF> flatSamples(int count, double y, double first = 0.0, double step = 1.0)
{
    // With the default start and step a sample's index equals its x, which the index checks in the
    // tests rely on.
    QVector<QPointF> samples;
    for (int i = 0; i < count; ++i)
        samples << QPointF(first + i * step, y);
    return samples;
}

// closestPoint by its definition: every sample of the window in turn.
int scannedClosestPoint(const QwtPlotCurve *curve, const QPoint &pos, double *dx, double *dy)
{
    const QwtScaleMap xMap = curve->plot()->canvasMap(curve->xAxis());
    const QwtScaleMap yMap = curve->plot()->canvasMap(curve->yAxis());
    const QwtSeriesData<QPointF> &series = *curve->data();
    const qint64 n = qint64(series.size());
    const double first = series.sample(0).x();
    const double last = series.sample(size_t(n - 1)).x();
    qint64 lo = 0;
    qint64 hi = n;
    // If the first and last sample share one x there is no density to compute, as the division
    // would be by zero; the whole series is scanned then.
    if (first != last) {
        // Samples per unit of x, used to turn x values into indexes. For 400 samples at x = 0 to
        // 399 it is about 1.0025; with k = 100 the window runs from index trunc(94 * 1.0025) = 94
        // up to, but not including, 106.
        const double density = n / (last - first);
        const double k = std::trunc(xMap.invTransform(pos.x()));
        lo = qint64(qBound(0.0, std::trunc((k - 6) * density), double(n)));
        const double h = std::trunc((k + 6) * density);
        // An upper bound outside the series leaves hi at n. This holds for a negative bound too:
        // at k = -10 lo is 0 and all samples are scanned.
        if (h >= 0 && h < n)
            hi = qint64(h);
    }
    // An empty window leaves these start values in place and returns -1.
    double bestDx = 1e10;
    double bestDy = 1e10;
    int best = -1;
    for (qint64 i = lo; i < hi; ++i) {
        const QPointF sample = series.sample(size_t(i));
        // The horizontal distance is in pixels, the vertical one in plot units. The vertical
        // distance is just reported; it has no say in which sample is chosen, so a sample whose y
        // is NaN can win.
        const double d = qAbs(xMap.transform(sample.x()) - pos.x());
        // The strict comparison keeps the lower index when several samples are equally near.
        if (d < bestDx) {
            bestDx = d;
            bestDy = qAbs(sample.y() - yMap.invTransform(pos.y()));
            best = int(i);
        }
    }
    *dx = bestDx;
    *dy = bestDy;
    return best;
}

bool sameNumber(double a, double b)
{
    // NaN doesn't equal itself, so two NaN distances have to be matched explicitly. Other values
    // must agree exactly, without a tolerance.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Points of a commutator as the plot shows them: in peak mode one per bar at
// its middle, in shape mode each bar's samples spread evenly over the bar,
// bars of uneven sample counts. Rotated by a number of bars and flipped as the
// measurement is, with NaN values and runs of repeated x among them.
QVector<QPointF> commutatorPoints(QRandomGenerator &random, bool shape, int count, int rotation, bool flipped)
{
    // Shape mode uses 8 to 63 bars, as bounded() excludes its upper limit; in peak mode every
    // sample is a bar of its own.
    const int bars = shape ? qMax(4, int(random.bounded(8, 64))) : count;
    QVector<int> sizes(bars, 1);
    if (shape) {
        // Bar sizes vary by up to a quarter around the mean: 1000 samples on 50 bars give 20 each,
        // varied from 15 to 25. The total therefore just comes near count, and callers must use
        // the size of the returned vector.
        const int each = qMax(1, count / bars);
        for (int &size : sizes)
            size = qMax(1, each + int(random.bounded(-each / 4, each / 4 + 1)));
    }
    // The remainder keeps the rotation within the vector, since it may exceed the number of bars.
    std::rotate(sizes.begin(), sizes.begin() + rotation % bars, sizes.end());
    if (flipped)
        std::reverse(sizes.begin(), sizes.end());
    QVector<QPointF> points;
    for (int b = 0; b < bars; ++b) {
        for (int k = 0; k < sizes.at(b); ++k) {
            // In a bar of 20 samples the step is 0.05, so bar 3 covers 3.0 to 3.95 and stays clear
            // of bar 4. In peak mode its one sample lies at 3.5.
            const double x = shape ? b + k * (1.0 / sizes.at(b)) : b + 0.5;
            const double y = random.bounded(4) == 0 ? qQNaN() : 100.0 * random.generateDouble() - 50.0;
            points << QPointF(x, y);
        }
    }
    // At about one point in twenty, a run of one to seven points takes over the x of the point
    // before it. Later points have larger x, so the sequence still doesn't decrease. The qMin
    // bound cuts a run off at the end of the vector.
    for (int i = 1; i < points.size(); ++i) {
        if (random.bounded(20) == 0) {
            const int run = int(random.bounded(1, 8));
            for (int j = i; j < qMin(points.size(), i + run); ++j)
                points[j].setX(points.at(i - 1).x());
            i += run;
        }
    }
    return points;
}

} // namespace

// The plot is pixel-exact (x 0..400, y 0..300, one unit per pixel), so the
// tolerance is exactly 10 % of 300 = 30 plot units.
class tst_FNWQwtPlotCurvePointGetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothingFound_data();
    void nothingFound();
    void verticalToleranceIsStrict_data();
    void verticalToleranceIsStrict();
    void horizontallyNearestSampleDecidesAlone();
    void equalHorizontalDistanceTakesLowerIndex();
    void nearerCurveWins();
    void equalDistanceTakesCurveListedFirst();
    void curveNotAddedIsNeverFound();
    void invertedLeftAxisFindsNothing();
    void widgetCoordinatesAreCanvasPixels();
    void steppingWithinCurve();
    void steppingBetweenCurves();
    void steppingKeepsInvalidAndUnlistedPoints();
    void lookupsByIndex();
    void distanceIsEuclidean();
    void searchFindsWhatTheScanFinds_data();
    void searchFindsWhatTheScanFinds();

private:
    PlainStyler m_styler;
    FNWPlot *m_plot = nullptr;
    // Fetched from the plot in init(). It goes with that plot, so use it only between init() and
    // cleanup().
    FNWQwtPlotCurvePointGetter *m_getter = nullptr;
};

void tst_FNWQwtPlotCurvePointGetter::init()
{
    m_plot = new FNWPlot(&m_styler, nullptr);
    m_plot->init();
    // If this fails, Qt Test skips the test function, so no test runs on a plot with other scales.
    QVERIFY(showPixelExactPlot(m_plot));
    m_getter = m_plot->curvePointGetter;
}

void tst_FNWQwtPlotCurvePointGetter::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

void tst_FNWQwtPlotCurvePointGetter::nothingFound_data()
{
    QTest::addColumn<bool>("withCurve");
    QTest::addColumn<QPointF>("pos");

    QTest::newRow("plot without curves") << false << QPointF(100, 150);
    QTest::newRow("negative x") << true << QPointF(-0.5, 150);
    // The position lies exactly on the last sample in both directions and still finds nothing: the
    // searched range ends before the last sample's x.
    QTest::newRow("at the last sample's x") << true << QPointF(399, 150);
    QTest::newRow("beyond the last sample") << true << QPointF(399.5, 150);
    // The nearest sample is 140 units below, far beyond the tolerance of 30.
    QTest::newRow("far above the curve") << true << QPointF(100, 290);
}

void tst_FNWQwtPlotCurvePointGetter::nothingFound()
{
    QFETCH(bool, withCurve);
    QFETCH(QPointF, pos);
    if (withCurve)
        m_plot->addCurve(makeCurve("A", flatSamples(400, 150)), false);

    const PlotCurvePoint found = m_getter->getCurvePoint(pos);
    QVERIFY(!found.valid);
    // These are the values of a result without a hit; the distance is the largest 32-bit signed
    // integer.
    QCOMPARE(found.point, QPointF(0, 0));
    QCOMPARE(found.distance, 2147483647.0);
}

void tst_FNWQwtPlotCurvePointGetter::verticalToleranceIsStrict_data()
{
    QTest::addColumn<double>("sampleY");
    QTest::addColumn<bool>("found");

    // A distance of 30 equals the tolerance and is refused, whereas 29.99 is accepted.
    QTest::newRow("exactly 10 % above") << 180.0 << false;
    QTest::newRow("exactly 10 % below") << 120.0 << false;
    QTest::newRow("just under 10 %") << 179.99 << true;
    QTest::newRow("on the position") << 150.0 << true;
}

void tst_FNWQwtPlotCurvePointGetter::verticalToleranceIsStrict()
{
    QFETCH(double, sampleY);
    QFETCH(bool, found);
    // All other samples lie at 0, 150 units below the position, so sample 100 alone can be found.
    QVector<QPointF> samples = flatSamples(400, 0);
    samples[100].setY(sampleY);
    QwtPlotCurve *curve = makeCurve("A", samples);
    m_plot->addCurve(curve, false);

    const PlotCurvePoint result = m_getter->getCurvePoint(QPointF(100, 150));
    QCOMPARE(result.valid, found);
    if (found) {
        QCOMPARE(result.curve, curve);
        QCOMPARE(result.index, 100u);
        QCOMPARE(result.point, QPointF(100, sampleY));
        QCOMPARE(result.distance, qAbs(sampleY - 150.0));
    }
}

void tst_FNWQwtPlotCurvePointGetter::horizontallyNearestSampleDecidesAlone()
{
    // Sample 100 is out of reach vertically; its neighbours lie on the
    // position but are a pixel away, so nothing is found.
    QVector<QPointF> samples = flatSamples(400, 150);
    samples[100].setY(250);
    m_plot->addCurve(makeCurve("A", samples), false);

    QVERIFY(!m_getter->getCurvePoint(QPointF(100, 150)).valid);
    QVERIFY(m_getter->getCurvePoint(QPointF(101, 150)).valid);
}

void tst_FNWQwtPlotCurvePointGetter::equalHorizontalDistanceTakesLowerIndex()
{
    // Samples every 2 units: x = 101 lies one pixel from x = 100 and x = 102.
    QwtPlotCurve *curve = makeCurve("A", flatSamples(200, 150, 0.0, 2.0));
    m_plot->addCurve(curve, false);

    const PlotCurvePoint result = m_getter->getCurvePoint(QPointF(101, 150));
    QVERIFY(result.valid);
    QCOMPARE(result.index, 50u);
    QCOMPARE(result.point, QPointF(100, 150));

    // Preset to a value no distance can have, so an output left unwritten would be noticed.
    double dx = -1;
    double dy = -1;
    // The position lies one pixel from samples 50 and 51 and 10 units above both; the lower index
    // is expected.
    QCOMPARE(m_getter->closestPoint(curve, pixelOf(*m_plot, QPointF(101, 160)), &dx, &dy), 50);
    QCOMPARE(dx, 1.0);
    QCOMPARE(dy, 10.0);
}

void tst_FNWQwtPlotCurvePointGetter::nearerCurveWins()
{
    QwtPlotCurve *far = makeCurve("far", flatSamples(400, 170));
    QwtPlotCurve *near = makeCurve("near", flatSamples(400, 140));
    // The farther curve, 20 units away, is added first. Both are within the tolerance, so it would
    // win if the order of adding decided.
    m_plot->addCurve(far, false);
    m_plot->addCurve(near, false);

    const PlotCurvePoint result = m_getter->getCurvePoint(QPointF(100, 150));
    QVERIFY(result.valid);
    QCOMPARE(result.curve, near);
    QCOMPARE(result.distance, 10.0);
}

void tst_FNWQwtPlotCurvePointGetter::equalDistanceTakesCurveListedFirst()
{
    QwtPlotCurve *a = makeCurve("A", flatSamples(400, 160));
    QwtPlotCurve *b = makeCurve("B", flatSamples(400, 160));
    m_plot->addCurve(a, false);
    m_plot->addCurve(b, false);
    QCOMPARE(m_getter->getCurvePoint(QPointF(100, 150)).curve, a);

    // Both curves are 10 units away. Removing and adding the first one again moves it to the end
    // of the list, so the other must now be found. removeCurve() thus has to leave the curve
    // alive.
    m_plot->removeCurve(a);
    m_plot->addCurve(a, false);
    QCOMPARE(m_getter->getCurvePoint(QPointF(100, 150)).curve, b);
}

void tst_FNWQwtPlotCurvePointGetter::curveNotAddedIsNeverFound()
{
    QwtPlotCurve *stranger = makeCurve("stranger", flatSamples(400, 150));
    // Attached to the plot through Qwt, the curve is drawn, but it hasn't gone through addCurve()
    // and so isn't in the list that is searched.
    stranger->attach(m_plot);  // deleted with the plot
    QVERIFY(!m_getter->getCurvePoint(QPointF(100, 150)).valid);
}

void tst_FNWQwtPlotCurvePointGetter::invertedLeftAxisFindsNothing()
{
    m_plot->addCurve(makeCurve("A", flatSamples(400, 150)), false);
    // Ten percent of the range from 300 down to 0 is -30, and no distance is smaller than that,
    // even directly on the curve.
    m_plot->setAxisScale(QwtPlot::yLeft, 300, 0);  // negative tolerance
    m_plot->replot();
    QVERIFY(!m_getter->getCurvePoint(QPointF(100, 150)).valid);
}

void tst_FNWQwtPlotCurvePointGetter::widgetCoordinatesAreCanvasPixels()
{
    QwtPlotCurve *curve = makeCurve("A", flatSamples(400, 150));
    m_plot->addCurve(curve, false);

    const PlotCurvePoint result = m_getter->getCurvePointByWidgetCoords(pixelOf(*m_plot, QPointF(120, 155)));
    QVERIFY(result.valid);
    QCOMPARE(result.index, 120u);
    QCOMPARE(result.distance, 5.0);
}

void tst_FNWQwtPlotCurvePointGetter::steppingWithinCurve()
{
    QwtPlotCurve *curve = makeCurve("A", flatSamples(10, 150));
    m_plot->addCurve(curve, false);
    // Index 8 is the last one a position can find here, as the range ends before the last sample
    // at x = 9.
    PlotCurvePoint found = m_getter->getCurvePoint(QPointF(8, 152));
    QVERIFY(found.valid);
    QCOMPARE(found.distance, 2.0);

    const PlotCurvePoint next = m_getter->getNextCurvePoint(found);
    QVERIFY(next.valid);
    QCOMPARE(next.index, 9u);
    QCOMPARE(next.point, QPointF(9, 150));
    // The step lands on a sample itself, so the distance of 2 from the search isn't carried along.
    QCOMPARE(next.distance, 0.0);

    // On the last sample the given point comes back unchanged, old distance and all.
    PlotCurvePoint last = found;
    last.index = 9;
    last.point = QPointF(9, 150);
    const PlotCurvePoint stay = m_getter->getNextCurvePoint(last);
    QVERIFY(stay.valid);
    QCOMPARE(stay.index, 9u);
    QCOMPARE(stay.distance, 2.0);

    const PlotCurvePoint prev = m_getter->getPrevCurvePoint(found);
    QCOMPARE(prev.index, 7u);
    QCOMPARE(prev.distance, 0.0);

    PlotCurvePoint first = found;
    first.index = 0;
    const PlotCurvePoint stayFirst = m_getter->getPrevCurvePoint(first);
    QCOMPARE(stayFirst.index, 0u);
    QCOMPARE(stayFirst.distance, 2.0);
}

void tst_FNWQwtPlotCurvePointGetter::steppingBetweenCurves()
{
    QwtPlotCurve *a = makeCurve("A", flatSamples(10, 100));
    QwtPlotCurve *b = makeCurve("B", flatSamples(10, 200));
    QwtPlotCurve *shortCurve = makeCurve("short", flatSamples(3, 250));
    m_plot->addCurve(a, false);
    m_plot->addCurve(b, false);
    m_plot->addCurve(shortCurve, false);

    // The arguments are the curve's place in the list and the sample index, unlike the overload
    // that searches around a position.
    PlotCurvePoint onA = m_getter->getCurvePoint(0, 5);
    // A value that a fresh lookup wouldn't give, so the zero expected after each step shows that
    // the point was read anew.
    onA.distance = 7.0;
    const PlotCurvePoint onB = m_getter->getNextCurveForPoint(onA);
    QCOMPARE(onB.curve, b);
    QCOMPARE(onB.index, 5u);
    QCOMPARE(onB.point, QPointF(5, 200));
    QCOMPARE(onB.distance, 0.0);

    // The next curve has too few samples: the point comes back unchanged.
    const PlotCurvePoint blocked = m_getter->getNextCurveForPoint(onB);
    QCOMPARE(blocked.curve, b);
    QCOMPARE(blocked.index, 5u);

    // On the last curve the same index is read again from that curve.
    PlotCurvePoint onShort = m_getter->getCurvePoint(2, 1);
    onShort.distance = 3.0;
    const PlotCurvePoint again = m_getter->getNextCurveForPoint(onShort);
    QCOMPARE(again.curve, shortCurve);
    QCOMPARE(again.index, 1u);
    QCOMPARE(again.distance, 0.0);

    // On the first curve stepping back stays there.
    const PlotCurvePoint stay = m_getter->getPrevCurveForPoint(onA);
    QCOMPARE(stay.curve, a);
    QCOMPARE(stay.distance, 0.0);
    QCOMPARE(m_getter->getPrevCurveForPoint(onB).curve, a);
}

void tst_FNWQwtPlotCurvePointGetter::steppingKeepsInvalidAndUnlistedPoints()
{
    QwtPlotCurve *a = makeCurve("A", flatSamples(10, 100));
    m_plot->addCurve(a, false);

    // The point is complete except for the flag, so the flag alone must make all four steps return
    // it as it is, distance included.
    PlotCurvePoint invalid = m_getter->getCurvePoint(0, 5);
    invalid.valid = false;
    invalid.distance = 4.0;
    for (const PlotCurvePoint &result :
         {m_getter->getNextCurvePoint(invalid), m_getter->getPrevCurvePoint(invalid),
          m_getter->getNextCurveForPoint(invalid), m_getter->getPrevCurveForPoint(invalid)}) {
        QVERIFY(!result.valid);
        QCOMPARE(result.index, 5u);
        QCOMPARE(result.distance, 4.0);
    }

    // The curve has a sample at index 5, so what stops the step is that the list doesn't contain
    // it. It was attached to no plot and must be deleted here.
    QwtPlotCurve *stranger = makeCurve("stranger", flatSamples(10, 100));
    PlotCurvePoint unlisted = m_getter->getCurvePoint(0, 5);
    unlisted.curve = stranger;
    unlisted.distance = 4.0;
    QCOMPARE(m_getter->getNextCurveForPoint(unlisted).distance, 4.0);
    QCOMPARE(m_getter->getPrevCurveForPoint(unlisted).curve, stranger);
    delete stranger;
}

void tst_FNWQwtPlotCurvePointGetter::lookupsByIndex()
{
    QwtPlotCurve *a = makeCurve("A", flatSamples(10, 100));
    QwtPlotCurve *b = makeCurve("B", flatSamples(4, 200));
    m_plot->addCurve(a, false);
    m_plot->addCurve(b, false);

    QCOMPARE(m_getter->getNumCurves(), 2);
    QCOMPARE(m_getter->getCurveByIndex(1), b);
    // Indexes outside the list give a null pointer, below it as well as past its end.
    QVERIFY(!m_getter->getCurveByIndex(-1));
    QVERIFY(!m_getter->getCurveByIndex(2));

    const PlotCurvePoint onB = m_getter->getCurvePoint(1, 3);
    QVERIFY(onB.valid);
    QCOMPARE(onB.point, QPointF(3, 200));
    QCOMPARE(m_getter->getCurveIndex(onB), 1);

    // One lookup misses the curve (two exist, index 2), the other the sample (four exist, index
    // 4); both give the same invalid result.
    for (const PlotCurvePoint &missing : {m_getter->getCurvePoint(2, 0), m_getter->getCurvePoint(1, 4)}) {
        QVERIFY(!missing.valid);
        QCOMPARE(missing.point, QPointF(0, 0));
    }
}

void tst_FNWQwtPlotCurvePointGetter::distanceIsEuclidean()
{
    QCOMPARE(FNWQwtPlotCurvePointGetter::distance(1, 2, 4, 6), 5.0);
    QCOMPARE(FNWQwtPlotCurvePointGetter::distance(-1, -1, -1, -1), 0.0);
}

void tst_FNWQwtPlotCurvePointGetter::searchFindsWhatTheScanFinds_data()
{
    QTest::addColumn<bool>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("ordered");

    for (bool shape : {false, true}) {
        for (int count : {100, 1000, 10000, 100000, 1000000}) {
            for (const char *view : {"zoom base", "zoomed", "panned", "reversed axis"}) {
                QTest::addRow("%s, %d samples, %s", shape ? "shape" : "peak", count, view)
                    << shape << count << QString::fromLatin1(view) << true;
            }
        }
    }
    // Disorder along x rules out halving the range. The result must still match the scan, but the
    // limit on samples read isn't applied to this row.
    QTest::newRow("not in order along x") << true << 100000 << QStringLiteral("zoom base") << false;
}

// Over curves in order along x the search returns the sample and the distances
// the scan of the whole window returns, reading a few dozen samples for it.
void tst_FNWQwtPlotCurvePointGetter::searchFindsWhatTheScanFinds()
{
    QFETCH(bool, shape);
    QFETCH(int, count);
    QFETCH(QString, view);
    QFETCH(bool, ordered);

    // The seed comes from the row's own values, so each run of a row gets the same data and a
    // failure can be repeated.
    QRandomGenerator random(quint32(count * 8 + shape * 4 + view.size()));
    const int rotation = int(random.bounded(1000));
    QVector<QPointF> points = commutatorPoints(random, shape, count, rotation, random.bounded(2) == 1);
    // The first and last samples keep their places, because the scan derives its density from them
    // and the view length below comes from the last one.
    if (!ordered)
        std::shuffle(points.begin() + 1, points.end() - 1, random);
    auto *series = new PointArraySeries(points, ordered);
    auto *curve = new QwtPlotCurve;
    // The curve takes ownership of the series, and the plot that of the curve. The pointer to the
    // series is kept to read its counter.
    curve->setData(series);
    m_plot->addCurve(curve, false);

    const double length = std::ceil(points.last().x()) + 1.0;
    double x0 = 0.0;
    double x1 = length;
    if (view == QLatin1String("zoomed")) {
        const double width = length * (0.01 + 0.3 * random.generateDouble());
        x0 = (length - width) * random.generateDouble();
        x1 = x0 + width;
    } else if (view == QLatin1String("panned")) {
        // The view is centred on x = 0, so half of it lies before the data. Shifted by the length,
        // it is centred on the far end instead and half of it lies behind the data.
        const double width = length * (0.05 + 0.5 * random.generateDouble());
        x0 = -width / 2;
        x1 = width / 2;
        if (random.bounded(2) == 1) {
            x0 += length;
            x1 += length;
        }
    } else if (view == QLatin1String("reversed axis")) {
        std::swap(x0, x1);
    }
    // The y values lie between -50 and 50, so this range shows all of them.
    fixScales(m_plot, x0, x1, -60, 60);

    // Must be fetched after the scales are set, as it is a copy of the mapping at this moment.
    const QwtScaleMap xMap = m_plot->canvasMap(QwtPlot::xBottom);
    // The number of halvings that narrows count samples to one: 10 for 1000 samples, 20 for a
    // million.
    const int bits = int(std::ceil(std::log2(count + 1)));
    // The reference scan may walk through the whole series for each position, so the largest
    // curves are tested at fewer of them.
    const int positions = count >= 1000000 ? 60 : 300;
    for (int p = 0; p < positions; ++p) {
        // Half of them on a sample's own pixel, where ties are.
        const int x = p % 2 == 0 ? qRound(xMap.transform(points.at(int(random.bounded(points.size()))).x()))
                                 : int(random.bounded(-20, 421));
        const QPoint pos(x, int(random.bounded(0, 300)));
        double expectedDx = 0;
        double expectedDy = 0;
        const int expected = scannedClosestPoint(curve, pos, &expectedDx, &expectedDy);
        double dx = -1;
        double dy = -1;
        // Reset after the reference scan, which reads through the same series and would otherwise
        // be counted with the search.
        series->reads = 0;
        const int found = m_getter->closestPoint(curve, pos, &dx, &dy);
        const QByteArray where = QStringLiteral("at (%1, %2): %3 for %4, dx %5 for %6, dy %7 for %8")
                                     .arg(pos.x()).arg(pos.y()).arg(found).arg(expected)
                                     .arg(dx).arg(expectedDx).arg(dy).arg(expectedDy).toUtf8();
        QVERIFY2(found == expected && sameNumber(dx, expectedDx) && sameNumber(dy, expectedDy), where.constData());
        // Allows about three reads per halving and a few more around the hit: 38 for 1000 samples,
        // 68 for a million. A search that walked through the samples one by one would soon exceed
        // it.
        if (ordered)
            QVERIFY2(series->reads <= 3 * bits + 8, qPrintable(QStringLiteral("%1 samples read").arg(series->reads)));
    }
}

KESSA_TEST_MAIN(tst_FNWQwtPlotCurvePointGetter)
#include "tst_fnwqwtplotcurvepointgetter.moc"
