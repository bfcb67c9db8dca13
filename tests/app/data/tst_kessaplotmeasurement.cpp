/*
 * Checks how a plot measurement behaves once it is attached to live linear and polar plots: which
 * curves it creates, which change numbers it signals, and what the markers, tracker and statistics
 * show afterwards. Both plots are rebuilt for every test, and the measurements a test attaches are
 * kept in a shared list so that the teardown can detach them before the plots go. The tests act on
 * the measurement and then read the result back from the plot through small helpers, looking up
 * curves, markers and labels afresh. Comparing curve pointers tells a curve that was updated in
 * place from one that was rebuilt.
 */
#include <QSignalSpy>
#include <QtTest>

#include <kessatest.h>
#include <mouseinput.h>

#include <fnwplotstyler.h>
#include <fnwplotzoomeradvanced.h>
#include <fnwpointtopolarseriesdataadapter.h>
#include <fnwqwtplothistogram.h>
#include <fnwqwtpolarhistogram.h>
#include <fnlocaleunits.h>
#include <kessalocaleunits.h>
#include <kessaplot.h>
#include <kessaplotpointpicker.h>
#include <kessaplottracker.h>
#include <kessapolarplot.h>

#include <QLabel>

#include <qwt_plot_marker.h>

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"
#include "measurementfixture.h"

using Changes = QList<int>;

// Keeps each curve's pen as the application's linear styler does.
class PenKeepingStyler : public FNWPlotStyler
{
public:
    virtual ~PenKeepingStyler() = default;
    // With these overrides empty, the blue and green pens compared below are the ones the
    // measurement itself set.
    void stylePlot(FNWPlot *) override {}
    void styleGrid(QwtPlotGrid *) override {}
    void styleCurve(QwtPlotCurve *, int) override {}
};

class tst_KessaPlotMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeTypes();
    void removeBarWithoutBars();
    void linearCurveStyle_data();
    void linearCurveStyle();
    void trackerDecimals_data();
    void trackerDecimals();
    void newCurvesTakeNewTailLength();
    void zoomKeptByRebuild();
    void polarCurve();
    void restyleAndZ();
    void markersFollowChangedSamples_data();
    void markersFollowChangedSamples();
    void commonVtirValue_data();
    void commonVtirValue();

private:
    QSharedPointer<KessaPlotMeasurement> plotted(bool slipRing, bool shape = true);
    static Changes changesOf(const QSignalSpy &spy);
    FNWQwtPlotHistogram *curveOn() const;
    QString trackerText(double x);
    QPointF markerValue(const QString &name) const;
    QString statisticText(const char *label) const;
    QString shownTrackerText() const;
    bool hasTrackerText() const;

    // Declared ahead of m_plot, which is built with its address, so that it is also destroyed
    // after the plot.
    PenKeepingStyler m_styler;
    std::unique_ptr<KessaPlot> m_plot;
    std::unique_ptr<KessaPolarPlot> m_polar;
    // Holds a reference until cleanup, so a measurement is still there to be detached when a
    // failed comparison leaves the test function early.
    QList<QSharedPointer<KessaPlotMeasurement>> m_shown;
};

// Runs before every test and every data row. The unit system belongs to a shared instance and one
// test switches it to Imperial, so it is set back here before the plots are built.
void tst_KessaPlotMeasurement::init()
{
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Metric);
    m_plot.reset(new KessaPlot(&m_styler, nullptr));
    m_plot->init();
    m_plot->resize(640, 400);
    m_polar.reset(new KessaPolarPlot(nullptr, 2.0));
    m_polar->init();
}

// Plots delete the curves still attached: take the measurements off first.
void tst_KessaPlotMeasurement::cleanup()
{
    for (const auto &measurement : qAsConst(m_shown)) {
        measurement->removeFromPlot(m_plot.get());
        measurement->removeFromPolarPlot(m_polar.get());
    }
    // The test's own references are gone by now, so this releases the measurements while both
    // plots still exist.
    m_shown.clear();
    m_plot.reset();
    m_polar.reset();
}

// Builds a measurement of four bars, 10, 12, 9 and 11, and registers it for cleanup. It does not
// attach it: the test calls addToPlot or addToPolarPlot, after setting whatever the first curve
// should already carry. Without shape the bars have values but no samples.
QSharedPointer<KessaPlotMeasurement> tst_KessaPlotMeasurement::plotted(bool slipRing, bool shape)
{
    auto m = QSharedPointer<KessaPCMeasurement>::create(slipRing ? fixture::slipRing({10, 12, 9, 11})
                                                                 : fixture::commutator({10, 12, 9, 11}));
    if (shape)
        fixture::setShape(*m, 6, 2, 3000);
    // The curve title is expected to be this name.
    m->fileName = QStringLiteral("m.tvr");
    auto measurement = QSharedPointer<KessaPlotMeasurement>::create(m);
    m_shown.append(measurement);
    return measurement;
}

