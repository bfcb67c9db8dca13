/*
 * Tests finding the curve sample nearest to a polar position and turning a widget pixel into such
 * a position. The search goes through the curves listed in the plot: the rounded azimuth decides
 * whether a curve takes part, the nearest azimuth picks its sample, and the smallest radial
 * distance picks among curves. Azimuth and radius are never mixed into one distance. The search
 * for a single curve can also be called alone, and then the curve has to be attached but not
 * listed.
 */
#include "kessatest.h"
#include "messagecapture.h"
#include "polarkittestsupport.h"

#include <fnwqwtpolarcurvepointgetter.h>

#include <qwt_polar_canvas.h>

typedef FNWQwtPolarCurvePointGetter::CurvePoint CurvePoint;

namespace {

QVector<QwtPointPolar> indexed(const QVector<double> &radii)
{
    QVector<QwtPointPolar> samples;
    // The azimuth equals the index, so in these curves a rounded azimuth names the sample
    // directly.
    for (int i = 0; i < radii.size(); ++i)
        samples.append(QwtPointPolar(i, radii.at(i)));
    return samples;
}

} // namespace

class tst_FNWQwtPolarCurvePointGetter : public QObject
{
    Q_OBJECT

private slots:
    void nothingFoundWithoutCurves();
    void roundedAzimuthSelectsCurves_data();
    void roundedAzimuthSelectsCurves();
    void nearestInAzimuthThenInRadius_data();
    void nearestInAzimuthThenInRadius();
    void onlyListedCurvesWithDataTakePart();
    void closestPointNeedsAnAttachedCurve();
    void toPolarPointFollowsZoom();
};

void tst_FNWQwtPolarCurvePointGetter::nothingFoundWithoutCurves()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    FNWQwtPolarCurvePointGetter getter(plot.get());

    const CurvePoint found = getter.getCurvePoint(QwtPointPolar(3.0, 4.0));
    // Callers must look at valid first: without a hit the point is the pole, which could pass for
    // a real sample, and the distance keeps a huge value.
    QVERIFY(!found.valid);
    QCOMPARE(found.point, QwtPointPolar(0.0, 0.0));
    QCOMPARE(found.distance, 2147483647.0);
}

void tst_FNWQwtPolarCurvePointGetter::roundedAzimuthSelectsCurves_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<int>("index");

    // -0.6 rounds to -1, and no sample has a negative index.
    QTest::newRow("-0.6 is below every curve") << 10 << -0.6 << -1;
    // Halves round upwards, so -0.5 still reaches sample 0.
    QTest::newRow("-0.5 rounds to 0") << 10 << -0.5 << 0;
    QTest::newRow("-0.5 on a one-sample curve") << 1 << -0.5 << 0;
    QTest::newRow("9.4 rounds to the last sample") << 10 << 9.4 << 9;
    // 9.5 rounds to 10, but the last of ten samples has index 9.
    QTest::newRow("9.5 rounds past the last sample") << 10 << 9.5 << -1;
    // Far beyond the range of int, and still to be turned down like any other azimuth past the
    // end.
    QTest::newRow("far out") << 10 << 1e300 << -1;
}

void tst_FNWQwtPolarCurvePointGetter::roundedAzimuthSelectsCurves()
{
    QFETCH(int, samples);
    QFETCH(double, azimuth);
    QFETCH(int, index);

    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    // The parentheses matter: they make a vector of that many fives, where braces would list the
    // two numbers as elements.
    plot->addCurve(makeCurve("c", indexed(QVector<double>(samples, 5.0))));
    FNWQwtPolarCurvePointGetter getter(plot.get());

    const CurvePoint found = getter.getCurvePoint(QwtPointPolar(azimuth, 5.0));
    QCOMPARE(found.valid, index >= 0);
    if (index >= 0) {
        QCOMPARE(found.index, index);
        QCOMPARE(found.curve, plot->getCurves().first());
        QCOMPARE(found.distance, 0.0);
    } else {
        QCOMPARE(found.point, QwtPointPolar(0.0, 0.0));
    }
}

void tst_FNWQwtPolarCurvePointGetter::nearestInAzimuthThenInRadius_data()
{
    QTest::addColumn<QVector<QwtPointPolar>>("first");
    QTest::addColumn<QVector<QwtPointPolar>>("second");
    QTest::addColumn<QwtPointPolar>("query");
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("distance");

    // Azimuth 3.2 is nearest to sample 3, whose radius 9 is |9 - 5| = 4 away. Sample 1 is closer
    // in radius, but azimuth comes first.
    QTest::newRow("the worked example")
        << indexed({ 4.0, 6.0, 5.5, 9.0, 1.0 }) << QVector<QwtPointPolar>() << QwtPointPolar(3.2, 5.0)
        << 0 << 3 << 4.0;
    // Both samples are 1 away in azimuth. The first is kept with |1 - 9| = 8, although the second
    // has exactly the radius asked for.
    QTest::newRow("azimuth tie keeps the lower index")
        << QVector<QwtPointPolar>{ { 0.0, 1.0 }, { 2.0, 9.0 } } << QVector<QwtPointPolar>()
        << QwtPointPolar(1.0, 9.0) << 0 << 0 << 8.0;
    // At azimuth 1 the radii are 5 and 8. The distances to 7 are 2 and 1, so the second curve
    // wins.
    QTest::newRow("the nearer radius wins across curves")
        << indexed({ 5.0, 5.0, 5.0 }) << indexed({ 8.0, 8.0, 8.0 }) << QwtPointPolar(1.0, 7.0) << 1 << 1
        << 1.0;
    // 5 and 9 are both 2 away from 7; a later curve must be strictly nearer to replace an earlier
    // one.
    QTest::newRow("radial tie keeps the earlier curve")
        << indexed({ 5.0, 5.0, 5.0 }) << indexed({ 9.0, 9.0, 9.0 }) << QwtPointPolar(2.0, 7.0) << 0 << 2
        << 2.0;
    // Sample 0 is taken with |1 - 4| = 3, though the last sample has the very radius asked for.
    QTest::newRow("no wrapping round the circle")
        << indexed({ 1.0, 2.0, 3.0, 4.0 }) << QVector<QwtPointPolar>() << QwtPointPolar(0.2, 4.0) << 0 << 0
        << 3.0;
}

