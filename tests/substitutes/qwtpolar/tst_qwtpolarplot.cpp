/*
 * Checks how the polar plot builds its scales, passes them to its items and draws those items.
 * Most cases attach a LoggingItem or install a LoggingScaleEngine, change a setting, call replot()
 * or render(), and then read what the item or engine recorded. Data flows from the items' radius
 * intervals through the engine's autoscaling and division into scaleDiv(), and from there back to
 * the items. The remaining cases cover zooming, ownership of items and engines, automatic
 * replotting, and the circle the plot paints into.
 */
#include "kessatest.h"
#include "polartestitems.h"
#include "recordingpaintdevice.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_plot.h>

#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

// Radius interval and flags of one item in a data row. A min above max makes the interval invalid,
// which one row uses on purpose.
struct ItemSetup
{
    double min;
    double max;
    bool autoScale;
    bool visible;
};

} // namespace

// QTest columns and QFETCH need the list as a metatype. The macro specialises a template of Qt's,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<ItemSetup>)

class tst_QwtPolarPlot : public QObject
{
    Q_OBJECT

private slots:
    void scaleMaps_data();
    void scaleMaps();
    void zoomFactorMustBePositive_data();
    void zoomFactorMustBePositive();
    void autoScaleUnitesItemIntervals_data();
    void autoScaleUnitesItemIntervals();
    void noValidIntervalKeepsPreviousDivision();
    void engineRedividesTheKeptRange();
    void fixedScaleIgnoresItems();
    void divisionsReachItems();
    void itemsDrawnInZOrder();
    void plotOwnsAttachedItems();
    void autoReplotFollowsItemChanges();
    void replacedScaleEngineIsDeleted();
    void plotBackgroundFillsPlotCircle();
    void marginHintShrinksPlotCircle();
};

void tst_QwtPolarPlot::scaleMaps_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("azimuthMin");
    QTest::addColumn<double>("azimuthMax");
    QTest::addColumn<double>("zoomFactor");
    // The plot circle has a radius of 200 pixels unzoomed, and the radial map ends at 200 divided
    // by the factor: 200 / 0.5 = 400 when zoomed in, 200 / 4 = 50 when zoomed out.
    QTest::addColumn<double>("radialPaintEnd");

    QTest::newRow("degrees from east") << 0.0 << 0.0 << 360.0 << 1.0 << 200.0;
    QTest::newRow("clockwise from top") << M_PI_2 << 24.0 << 0.0 << 1.0 << 200.0;
    QTest::newRow("zoomed in twice") << 0.0 << 0.0 << 360.0 << 0.5 << 400.0;
    QTest::newRow("zoomed out") << 1.0 << 0.0 << 100.0 << 4.0 << 50.0;
}

void tst_QwtPolarPlot::scaleMaps()
{
    QFETCH(double, origin);
    QFETCH(double, azimuthMin);
    QFETCH(double, azimuthMax);
    QFETCH(double, zoomFactor);
    QFETCH(double, radialPaintEnd);

    auto plot = makePlot();
    plot->setAzimuthOrigin(origin);
    plot->setScale(QwtPolar::Azimuth, azimuthMin, azimuthMax);
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    // The default position is the pole, so only the factor affects the radial map.
    plot->zoom(QwtPointPolar(), zoomFactor);

    const QwtScaleMap azimuthMap = plot->scaleMap(QwtPolar::Azimuth);
    QCOMPARE(azimuthMap.p1(), origin);
    // The paint range is one full turn upwards from the origin even for a scale from 24 to 0; the
    // reversed direction shows only in s1 being greater than s2.
    QCOMPARE(azimuthMap.p2(), origin + 2.0 * M_PI);
    QCOMPARE(azimuthMap.s1(), azimuthMin);
    QCOMPARE(azimuthMap.s2(), azimuthMax);

    const QwtScaleMap radialMap = plot->scaleMap(QwtPolar::Radius);
    QCOMPARE(radialMap.p1(), 0.0);
    QCOMPARE(radialMap.p2(), radialPaintEnd);
    QCOMPARE(radialMap.s1(), 0.0);
    QCOMPARE(radialMap.s2(), 100.0);
    QCOMPARE(plot->zoomFactor(), zoomFactor);
}

