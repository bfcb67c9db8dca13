/*
 * Checks a polar plot whose value zero lies on a circle away from the pole, so that negative
 * values can be drawn inside it. The offset of that circle is 8 times the radius scale: at scale
 * 50, value 0 has radius 400 and value -30 has radius 370. Scale, scale engine and the bar curves'
 * data adapters have to agree on this offset, so the tests change one side and read back the
 * others. Each test starts from a fresh, shown plot at scale 50 with automatic scaling on. Labels
 * are checked through recorded paint calls and painted images.
 */
#include "kessatest.h"

#include "kessapolarfixture.h"

#include "kessaclassicpolarstyler.h"
#include "kessapolarradiusscaledraw.h"
#include "kessapolarradiusscaleengine.h"
#include "kessapolarroundscaledraw.h"
#include "recordingpaintdevice.h"

#include "fnwpolarzoomer.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <qwt_polar_grid.h>
#include <qwt_scale_div.h>

#include <cmath>

// The type QwtScaleDiv::ticks() returns, so expected lists compare directly. The comparison
// respects order, and for the radius scale the order is part of what is checked.
typedef QList<double> Ticks;

namespace {

// Works on a copy. Used for the azimuth ticks, whose order does not matter here, because that
// scale runs backwards.
Ticks sorted(Ticks ticks)
{
    std::sort(ticks.begin(), ticks.end());
    return ticks;
}

// Angle in 0 .. 2 pi of an azimuth value as the plot maps it.
double angleOf(const QwtPolarPlot &plot, double azimuth)
{
    // fmod() keeps the sign of its first argument, so the result lies between -2 pi and 2 pi and a
    // negative one needs a full turn added.
    double a = std::fmod(plot.scaleMap(QwtPolar::Azimuth).transform(azimuth), 2 * M_PI);
    if (a < 0)
        a += 2 * M_PI;
    // Rounding can leave the angle zero just short of a full turn; it is folded back so that it
    // compares as 0 and not as nearly 2 pi.
    if (a > 2 * M_PI - 1e-9)
        a = 0.0;
    return a;
}

// Polar points that are not a point-to-polar adapter.
class PolarPoints : public QwtArraySeriesData<QwtPointPolar>
{
public:
    explicit PolarPoints(const QVector<QwtPointPolar> &points) { d_samples = points; }
    // Worked out from the samples at each call, with nothing cached.
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
};

} // namespace

class tst_KessaPolarPlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void afterInit();
    void scaleCirclesAndLabels();
    void ringLabelsKeepApart_data();
    void ringLabelsKeepApart();
    void azimuthScale_data();
    void azimuthScale();
    void autoScaledStep_data();
    void autoScaledStep();
    void autoScaleWithoutWidthKeepsTheScale_data();
    void autoScaleWithoutWidthKeepsTheScale();
    void autoScaleFlagCleared();
    void radiusScaleReachesBarCurvesOnly();
    void scaleLinesStepAndMargins();
    void numberOfScaleLines();
    void resetZoom();
    void zoomedLabelsLookTheSameUnderAClip_data();
    void zoomedLabelsLookTheSameUnderAClip();
    void rightClickPolicy();
    void ownStyler();

private:
    KessaClassicPolarStyler m_styler;
    KessaTestPolarPlot *m_plot = nullptr;
};

void tst_KessaPolarPlot::init()
{
    // The last argument is the radius scale that the tests take as their starting point.
    m_plot = new KessaTestPolarPlot(&m_styler, nullptr, 50.0);
    m_plot->init();
    m_plot->resize(500, 500);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
}

void tst_KessaPolarPlot::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