// Reduces each recorded emission to its first argument in the order of emission, so one comparison
// covers which changes were signalled, how often and in what sequence.
Changes tst_KessaPlotMeasurement::changesOf(const QSignalSpy &spy)
{
    Changes changes;
    for (const auto &arguments : spy)
        changes.append(arguments.first().toInt());
    return changes;
}

// Gives the last curve on the linear plot, or null when there is none or it is of another type.
// Tests call it again after a change, since a rebuild may have replaced the curve.
FNWQwtPlotHistogram *tst_KessaPlotMeasurement::curveOn() const
{
    const auto &curves = m_plot->getCurves();
    return curves.isEmpty() ? nullptr : dynamic_cast<FNWQwtPlotHistogram *>(curves.last());
}

// Feeds the tracker a hand-made valid point instead of moving the mouse, so the text can be
// checked for an exact x without showing the window.
QString tst_KessaPlotMeasurement::trackerText(double x)
{
    auto *tracker = m_plot->findChild<KessaPlotTracker *>();
    FNWQwtPlotCurvePointGetter::PlotCurvePoint point;
    point.point = QPointF(x, 1.0);
    point.valid = true;
    tracker->enableTracker(true);
    tracker->updateMarker(point);
    return shownTrackerText();
}

// Finds a marker by its title. The cast holds because itemList returns items of the requested type
// alone. A missing marker gives NaN coordinates, which equal no point, so the comparison in the
// test fails.
QPointF tst_KessaPlotMeasurement::markerValue(const QString &name) const
{
    for (QwtPlotItem *item : m_plot->itemList(QwtPlotItem::Rtti_PlotMarker)) {
        if (item->title().text() == name)
            return static_cast<QwtPlotMarker *>(item)->value();
    }
    return QPointF(qQNaN(), qQNaN());
}

// Looks the label up by object name; an absent label gives an empty string, which matches none of
// the expected numbers.
QString tst_KessaPlotMeasurement::statisticText(const char *label) const
{
    const QLabel *shown = m_plot->findChild<QLabel *>(QLatin1String(label));
    return shown ? shown->text() : QString();
}

// Searches the trackers below the canvas and takes the first cross whose label holds the separator
// between the x and y text. Trackers without a shown marker, or with another kind of label, are
// passed over; an empty result means no position is displayed.
QString tst_KessaPlotMeasurement::shownTrackerText() const
{
    for (const KessaPlotTracker *tracker : m_plot->canvas()->findChildren<KessaPlotTracker *>()) {
        const QwtPlotMarker *cross = tracker->shownMarker();
        if (cross && cross->label().text().contains(QLatin1String(" : ")))
            return cross->label().text();
    }
    return {};
}

bool tst_KessaPlotMeasurement::hasTrackerText() const
{
    return !shownTrackerText().isEmpty();
}