void tst_QwtPolarPlot::zoomFactorMustBePositive_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("negative") << -0.5;
    QTest::newRow("zero") << 0.0;
    // NaN compares false with everything, so a test for "factor <= 0" alone would let it through.
    QTest::newRow("not a number") << qQNaN();
}

void tst_QwtPolarPlot::zoomFactorMustBePositive()
{
    QFETCH(double, factor);

    auto plot = makePlot();
    // A valid zoom comes first, so that the rejected one has something to spoil. Neither its
    // factor nor its position may be taken over: the plot stays at 0.5 and (1.0, 20.0).
    plot->zoom(QwtPointPolar(1.0, 20.0), 0.5);
    plot->zoom(QwtPointPolar(2.0, 30.0), factor);

    QCOMPARE(plot->zoomFactor(), 0.5);
    QCOMPARE(plot->zoomPos(), QwtPointPolar(1.0, 20.0));
}

void tst_QwtPolarPlot::autoScaleUnitesItemIntervals_data()
{
    QTest::addColumn<QList<ItemSetup>>("items");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");

    // The union spans the lowest and highest bound: 2 to 5 and 4 to 9 give 2 to 9. In the rows
    // below, one of the two items must be left out, so the other's interval comes back unchanged.
    QTest::newRow("two curves") << QList<ItemSetup>{ { 2.0, 5.0, true, true }, { 4.0, 9.0, true, true } }
                                << 2.0 << 9.0;
    QTest::newRow("not autoscaled adds nothing")
        << QList<ItemSetup>{ { 2.0, 5.0, true, true }, { -100.0, 100.0, false, true } } << 2.0 << 5.0;
    QTest::newRow("hidden adds nothing")
        << QList<ItemSetup>{ { 2.0, 5.0, true, true }, { 0.0, 50.0, true, false } } << 2.0 << 5.0;
    QTest::newRow("invalid adds nothing")
        << QList<ItemSetup>{ { 1.0, -1.0, true, true }, { 3.0, 7.0, true, true } } << 3.0 << 7.0;
}

void tst_QwtPolarPlot::autoScaleUnitesItemIntervals()
{
    QFETCH(QList<ItemSetup>, items);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);

    auto plot = makePlot();
    LoggingScaleEngine *engine = new LoggingScaleEngine;
    // Makes the engine widen what it is given, so the range it divides can be told apart from the
    // plain union.
    engine->autoScaleShift = 0.5;
    plot->setScaleEngine(QwtPolar::Radius, engine);
    QVERIFY(plot->hasAutoScale(QwtPolar::Radius));

    QList<LoggingItem *> attached;
    for (const ItemSetup &setup : items) {
        LoggingItem *item = new LoggingItem(QStringLiteral("item"));
        item->radiusInterval = QwtInterval(setup.min, setup.max);
        item->setItemAttribute(QwtPolarItem::AutoScale, setup.autoScale);
        item->setVisible(setup.visible);
        item->attach(plot.get());
        attached.append(item);
    }

    // Setting up the plot and attaching items may already have called the engine; only the calls
    // of the replot below are to be counted.
    engine->autoScaleCalls.clear();
    engine->divideCalls.clear();
    plot->replot();

    // The engine gets the union, may widen it, and divides what it made of it.
    QCOMPARE(engine->autoScaleCalls.size(), 1);
    QCOMPARE(engine->autoScaleCalls.first().first, expectedMin);
    QCOMPARE(engine->autoScaleCalls.first().second, expectedMax);
    QCOMPARE(engine->divideCalls.size(), 1);
    // For the union 2 to 9 the divided range has to reach at least from 1.5 to 9.5. A plot that
    // divided the raw union would fail here.
    QVERIFY(engine->divideCalls.first().first <= expectedMin + 0.5);
    QVERIFY(engine->divideCalls.first().second >= expectedMax + 0.5);

    const QwtScaleDiv radialDiv = *plot->scaleDiv(QwtPolar::Radius);
    // Covers hidden items and those that take no part in autoscaling: they add nothing to the
    // range but still get the resulting division.
    for (LoggingItem *item : attached)
        QCOMPARE(item->lastRadialDiv, radialDiv);
}