void tst_KessaPolarPlot::afterInit()
{
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QCOMPARE(m_plot->getRadiusOffset(), 400.0);
    // Works for any step, not only the plot's current one: 8 * 0.3 = 2.4.
    QCOMPARE(m_plot->radiusOffsetFromScaleStep(0.3), 2.4);
    QCOMPARE(m_plot->getAutoScaleScaleStep(), true);
    // Angles count from the right, counterclockwise, so a quarter turn puts azimuth 0 at the top.
    QCOMPARE(m_plot->azimuthOrigin(), M_PI / 2);
    QCOMPARE(m_plot->getNumberOfScaleLines(), 3);
    QVERIFY(m_plot->scaleEngine(QwtPolar::ScaleRadius) == m_plot->engine());
    QVERIFY(m_plot->hasAutoScale(QwtPolar::ScaleRadius));

    QwtPolarGrid *grid = m_plot->plotGrid();
    QCOMPARE(m_plot->draws().size(), 4);
    // The order matches that of draws(): entry i of both arrays belongs to draw i. The two
    // horizontal axes carry their labels below, the two vertical ones at the left.
    const int axes[] = {QwtPolar::AxisLeft, QwtPolar::AxisRight, QwtPolar::AxisTop, QwtPolar::AxisBottom};
    const QwtScaleDraw::Alignment alignments[] = {QwtScaleDraw::BottomScale, QwtScaleDraw::BottomScale,
                                                  QwtScaleDraw::LeftScale, QwtScaleDraw::LeftScale};
    for (int i = 0; i < 4; ++i) {
        // Compares pointers: the grid has to use the plot's own draws, as later tests ask these
        // draws where the labels are.
        QCOMPARE(static_cast<QwtScaleDraw *>(m_plot->draws().at(i)), grid->scaleDraw(axes[i]));
        QCOMPARE(grid->scaleDraw(axes[i])->alignment(), alignments[i]);
    }
    QVERIFY(dynamic_cast<const KessaPolarRoundScaleDraw *>(grid->azimuthScaleDraw()));
    // No lines are drawn from the pole outwards; only the circles of the radius scale are.
    QCOMPARE(grid->majorGridPen(QwtPolar::ScaleAzimuth).style(), Qt::NoPen);
    QCOMPARE(grid->minorGridPen(QwtPolar::ScaleAzimuth).style(), Qt::NoPen);
    QVERIFY(grid->majorGridPen(QwtPolar::ScaleRadius).style() != Qt::NoPen);

    // Azimuth 0 .. 100 with ticks every 25.
    const QwtScaleDiv *azimuth = m_plot->scaleDiv(QwtPolar::ScaleAzimuth);
    // The smaller bound is picked with qMin() because the azimuth scale is stored with its bounds
    // swapped.
    QCOMPARE(qMin(azimuth->lowerBound(), azimuth->upperBound()), 0.0);
    QCOMPARE(qMax(azimuth->lowerBound(), azimuth->upperBound()), 100.0);
    QCOMPARE(sorted(azimuth->ticks(QwtScaleDiv::MajorTick)), (Ticks{0, 25, 50, 75, 100}));
}

void tst_KessaPolarPlot::scaleCirclesAndLabels()
{
    m_plot->setAzimuthScale(0, 10);
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {40, -30, 20, 0, 10, -10, 25, 5, -40, 0}));
    m_plot->replot();

    // From the pole to the largest radius plus one scale.
    const QwtScaleDiv *radius = m_plot->scaleDiv(QwtPolar::ScaleRadius);
    QCOMPARE(radius->lowerBound(), 0.0);
    // The largest value is 40, so the outermost sample lies at 400 + 40; the 50 on top is the
    // upper margin.
    QCOMPARE(radius->upperBound(), 440.0 + 50.0);
    // The zero circle comes first, then circles by turns outside and inside it.
    QCOMPARE(radius->ticks(QwtScaleDiv::MajorTick), (Ticks{400, 450, 350}));

    RecordingPaintDevice device(m_plot->size());
    m_plot->render(&device);
    const QStringList texts = device.texts();
    // One label for each of the four axes at least; the azimuth scale starts at 0 too and may add
    // the same text.
    QCOMPARE(texts.count(QStringLiteral("0")) >= 4, true);
    QCOMPARE(texts.count(QLocale().toString(50.0)) >= 4, true);
    // The azimuth scale 0 .. 10 has no negative values, so this count can be exact.
    QCOMPARE(texts.count(QLocale().toString(-50.0)), 4);
    // Labels show the radius less the offset: the circle at 400 reads 0, so the bare radius must
    // not turn up.
    QVERIFY(!texts.contains(QLocale().toString(400.0)));
}