// Separates changes that need a new curve from those that only move samples. Modes 1 and 2 must
// signal nothing on a new measurement, while the step to 0 gives 5 and then 3.
void tst_KessaPlotMeasurement::changeTypes()
{
    auto measurement = plotted(false);
    measurement->addToPlot(m_plot.get(), true);
    QSignalSpy spy(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    measurement->setPlotMode(1);
    measurement->setPlotMode(2);
    QCOMPARE(changesOf(spy), Changes());
    measurement->setPlotMode(0);
    QCOMPARE(changesOf(spy), (Changes{5, 3}));
    spy.clear();
    // Taken after the mode switch, so the pointer comparisons below concern flipping and rotating
    // alone.
    FNWQwtPlotHistogram *before = curveOn();
    measurement->flip();
    measurement->setFlipped(false);
    measurement->setRotationOffset(2);
    QCOMPARE(curveOn(), before);
    // A rotation moves the samples of the same curve.
    measurement->rotate(1);
    QCOMPARE(curveOn(), before);
    // Four view changes were made, flip, setFlipped, setRotationOffset and rotate, and four 4s are
    // expected with no 5 among them.
    QCOMPARE(changesOf(spy), (Changes{4, 4, 4, 4}));
    QCOMPARE(m_plot->getCurves().size(), 1);
}

// With nothing to remove the call returns false, yet the measurement still becomes dirty and
// signals 4, then 5. This measurement is never attached to a plot, so it can live on the stack and
// outside m_shown.
void tst_KessaPlotMeasurement::removeBarWithoutBars()
{
    auto m = QSharedPointer<KessaPCMeasurement>::create(fixture::commutator({}));
    KessaPlotMeasurement measurement(m);
    QSignalSpy spy(&measurement, &KessaPlotMeasurement::sigMeasurementChanged);
    QVERIFY(!measurement.removeBar(0));
    QVERIFY(measurement.isDirty());
    QCOMPARE(changesOf(spy), (Changes{4, 5}));
}

// The styles are stored as int because the column type is int. The kind of measurement makes a
// difference in mode 1 only; in mode 0 both are drawn as lines.
void tst_KessaPlotMeasurement::linearCurveStyle_data()
{
    QTest::addColumn<bool>("slipRing");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("style");
    QTest::newRow("commutator peak") << false << 1 << int(QwtPlotCurve::UserCurve);
    QTest::newRow("slip ring peak") << true << 1 << int(QwtPlotCurve::Steps);
    QTest::newRow("commutator shape") << false << 0 << int(QwtPlotCurve::Lines);
    QTest::newRow("slip ring shape") << true << 0 << int(QwtPlotCurve::Lines);
}

void tst_KessaPlotMeasurement::linearCurveStyle()
{
    QFETCH(bool, slipRing);
    QFETCH(int, mode);
    QFETCH(int, style);
    auto measurement = plotted(slipRing);
    // Mode and colour are set before attaching, so the checks cover what a newly created curve
    // takes over from the measurement.
    measurement->setPlotMode(mode);
    measurement->setColor(Qt::blue);
    measurement->addToPlot(m_plot.get(), true);
    FNWQwtPlotHistogram *curve = curveOn();
    QVERIFY(curve);
    QCOMPARE(int(curve->style()), style);
    QCOMPARE(curve->tailLength, 2.0);
    QCOMPARE(curve->title().text(), QStringLiteral("m.tvr"));
    QCOMPARE(curve->pen().color(), QColor(Qt::blue));
    // A ring's steps end where its circumference does: one point more.
    QCOMPARE(curve->dataSize(), size_t(mode == 1 ? (slipRing ? 5 : 4) : 4 * 6));
}

// The x given to the tracker is 1.25 in all rows. Commutator peaks show it as the whole number 1,
// the other two rows keep both decimals.
void tst_KessaPlotMeasurement::trackerDecimals_data()
{
    QTest::addColumn<bool>("slipRing");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("x");
    QTest::newRow("commutator peak") << false << 1 << "1";
    QTest::newRow("commutator shape") << false << 0 << "1.25";
    QTest::newRow("slip ring peak") << true << 1 << "1.25";
}

void tst_KessaPlotMeasurement::trackerDecimals()
{
    QFETCH(bool, slipRing);
    QFETCH(int, mode);
    QFETCH(QString, x);
    auto measurement = plotted(slipRing);
    measurement->setPlotMode(mode);
    measurement->addToPlot(m_plot.get(), true);
    // Only the x part is compared, up to the separator; the y text is left open.
    QVERIFY2(trackerText(1.25).startsWith(x + " : "), qPrintable(trackerText(1.25)));
}

// The test never tells the measurement about the new units: switching the shared instance must
// reach it, give a single 5 and leave a curve with the new tail length, 0.1 instead of 2.0.
void tst_KessaPlotMeasurement::newCurvesTakeNewTailLength()
{
    auto measurement = plotted(false);
    measurement->addToPlot(m_plot.get(), true);
    QSignalSpy spy(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged);
    KessaLocaleUnits::instance()->setUnitSystem(KessaLocaleUnits::Imperial);
    QCOMPARE(changesOf(spy), Changes{5});
    QCOMPARE(curveOn()->tailLength, 0.1);
    // Bar 1 has 12 against 10 for bar 0, and the expected y is that difference of 2 converted to
    // the new unit.
    QCOMPARE(curveOn()->sample(1).y(), KessaLocaleUnits::instance()->unitsFor(2)->convertInValue(2));
}

// Zooming needs a laid-out canvas, hence the wait for the window. Index 0 of the zoomer's stack is
// its base and index 1 the single zoom made here, so the index shows whether the zoom survived.
void tst_KessaPlotMeasurement::zoomKeptByRebuild()
{
    auto measurement = plotted(false);
    measurement->addToPlot(m_plot.get(), true);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot.get()));
    m_plot->zoomer->zoom(QRectF(1.0, -1.0, 1.5, 2.0));
    // Read back from the axis after zooming, so the later comparison does not depend on the axis
    // starting at exactly 1.0.
    const double zoomedMin = m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound();
    measurement->rotate(1);
    measurement->setDirty(true, true);
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), 1u);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), zoomedMin);
    // Detaching and attaching again counts as a fresh start, unlike the changes above: the zoomer
    // is back at its base.
    measurement->removeFromPlot(m_plot.get());
    measurement->addToPlot(m_plot.get(), true);
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), 0u);
}