void tst_QwtPolarPlot::noValidIntervalKeepsPreviousDivision()
{
    auto plot = makePlot();
    LoggingItem *item = new LoggingItem(QStringLiteral("curve"));
    item->setItemAttribute(QwtPolarItem::AutoScale);
    item->radiusInterval = QwtInterval(10.0, 90.0);
    item->attach(plot.get());
    plot->replot();
    // Copied by value, because the next replot may change the division the pointer leads to.
    const QwtScaleDiv scaled = *plot->scaleDiv(QwtPolar::Radius);
    QVERIFY(scaled.lowerBound() <= 10.0 && scaled.upperBound() >= 90.0);

    LoggingItem *grid = new LoggingItem(QStringLiteral("grid-like"));
    grid->attach(plot.get());
    // A default interval is invalid, so no item offers a range any more. The plot has to keep the
    // old division instead of falling back to some default, and has to hand it to the newly
    // attached item too.
    item->radiusInterval = QwtInterval();
    plot->replot();

    QCOMPARE(*plot->scaleDiv(QwtPolar::Radius), scaled);
    QCOMPARE(grid->lastRadialDiv, scaled);
}

void tst_QwtPolarPlot::engineRedividesTheKeptRange()
{
    auto plot = makePlot();
    LoggingScaleEngine *engine = new LoggingScaleEngine;
    // The ticks come from the engine and not from the range, so a change in them reveals that
    // divideScale ran again.
    engine->fixedTicks = { 40.0, 50.0 };
    plot->setScaleEngine(QwtPolar::Radius, engine);
    LoggingItem *item = new LoggingItem(QStringLiteral("curve"));
    item->setItemAttribute(QwtPolarItem::AutoScale);
    item->radiusInterval = QwtInterval(10.0, 90.0);
    item->attach(plot.get());
    plot->replot();
    const QwtScaleDiv scaled = *plot->scaleDiv(QwtPolar::Radius);

    // An engine whose ticks hang on state of its own changes; nothing has an interval.
    item->radiusInterval = QwtInterval();
    // Deliberately unsorted, so the comparison below also shows that the plot passes the ticks on
    // in the engine's order.
    engine->fixedTicks = { 30.0, 35.0, 25.0 };
    const int autoScaleCalls = engine->autoScaleCalls.size();
    plot->replot();

    const QwtScaleDiv &kept = *plot->scaleDiv(QwtPolar::Radius);
    QCOMPARE(kept.lowerBound(), scaled.lowerBound());
    QCOMPARE(kept.upperBound(), scaled.upperBound());
    QCOMPARE(kept.ticks(QwtScaleDiv::MajorTick), (QList<double>{ 30.0, 35.0, 25.0 }));
    // Without a valid interval the kept bounds are divided again but not autoscaled again, which
    // would widen them a little more with each replot.
    QCOMPARE(engine->autoScaleCalls.size(), autoScaleCalls);

    // A new engine divides the range at once.
    LoggingScaleEngine *next = new LoggingScaleEngine;
    next->fixedTicks = { 60.0 };
    plot->setScaleEngine(QwtPolar::Radius, next);
    // There is no replot() in between: setScaleEngine() itself has to redo the division, over the
    // same bounds as before.
    QCOMPARE(plot->scaleDiv(QwtPolar::Radius)->ticks(QwtScaleDiv::MajorTick), QList<double>{ 60.0 });
    QCOMPARE(plot->scaleDiv(QwtPolar::Radius)->lowerBound(), scaled.lowerBound());
}