void tst_KessaPolarPlot::ringLabelsKeepApart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("rings");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("everyRing");
    // Language and country are both fixed, so label texts do not depend on the machine. German
    // writes 147,8 where English writes 147.8.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The report's radial chart: the page's width by 0.6 (landscape) or 0.7
    // (portrait) of its height; the radius scales of the unit systems and one
    // an autoscale found.
    const QSize landscape(1097, 460);
    const QSize portrait(767, 767);
    QTest::newRow("landscape, metric") << landscape << 50.0 << 3 << english << false;
    QTest::newRow("landscape, imperial") << landscape << 2.0 << 3 << english << false;
    QTest::newRow("landscape, decimal") << landscape << 147.8 << 3 << english << false;
    QTest::newRow("landscape, decimal, German") << landscape << 147.8 << 3 << german << false;
    QTest::newRow("landscape, small decimal, German") << landscape << 0.25 << 3 << german << false;
    QTest::newRow("landscape, ten rings") << landscape << 50.0 << 10 << english << false;
    QTest::newRow("portrait, decimal") << portrait << 147.8 << 3 << english << false;
    QTest::newRow("portrait, ten rings") << portrait << 2.0 << 10 << english << false;
    // Where the rings lie far enough apart every label stays.
    QTest::newRow("screen, metric") << QSize(1400, 1000) << 50.0 << 3 << english << true;
    QTest::newRow("screen, imperial, German") << QSize(1400, 1000) << 2.0 << 3 << german << true;
}

// No two ring labels meet, on one axis or across axes, at any size; every ring
// keeps a label on some axis, and the zero circle on each.
void tst_KessaPolarPlot::ringLabelsKeepApart()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(int, rings);
    QFETCH(QLocale, locale);
    QFETCH(bool, everyRing);
    const QLocale before;
    QLocale::setDefault(locale);
    // A failing QVERIFY or QCOMPARE returns from the function at once; the guard still puts the
    // locale back for the tests that follow.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    // A fresh plot, so that no label of the previous locale is cached.
    cleanup();
    init();

    m_plot->resize(size);
    m_plot->setAzimuthScale(0, 10);
    // Values grow with the scale, so every row draws the same picture in other units: at scale 2
    // the value 40 becomes 1.6 and the offset 16.
    QVector<double> values;
    for (double v : {40, -30, 20, 0, 10, -10, 25, 5, -40, 0})
        values.append(v * scale / 50.0);
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, values));
    m_plot->setNumberOfScaleLines(rings);
    // Set after the curve was added, so the new offset has to reach a curve that is already on the
    // plot.
    m_plot->setRadiusScale(scale);
    // A shown window may take its new size only after events have run, so the size is polled for.
    QTRY_COMPARE(m_plot->size(), size);

    RecordingPaintDevice device(size);
    m_plot->render(&device);
    const QFont font = m_plot->canvas()->font();
    // Label rectangles count from the canvas, recorded texts from the whole plot; this is the
    // shift between the two.
    const QPoint canvas = m_plot->canvas()->pos();
    const Ticks ticks = m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(ticks.size(), rings);

    // The ring labels as drawn: each recorded text that lies where a draw puts
    // the label of one of its circles, with that circle's text. The draw's label
    // rectangle bounds the glyphs; the recorded box holds the font's whole ascent.
    QList<QRectF> drawn;
    // A set, because a ring may be labelled on up to four axes; its size is the number of rings
    // with at least one label.
    QSet<double> labelled;
    for (const RecordedPaint &text : device.items(RecordedPaint::Text)) {
        // A lambda, so that the first match can leave both loops. An empty rectangle means that
        // the text is no ring label, for example an azimuth label.
        const auto place = [&]() -> QRectF {
            for (KessaPolarRadiusScaleDraw *draw : m_plot->draws()) {
                for (double tick : ticks) {
                    const QRectF rect = draw->ringLabelRect(font, tick).translated(canvas);
                    // Only the centre is tested, as the recorded box can be taller than the
                    // label's rectangle and need not fit inside it.
                    if (rect.contains(text.rect.center())
                        && text.text == QLocale().toString(tick - m_plot->getRadiusOffset())) {
                        labelled << tick;
                        return rect;
                    }
                }
            }
            return QRectF();
        }();
        if (!place.isEmpty())
            drawn.append(place);
    }
    // Takes each pair once; a label is not compared with itself.
    for (int i = 0; i < drawn.size(); ++i) {
        for (int j = i + 1; j < drawn.size(); ++j) {
            QVERIFY2(!drawn.at(i).intersects(drawn.at(j)),
                     qPrintable(QStringLiteral("(%1, %2 %3 x %4) meets (%5, %6 %7 x %8)")
                                    .arg(drawn.at(i).x()).arg(drawn.at(i).y())
                                    .arg(drawn.at(i).width()).arg(drawn.at(i).height())
                                    .arg(drawn.at(j).x()).arg(drawn.at(j).y())
                                    .arg(drawn.at(j).width()).arg(drawn.at(j).height())));
        }
    }

    // The zero circle's tick is the offset, not 0, since ticks are radii from the pole.
    const double zero = m_plot->getRadiusOffset();
    for (KessaPolarRadiusScaleDraw *draw : m_plot->draws())
        QVERIFY(draw->labelledTicks(font).contains(zero));
    // With three rings each keeps a label; with ten the rings close to the pole may not.
    if (rings == 3)
        QCOMPARE(labelled.size(), 3);
    // Here no axis may leave out a label: three rings on four axes make twelve.
    if (everyRing) {
        for (KessaPolarRadiusScaleDraw *draw : m_plot->draws())
            QCOMPARE(draw->labelledTicks(font).size(), rings);
    }
    // The labels found in the drawing must be as many as the draws say they place, so none is
    // missing, drawn twice or overlooked by the search above.
    QCOMPARE(drawn.size(), [&] {
        int all = 0;
        for (KessaPolarRadiusScaleDraw *draw : m_plot->draws())
            all += draw->labelledTicks(font).size();
        return all;
    }());
}