void tst_KessaPlotMeasurement::polarCurve()
{
    auto measurement = plotted(false);
    measurement->addToPolarPlot(m_polar.get());
    QCOMPARE(m_polar->getCurves().size(), 1);
    auto *curve = static_cast<FNWQwtPolarHistogram *>(m_polar->getCurves().first());
    QCOMPARE(int(curve->style()), int(QwtPolarCurve::UserCurve));
    auto *adapter = dynamic_cast<FNWPointToPolarSeriesDataAdapter *>(curve->data());
    QVERIFY(adapter);
    // The zero level is the mean of the bars, (10 + 12 + 9 + 11) / 4 = 10.5, so bar 1 lies 12 -
    // 10.5 = 1.5 outside the radius offset.
    QCOMPARE(adapter->getZeroLevel(), 10.5);
    QCOMPARE(adapter->sample(1).radius(), m_polar->getRadiusOffset() + 12 - 10.5);
    measurement->setPlotMode(0);
    QCOMPARE(m_polar->getCurves().size(), 1);
    // Fetched again because the mode switch may have replaced the curve; the earlier pointer is
    // not used past that point.
    auto *lines = static_cast<FNWQwtPolarHistogram *>(m_polar->getCurves().first());
    QCOMPARE(int(lines->style()), int(QwtPolarCurve::Lines));
}

void tst_KessaPlotMeasurement::restyleAndZ()
{
    auto measurement = plotted(false);
    measurement->addToPlot(m_plot.get(), true);
    measurement->addToPolarPlot(m_polar.get());
    // The setters come after attaching, so they have to reach curves that already exist, and the z
    // value has to reach those on both plots.
    measurement->setLineThickness(3.0);
    measurement->setColor(Qt::green);
    measurement->setZ(42.0);
    QCOMPARE(curveOn()->pen().color(), QColor(Qt::green));
    QCOMPARE(curveOn()->z(), 42.0);
    QCOMPARE(m_polar->getCurves().first()->z(), 42.0);
    // The curve stays through a rotation, and with it its place above the others.
    measurement->rotate(1);
    QCOMPARE(curveOn()->pen().color(), QColor(Qt::green));
    QCOMPARE(curveOn()->z(), 42.0);
}

void tst_KessaPlotMeasurement::markersFollowChangedSamples_data()
{
    QTest::addColumn<int>("change"); // 0: rotation, 1: flip, 2: rotation offset
    QTest::newRow("rotation") << 0;
    QTest::newRow("flip") << 1;
    QTest::newRow("rotation offset") << 2;
}