void tst_QwtPolarPlot::fixedScaleIgnoresItems()
{
    auto plot = makePlot();
    LoggingScaleEngine *engine = new LoggingScaleEngine;
    plot->setScaleEngine(QwtPolar::Radius, engine);
    LoggingItem *item = new LoggingItem(QStringLiteral("curve"));
    item->setItemAttribute(QwtPolarItem::AutoScale);
    item->radiusInterval = QwtInterval(2.0, 9.0);
    item->attach(plot.get());

    // The range runs downwards on purpose. It must neither be sorted nor give way to the item's
    // interval of 2 to 9.
    plot->setScale(QwtPolar::Radius, 10.0, 0.0, 5.0);
    engine->autoScaleCalls.clear();
    plot->replot();

    QVERIFY(!plot->hasAutoScale(QwtPolar::Radius));
    QVERIFY(engine->autoScaleCalls.isEmpty());
    QCOMPARE(plot->scaleDiv(QwtPolar::Radius)->lowerBound(), 10.0);
    QCOMPARE(plot->scaleDiv(QwtPolar::Radius)->upperBound(), 0.0);
    QCOMPARE(item->lastRadialDiv, *plot->scaleDiv(QwtPolar::Radius));

    // Turning autoscaling back on makes the item count again: one engine call in all since the
    // list was cleared.
    plot->setAutoScale(QwtPolar::Radius);
    plot->replot();
    QCOMPARE(engine->autoScaleCalls.size(), 1);
}

void tst_QwtPolarPlot::divisionsReachItems()
{
    auto plot = makePlot();
    LoggingItem *item = new LoggingItem(QStringLiteral("item"));
    item->attach(plot.get());

    // Steps of 6 from 24 down to 0 give five major ticks. They are sorted before the comparison,
    // as their order is not the point here.
    plot->setScale(QwtPolar::Azimuth, 24.0, 0.0, 6.0);
    plot->replot();

    QCOMPARE(item->lastAzimuthDiv.lowerBound(), 24.0);
    QCOMPARE(item->lastAzimuthDiv.upperBound(), 0.0);
    QList<double> ticks = item->lastAzimuthDiv.ticks(QwtScaleDiv::MajorTick);
    std::sort(ticks.begin(), ticks.end());
    QCOMPARE(ticks, (QList<double>{ 0.0, 6.0, 12.0, 18.0, 24.0 }));
}

void tst_QwtPolarPlot::itemsDrawnInZOrder()
{
    auto plot = makePlot();
    QStringList log;
    // "c" and "d" share z 3.0, so their order has to follow the order of attachment: b (1), c (3),
    // d (3), a (5).
    const QList<QPair<QString, double>> layers{ { "a", 5.0 }, { "b", 1.0 }, { "c", 3.0 }, { "d", 3.0 } };
    QList<LoggingItem *> items;
    for (const auto &layer : layers) {
        LoggingItem *item = new LoggingItem(layer.first, &log);
        item->setZ(layer.second);
        item->attach(plot.get());
        items.append(item);
    }

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    QCOMPARE(log, (QStringList{ "draw b", "draw c", "draw d", "draw a" }));
    // On a 400 by 400 device with no margin the pole lies in the middle and the radius is half the
    // side.
    QCOMPARE(items.at(1)->lastPole, QPointF(200.0, 200.0));
    QCOMPARE(items.at(1)->lastRadius, 200.0);

    log.clear();
    // Changing z after attaching has to move the item within the plot's list: "a" goes from last
    // to first, while the hidden "c" is skipped in drawing.
    items.at(0)->setZ(0.0);
    items.at(2)->hide();
    plot->render(&device);
    QCOMPARE(log, (QStringList{ "draw a", "draw b", "draw d" }));
    QCOMPARE(plot->itemList().first(), items.at(0));
}