void tst_KessaPolarPlot::azimuthScale_data()
{
    QTest::addColumn<double>("end");
    QTest::addColumn<Ticks>("ticks");
    // Five ticks cut the circle into quarters: 24 / 4 = 6 and 100 / 4 = 25.
    QTest::newRow("24") << 24.0 << Ticks{0, 6, 12, 18, 24};
    QTest::newRow("100") << 100.0 << Ticks{0, 25, 50, 75, 100};
}

void tst_KessaPolarPlot::azimuthScale()
{
    QFETCH(double, end);
    QFETCH(Ticks, ticks);

    m_plot->setAzimuthScale(0, end);
    const QwtScaleDiv *azimuth = m_plot->scaleDiv(QwtPolar::ScaleAzimuth);
    // The second value is the lower bound, the first the upper one.
    QCOMPARE(azimuth->lowerBound(), end);
    // The swapped bounds make the azimuth run clockwise, against the direction in which angles are
    // counted.
    QCOMPARE(azimuth->upperBound(), 0.0);
    QCOMPARE(sorted(azimuth->ticks(QwtScaleDiv::MajorTick)), ticks);

    // 0 at the top, a quarter at the right, half at the bottom, three quarters left.
    QCOMPARE(angleOf(*m_plot, 0), M_PI / 2);
    // Compared with a fixed tolerance because the fuzzy comparison in QCOMPARE is relative and of
    // little use against 0.
    QVERIFY(qAbs(angleOf(*m_plot, end / 4)) < 1e-9);
    QCOMPARE(angleOf(*m_plot, end / 2), 3 * M_PI / 2);
    QCOMPARE(angleOf(*m_plot, 3 * end / 4), M_PI);
}