// The markers stay on their bars and show the values the curve has there now; the
// statistics say the same, and the tracker's old value goes with the mouse's next move.
void tst_KessaPlotMeasurement::markersFollowChangedSamples()
{
    QFETCH(int, change);
    // No shape is set: the curve has one point per bar, so sample index and bar position are the
    // same.
    auto measurement = plotted(false, false);
    measurement->addToPlot(m_plot.get(), true);
    FNWQwtPlotHistogram *curve = curveOn();
    QVERIFY(curve);
    const QList<KessaPlotPointPicker *> pickers = m_plot->findChildren<KessaPlotPointPicker *>();
    QCOMPARE(pickers.size(), 2);
    const FNWQwtPlotCurvePointGetter::PlotCurvePoint first = m_plot->curvePointGetter->getCurvePoint(0, 1);
    pickers.first()->updateCurrentPoint(first);
    // The order of findChildren does not say which picker moves which marker. Moving the first one
    // and looking at where LEFT went settles it.
    const bool firstIsA = markerValue(QStringLiteral("LEFT")) == first.point;
    KessaPlotPointPicker *a = firstIsA ? pickers.first() : pickers.last();
    KessaPlotPointPicker *b = firstIsA ? pickers.last() : pickers.first();
    // B is set before A because the picker used last becomes the active one, and the key step at
    // the end relies on that being A.
    b->updateCurrentPoint(m_plot->curvePointGetter->getCurvePoint(0, 2));
    a->updateCurrentPoint(first);
    QCOMPARE(markerValue(QStringLiteral("LEFT")), curve->sample(1));
    QCOMPARE(markerValue(QStringLiteral("RIGHT")), curve->sample(2));
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot.get()));
    // Brings the canvas maps up to date before a sample is turned into pixel coordinates for the
    // mouse.
    m_plot->replot();
    const QPoint sample0(qRound(m_plot->canvasMap(QwtPlot::xBottom).transform(curve->sample(0).x())),
                         qRound(m_plot->canvasMap(QwtPlot::yLeft).transform(curve->sample(0).y())));
    // The first move ends one pixel beside the sample, so the second is a real change of position.
    KessaMouse::move(m_plot->canvas(), sample0 + QPoint(1, 0));
    KessaMouse::move(m_plot->canvas(), sample0);
    // Without text on show here, the later check that it has gone would prove nothing.
    QVERIFY(hasTrackerText());
    const QPointF beforeA = curve->sample(1);
    const QPointF beforeB = curve->sample(2);

    if (change == 0)
        measurement->rotate(1);
    else if (change == 1)
        measurement->flip();
    else
        measurement->setRotationOffset(2);
    QCOMPARE(curveOn(), curve);
    // Ensures that the change altered at least one marked value; otherwise markers that stayed put
    // would pass as well. Positions 1 and 2 start on bars 12 and 9 and get 9 and 11 by rotation, 9
    // and 12 by flipping, 11 and 10 by the offset.
    QVERIFY(curve->sample(1) != beforeA || curve->sample(2) != beforeB);

    const QPointF nowA = curve->sample(1);
    const QPointF nowB = curve->sample(2);
    QCOMPARE(markerValue(QStringLiteral("LEFT")), nowA);
    QCOMPARE(markerValue(QStringLiteral("RIGHT")), nowB);
    QCOMPARE(statisticText("lblMarker1YValue"), QString::number(nowA.y(), 'f', 2));
    QCOMPARE(statisticText("lblMarker2YValue"), QString::number(nowB.y(), 'f', 2));
    QCOMPARE(statisticText("lblMarkerTotalYValue"), QString::number(qAbs(nowA.y() - nowB.y()), 'f', 2));
    QVERIFY(!hasTrackerText());

    // A, set last, is still the marker the keys move.
    m_plot->pickNextPointForActiveMarker();
    // A steps from sample 1 to sample 2, where B already stands, and B stays.
    QCOMPARE(markerValue(QStringLiteral("LEFT")), curve->sample(2));
    QCOMPARE(markerValue(QStringLiteral("RIGHT")), nowB);
}

// The result is 0 when no measurement has a VTIR, the shared span when they agree and -1 when they
// differ. Order matters for a span of 0: leading the list it gives way to 5, following 5 it counts
// as a difference.
void tst_KessaPlotMeasurement::commonVtirValue_data()
{
    QTest::addColumn<QList<int>>("spans"); // -1: no VTIR
    QTest::addColumn<int>("common");
    QTest::newRow("none") << QList<int>{-1, -1} << 0;
    QTest::newRow("5 and 5") << QList<int>{5, -1, 5} << 5;
    QTest::newRow("5 and 7") << QList<int>{5, 7} << -1;
    QTest::newRow("0 then 5") << QList<int>{0, 5} << 5;
    QTest::newRow("5 then 0") << QList<int>{5, 0} << -1;
}

void tst_KessaPlotMeasurement::commonVtirValue()
{
    QFETCH(QList<int>, spans);
    QFETCH(int, common);
    QList<QSharedPointer<KessaPlotMeasurement>> list;
    for (int span : spans) {
        KessaMeasurement m = fixture::commutator({1});
        // A row value of -1 turns the VTIR off but is still stored as the span, so the second row
        // also shows that the span of a disabled one is ignored.
        m.commutatorDetails.vtirEnabled = span >= 0;
        m.commutatorDetails.vtirSpan = span;
        list.append(QSharedPointer<KessaPlotMeasurement>::create(
            QSharedPointer<KessaPCMeasurement>::create(m)));
    }
    QCOMPARE(KessaPlotMeasurement::commonVtirValue(list), common);
}

KESSA_TEST_MAIN(tst_KessaPlotMeasurement)
#include "tst_kessaplotmeasurement.moc"