void tst_FNWQwtPolarCurvePointGetter::nearestInAzimuthThenInRadius()
{
    QFETCH(QVector<QwtPointPolar>, first);
    QFETCH(QVector<QwtPointPolar>, second);
    QFETCH(QwtPointPolar, query);
    QFETCH(int, curve);
    QFETCH(int, index);
    QFETCH(double, distance);

    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    plot->addCurve(makeCurve("first", first));
    // An empty second column means a plot with one curve.
    if (!second.isEmpty())
        plot->addCurve(makeCurve("second", second));
    FNWQwtPolarCurvePointGetter getter(plot.get());

    const CurvePoint found = getter.getCurvePoint(query);
    QVERIFY(found.valid);
    QCOMPARE(found.curve, plot->getCurves().at(curve));
    QCOMPARE(found.index, index);
    QCOMPARE(found.distance, distance);
    // The result holds the curve's own sample, not the position asked for.
    QCOMPARE(found.point, found.curve->sample(index));
}

void tst_FNWQwtPolarCurvePointGetter::onlyListedCurvesWithDataTakePart()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    QwtPolarCurve *empty = new QwtPolarCurve(QStringLiteral("no data"));
    // Listed but without samples, so it must be passed over and not end the search.
    plot->addCurve(empty);
    QwtPolarCurve *unlisted = makeCurve("unlisted", indexed({ 7.0, 7.0 }));
    // Attached directly, the curve is drawn but missing from getCurves. With radius 7 it would win
    // at distance 0, so the 6 = |1 - 7| below shows that it was not searched.
    unlisted->attach(plot.get());
    plot->addCurve(makeCurve("listed", indexed({ 1.0, 1.0 })));
    FNWQwtPolarCurvePointGetter getter(plot.get());

    const CurvePoint found = getter.getCurvePoint(QwtPointPolar(1.0, 7.0));
    QVERIFY(found.valid);
    QCOMPARE(found.curve->title().text(), QStringLiteral("listed"));
    QCOMPARE(found.distance, 6.0);
}

void tst_FNWQwtPolarCurvePointGetter::closestPointNeedsAnAttachedCurve()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    FNWQwtPolarCurvePointGetter getter(plot.get());
    std::unique_ptr<QwtPolarCurve> loose(makeCurve("loose", indexed({ 3.0, 4.0 })));

    // A value no distance can have, to show that a failed call leaves the variable untouched.
    double distance = -7.0;
    QCOMPARE(getter.closestPoint(loose.get(), QwtPointPolar(1.0, 1.0), &distance), -1);
    QCOMPARE(distance, -7.0);

    loose->attach(plot.get());
    // Being attached is enough here. Sample 1 has radius 4, so the distance is |4 - 1| = 3.
    QCOMPARE(getter.closestPoint(loose.get(), QwtPointPolar(1.0, 1.0), &distance), 1);
    QCOMPARE(distance, 3.0);
    // The distance is optional: with a null pointer the index is still returned.
    QCOMPARE(getter.closestPoint(loose.get(), QwtPointPolar(0.1, 1.0), nullptr), 0);
    // The unique_ptr deletes this curve, so it must leave the plot's items, which the plot would
    // otherwise delete itself.
    loose->detach();
}

void tst_FNWQwtPolarCurvePointGetter::toPolarPointFollowsZoom()
{
    LoggingPolarStyler styler;
    auto plot = makePolarPlot(&styler);
    // Without azimuth labels the circle can fill the canvas, which the round pixel numbers below
    // depend on.
    plot->getGrid()->showAxis(QwtPolar::AxisAzimuth, false);
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    FNWQwtPolarCurvePointGetter getter(plot.get());

    MessageCapture debug;
    // The pole is at (200, 200) and radius 100 lies 200 px out. The pixel is 100 px east of the
    // pole, which makes radius 50 at azimuth 0.
    const QwtPointPolar east = getter.toPolarPoint(QPoint(300, 200));
    QVERIFY(qAbs(east.azimuth()) < 1e-9 && qAbs(east.radius() - 50.0) < 1e-9);
    QCOMPARE(debug.texts(QtDebugMsg).size(), 1);
    QCOMPARE(debug.texts(QtDebugMsg).first(),
             QStringLiteral("FNWQwtPolarCurvePointGetter::toPolarPoint QPoint(300,200) -> QwtPointPolar(0,50)"));

    // The zoom puts radius 50 in the east at the canvas centre, so the pixel that was the pole
    // must now give that point.
    plot->zoom(QwtPointPolar(0.0, 50.0), 0.5);
    const QwtPointPolar centre = getter.toPolarPoint(QPoint(200, 200));
    QVERIFY(qAbs(centre.azimuth()) < 1e-9 && qAbs(centre.radius() - 50.0) < 1e-9);
}

KESSA_TEST_MAIN(tst_FNWQwtPolarCurvePointGetter)
#include "tst_fnwqwtpolarcurvepointgetter.moc"