// The unrounded step is 0.6 times the width of the values; the row names show its digits. A width
// of 0.4 gives 0.24, which becomes 0.3, while 0.45 gives 0.27, which becomes 0.2. The rounding is
// not simply to the nearest digit, so these rows fix its results and have to be kept when the rule
// is touched.
void tst_KessaPolarPlot::autoScaledStep_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("step");
    QTest::newRow("0.4: 2.4 up to 3") << 0.4 << 0.3;
    QTest::newRow("0.45: 2.7 down to 2") << 0.45 << 0.2;
    QTest::newRow("2.6: 15.6 down to 15") << 2.6 << 1.5;
    QTest::newRow("2.5: whole 15") << 2.5 << 1.5;
    QTest::newRow("100") << 100.0 << 60.0;
}

void tst_KessaPolarPlot::autoScaledStep()
{
    QFETCH(double, width);
    QFETCH(double, step);

    // Two curves, each covering part of the width.
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {0.0, width / 2}));
    // This curve runs from -width / 4 to 3 / 4 of the width, and the first lies within it, so the
    // joint width is exactly the row's: for 0.4, from -0.1 to 0.3.
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {-width / 4, width * 3 / 4}));
    QCOMPARE(m_plot->getAutoScaledScaleStep(), step);

    m_plot->autoScaleScaleStep();
    // The new scale has to arrive in four places: the plot's scale and offset, every curve's
    // adapter and the engine's margin. For a step of 0.3 the offset is 2.4.
    QCOMPARE(m_plot->getRadiusScale(), step);
    QCOMPARE(m_plot->getRadiusOffset(), 8 * step);
    for (QwtPolarCurve *curve : m_plot->getCurves())
        QCOMPARE(kessaAdapter(curve)->getRadiusOffset(), 8 * step);
    QCOMPARE(m_plot->engine()->upperMargin(), step);

    // The rule's own results are unchanged by the scale it set.
    QCOMPARE(m_plot->getAutoScaledScaleStep(), step);
}

void tst_KessaPolarPlot::autoScaleWithoutWidthKeepsTheScale_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("ruleResult");
    // -0.6 is what the factor 0.6 makes of a width of -1, and a flat curve has width 0. Neither
    // can serve as a scale.
    QTest::newRow("nothing plotted") << QVector<double>() << -0.6;
    QTest::newRow("flat curve") << QVector<double>{7.0, 7.0, 7.0} << 0.0;
}

void tst_KessaPolarPlot::autoScaleWithoutWidthKeepsTheScale()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, ruleResult);

    FNWQwtPolarHistogram *curve = nullptr;
    if (!values.isEmpty()) {
        curve = kessaPolarBarCurve(*m_plot, values);
        m_plot->addCurve(curve);
    }
    // The rule itself stays as it is...
    QCOMPARE(m_plot->getAutoScaledScaleStep(), ruleResult);

    // ...but the plot keeps its scale instead of taking a useless one.
    m_plot->autoScaleScaleStep();
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    // Automatic scaling is still on, so updateScale() meets the same useless result and has to
    // turn it down too.
    m_plot->updateScale();
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QCOMPARE(m_plot->getRadiusOffset(), 400.0);
    if (curve)
        QCOMPARE(kessaAdapter(curve)->getRadiusOffset(), 400.0);
    const QwtScaleDiv *radius = m_plot->scaleDiv(QwtPolar::ScaleRadius);
    // A scale of zero or less would leave no radius range to draw in.
    QVERIFY(radius->upperBound() > 0.0);
}

void tst_KessaPolarPlot::autoScaleFlagCleared()
{
    FNWQwtPolarHistogram *curve = kessaPolarBarCurve(*m_plot, {0.0, 0.4});
    m_plot->addCurve(curve);
    m_plot->setAutoScaleScaleStep(false);
    QCOMPARE(m_plot->getAutoScaleScaleStep(), false);
    // With the flag cleared this call must change nothing, although the curve's width of 0.4 would
    // give a step.
    m_plot->autoScaleScaleStep();
    QCOMPARE(m_plot->getRadiusScale(), 50.0);

    // updateScale applies the stored scale again.
    kessaAdapter(curve)->setRadiusOffset(3.0);
    // Adapter and engine are both set apart from the plot's 400 on purpose, so the checks below
    // show whether updateScale() repairs each of them.
    m_plot->engine()->setRadiusOffset(3.0);
    m_plot->updateScale();
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QCOMPARE(kessaAdapter(curve)->getRadiusOffset(), 400.0);
    m_plot->replot();
    // The first tick is the zero circle, so it shows the offset the engine really used.
    QCOMPARE(m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick).first(), 400.0);

    m_plot->setAutoScaleScaleStep(true);
    m_plot->updateScale();
    // The curve spans 0.4, which gives 0.3 as in the table of automatic steps.
    QCOMPARE(m_plot->getRadiusScale(), 0.3);
}