void tst_QwtPolarPlot::plotOwnsAttachedItems()
{
    // The flags live outside the inner block, since the plot's end at its closing brace is what
    // sets keptDeleted.
    bool keptDeleted = false;
    bool detachedDeleted = false;
    bool deletedByOwner = false;
    LoggingItem *detached = new LoggingItem(QStringLiteral("detached"), nullptr, &detachedDeleted);
    {
        auto plot = makePlot();
        LoggingItem *kept = new LoggingItem(QStringLiteral("kept"), nullptr, &keptDeleted);
        kept->attach(plot.get());
        detached->attach(plot.get());
        // Detaching hands the item back to the caller: the plot must not delete it, and this test
        // frees it at the end.
        detached->detach();
        QCOMPARE(plot->itemList(), QwtPolarItemList{ kept });

        LoggingItem *gone = new LoggingItem(QStringLiteral("gone"), nullptr, &deletedByOwner);
        gone->attach(plot.get());
        // Deleting an attached item has to take it off the plot's list, or the plot would later
        // delete it a second time.
        delete gone;
        QCOMPARE(plot->itemList(), QwtPolarItemList{ kept });
    }
    QVERIFY(keptDeleted);
    QVERIFY(!detachedDeleted);
    QCOMPARE(detached->plot(), nullptr);
    delete detached;
}

void tst_QwtPolarPlot::autoReplotFollowsItemChanges()
{
    auto plot = makePlot();
    LoggingItem *item = new LoggingItem(QStringLiteral("item"));
    item->attach(plot.get());
    const int before = item->updateCount;

    // With automatic replotting off, neither hiding nor zooming may update the item. The zoom is
    // still stored, which gives unzoom() something to undo later.
    item->hide();
    plot->zoom(QwtPointPolar(0.0, 10.0), 0.5);
    QCOMPARE(item->updateCount, before);

    plot->setAutoReplot(true);
    item->show();
    // Exactly one update for each change: one for show(), a second for unzoom().
    QCOMPARE(item->updateCount, before + 1);
    plot->unzoom();
    QCOMPARE(item->updateCount, before + 2);
    QCOMPARE(plot->zoomFactor(), 1.0);
}

void tst_QwtPolarPlot::replacedScaleEngineIsDeleted()
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    {
        auto plot = makePlot();
        plot->setScaleEngine(QwtPolar::Radius, new LoggingScaleEngine(&firstDeleted));
        plot->setScaleEngine(QwtPolar::Radius, new LoggingScaleEngine(&secondDeleted));
        // The plot owns its engine: the first is freed as soon as it is replaced, the second only
        // together with the plot.
        QVERIFY(firstDeleted);
        QVERIFY(!secondDeleted);
    }
    QVERIFY(secondDeleted);
}

void tst_QwtPolarPlot::plotBackgroundFillsPlotCircle()
{
    auto plot = makePlot();
    plot->setPlotBackground(QBrush(Qt::red));
    QCOMPARE(plot->plotBackground().color(), QColor(Qt::red));

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    const QList<RecordedPaint> ellipses = device.items(RecordedPaint::Ellipse);
    QVERIFY(!ellipses.isEmpty());
    // The background has to be the first ellipse painted, or it would cover what was drawn before
    // it.
    QCOMPARE(ellipses.first().rect, QRectF(0.0, 0.0, 400.0, 400.0));
    QCOMPARE(ellipses.first().brush.color(), QColor(Qt::red));
}

void tst_QwtPolarPlot::marginHintShrinksPlotCircle()
{
    auto plot = makePlot();
    LoggingItem *item = new LoggingItem(QStringLiteral("labels"));
    item->margin = 20;
    item->attach(plot.get());

    QCOMPARE(plot->plotMarginHint(), 20);
    // The margin is taken off on both sides: 400 - 2 * 20 = 360. Once the item is hidden its
    // margin no longer counts and the circle fills the canvas again, without a replot.
    QCOMPARE(plot->plotRect(), QRectF(20.0, 20.0, 360.0, 360.0));
    item->hide();
    QCOMPARE(plot->plotRect(), QRectF(0.0, 0.0, 400.0, 400.0));
}

KESSA_TEST_MAIN(tst_QwtPolarPlot)
#include "tst_qwtpolarplot.moc"