void tst_KessaPolarPlot::radiusScaleReachesBarCurvesOnly()
{
    FNWQwtPolarHistogram *bars = kessaPolarBarCurve(*m_plot, {1.0, 2.0});

    // A plain polar curve over an adapter, and a bar curve over other data.
    QwtPolarCurve *plain = new QwtPolarCurve;
    // The adapter starts with an offset of its own, 5.0, which must still be there after the
    // plot's scale has changed.
    FNWPointToPolarSeriesDataAdapter *plainAdapter = new FNWPointToPolarSeriesDataAdapter(
        new QwtPointSeriesData(QVector<QPointF>{{0, 1.0}, {1, 2.0}}), 5.0);
    plain->setData(plainAdapter);
    FNWQwtPolarHistogram *otherData = new FNWQwtPolarHistogram;
    // A bar curve by type but without the adapter that holds an offset; the plot must notice this
    // and leave its data alone.
    otherData->setData(new PolarPoints({QwtPointPolar(0, 3.0), QwtPointPolar(1, 4.0)}));

    m_plot->addCurve(bars);
    m_plot->addCurve(plain);
    m_plot->addCurve(otherData);
    m_plot->setRadiusScale(2.0);
    QCOMPARE(kessaAdapter(bars)->getRadiusOffset(), 16.0);
    // The second value 2.0 plus the new offset 8 * 2 = 16.
    QCOMPARE(bars->data()->sample(1).radius(), 18.0);
    QCOMPARE(plainAdapter->getRadiusOffset(), 5.0);
    QCOMPARE(otherData->data()->sample(1).radius(), 4.0);
    QCOMPARE(m_plot->getRadiusOffset(), 16.0);
}

void tst_KessaPolarPlot::scaleLinesStepAndMargins()
{
    FNWQwtPolarHistogram *curve = kessaPolarBarCurve(*m_plot, {0.0, 10.0});
    m_plot->addCurve(curve);
    // Sets the distance between circles and the upper margin, but neither the radius scale nor the
    // offset, so the curve stays where it is.
    m_plot->setScaleLinesStep(7);
    QCOMPARE(m_plot->engine()->upperMargin(), 7.0);
    QCOMPARE(m_plot->engine()->lowerMargin(), 0.0);
    QCOMPARE(m_plot->getRadiusScale(), 50.0);
    QCOMPARE(m_plot->getRadiusOffset(), 400.0);
    QCOMPARE(kessaAdapter(curve)->getRadiusOffset(), 400.0);
    m_plot->replot();
    QCOMPARE(m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick),
             (Ticks{400, 407, 393}));

    // The circle at 393 now lies below the lower margin of 395. Its place goes to the next one
    // outwards, 414, so there are still three circles.
    m_plot->setScaleLinesMargins(395, 20);
    QCOMPARE(m_plot->engine()->lowerMargin(), 395.0);
    QCOMPARE(m_plot->engine()->upperMargin(), 20.0);
    m_plot->replot();
    // Circles below the lower margin are left out.
    QCOMPARE(m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick),
             (Ticks{400, 407, 414}));
}

void tst_KessaPolarPlot::numberOfScaleLines()
{
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {-120.0, 120.0}));
    m_plot->setNumberOfScaleLines(0);
    QCOMPARE(m_plot->getNumberOfScaleLines(), 0);
    // Read without a replot() in between: setNumberOfScaleLines() has to bring the scale up to
    // date by itself. No circles at all is a valid setting.
    QVERIFY(m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick).isEmpty());
    m_plot->setNumberOfScaleLines(5);
    // Values from -120 to 120 leave room for two circles on each side of zero.
    QCOMPARE(m_plot->scaleDiv(QwtPolar::ScaleRadius)->ticks(QwtScaleDiv::MajorTick),
             (Ticks{400, 450, 350, 500, 300}));
}

void tst_KessaPolarPlot::resetZoom()
{
    m_plot->zoom(QwtPointPolar(25.0, 300.0), 0.5);
    // A factor below 1 shows a smaller part of the plot; 1.0 is the whole of it.
    QCOMPARE(m_plot->zoomFactor(), 0.5);
    m_plot->resetZoom();
    QCOMPARE(m_plot->zoomFactor(), 1.0);
}

void tst_KessaPolarPlot::zoomedLabelsLookTheSameUnderAClip_data()
{
    // Distance of the zoom centre from the pole. 420 lies between the circles at 400 and 450,
    // where ring labels are close to the canvas's edges.
    QTest::addColumn<double>("zoomRadius");
    QTest::addColumn<double>("factor");
    QTest::newRow("unzoomed") << 0.0 << 1.0;
    QTest::newRow("near the pole") << 20.0 << 0.5;
    QTest::newRow("on the rings") << 420.0 << 0.4;
    QTest::newRow("deep, on the rings") << 420.0 << 0.12;
}

// Ring labels beyond the clip are left out: what shows must be what the same
// drawing without a clip shows, with labels across the canvas's edges.
void tst_KessaPolarPlot::zoomedLabelsLookTheSameUnderAClip()
{
    QFETCH(double, zoomRadius);
    QFETCH(double, factor);

    m_plot->setAzimuthScale(0, 10);
    m_plot->addCurve(kessaPolarBarCurve(*m_plot, {40, -30, 20, 0, 10, -10, 25, 5, -40, 0}));
    const QRectF canvas(m_plot->canvas()->contentsRect());
    // Paints the canvas into a fresh image of its own size, with or without a clip; everything
    // else is the same, so any difference comes from the clip.
    const auto drawn = [&](bool clipped) {
        return kessaPaintedImage(canvas.size().toSize(), clipped,
                                 [&](QPainter *painter) { m_plot->drawCanvas(painter, canvas); });
    };
    for (int k = 0; k < 24; ++k) {
        // Moves the zoom centre around the pole in 24 even steps, so that labels are cut by
        // different edges and corners of the canvas.
        m_plot->zoom(QwtPointPolar(2.0 * M_PI * k / 24, zoomRadius), factor);
        m_plot->replot();
        QVERIFY2(drawn(true) == drawn(false), qPrintable(QStringLiteral("direction %1").arg(k)));
    }
}

void tst_KessaPolarPlot::rightClickPolicy()
{
    // Set to a third value first, so that both policies checked below must have been set by the
    // mouse events.
    m_plot->setContextMenuPolicy(Qt::DefaultContextMenu);
    QTest::mousePress(m_plot, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::CustomContextMenu);
    // No button causes a move, so the first button argument is empty, and the held right button
    // goes into the second. The pointer is 5 pixels away from where it was pressed.
    QMouseEvent move(QEvent::MouseMove, QPoint(8, 3), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(m_plot, &move);
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::PreventContextMenu);
    // Ends the press, so that no button is left held for the next test.
    QTest::mouseRelease(m_plot, Qt::RightButton, Qt::NoModifier, QPoint(8, 3));
}

void tst_KessaPolarPlot::ownStyler()
{
    // Built without a styler: the plot has to supply one itself. Scale 2.0 gives the offset 16.
    KessaTestPolarPlot plot(nullptr, 2.0);
    plot.init();
    QVERIFY(dynamic_cast<KessaClassicPolarStyler *>(plot.getStyler()));
    QCOMPARE(plot.getRadiusOffset(), 16.0);
    plot.addCurve(kessaPolarBarCurve(plot, {1.0, 3.0}));
    // Nothing is compared after this: the point is that restyling with the plot's own styler and
    // then destroying the plot runs through.
    plot.restyle();
}

KESSA_TEST_MAIN(tst_KessaPolarPlot)
#include "tst_kessapolarplot.moc"
