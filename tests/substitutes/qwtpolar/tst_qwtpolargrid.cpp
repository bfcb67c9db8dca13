/*
 * Checks the polar grid by what it paints: circles, spokes, axes and labels, and also its settings
 * and the ownership of its scale draws. Most tests build a plot and grid with hidden axes, switch
 * on what they need, render to a recording device and filter the recorded items by kind or colour.
 * Scale draws that mark their labels show which axis a text comes from, and fixed ticks from a
 * scale engine give exact positions. The last test compares real pixels, painted with and without
 * a clip.
 */
#include "kessatest.h"
#include "polartestitems.h"
#include "recordingpaintdevice.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_plot.h>
#include <qwt_round_scale_draw.h>
#include <qwt_scale_draw.h>

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>

#include <memory>

namespace {

// Radial axis draw that marks its labels and counts its ticks.
class MarkingScaleDraw : public QwtScaleDraw
{
public:
    // The flag is optional and must outlive the scale draw, which sets it on destruction.
    explicit MarkingScaleDraw(bool *deleted = nullptr)
        : m_deleted(deleted)
    {
    }
    ~MarkingScaleDraw() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    // The prefix separates radial labels from azimuth ones: 50 becomes "r50".
    QwtText label(double value) const override { return QwtText(QStringLiteral("r%1").arg(value)); }

    // Mutable because the const tick drawing counts here.
    mutable int ticks = 0;

protected:
    void drawTick(QPainter *painter, double value, double len) const override
    {
        ++ticks;
        // The tick is still painted, unlike in the azimuth draw below.
        QwtScaleDraw::drawTick(painter, value, len);
    }

private:
    bool *m_deleted;
};

// Azimuth draw that marks its labels and draws no ticks.
class MarkingRoundScaleDraw : public QwtRoundScaleDraw
{
public:
    explicit MarkingRoundScaleDraw(bool *deleted = nullptr)
        : m_deleted(deleted)
    {
    }
    ~MarkingRoundScaleDraw() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    QwtText label(double value) const override { return QwtText(QStringLiteral("a%1").arg(value)); }

    mutable int ticks = 0;

protected:
    // Counting is enough here. The base is not called, so no azimuth tick lines are painted.
    void drawTick(QPainter *, double, double) const override { ++ticks; }

private:
    bool *m_deleted;
};

// The plot owns the grid once it is attached, so the grid pointer is only valid as long as the
// plot. Moving the fixture keeps both valid, since the objects themselves stay where they are.
struct Fixture
{
    std::unique_ptr<QwtPolarPlot> plot;
    QwtPolarGrid *grid = nullptr;
};

// A shown 400 x 400 plot with a grid whose axes are all hidden, so the plot
// circle fills the canvas: pole (200, 200), radius 200.
Fixture makeFixture()
{
    Fixture f;
    f.plot.reset(new QwtPolarPlot);
    f.plot->resize(400, 400);
    f.plot->setPlotBackground(Qt::NoBrush);
    // The step of 50 gives major ticks at 0, 50 and 100, which several tests count on.
    f.plot->setScale(QwtPolar::Radius, 0.0, 100.0, 50.0);
    f.grid = new QwtPolarGrid;
    // A visible azimuth axis needs room for its labels and would make the circle smaller than the
    // canvas.
    for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId)
        f.grid->showAxis(axisId, false);
    f.grid->attach(f.plot.get());
    f.plot->show();
    QCoreApplication::processEvents();
    return f;
}

QList<RecordedPaint> render(QwtPolarPlot *plot)
{
    // Brings the scales and the grid up to date with the changes made since the last drawing, so
    // tests can alter settings and call this right away.
    plot->replot();
    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    return device.items();
}

// Keeps the order of painting, which the circle test compares index by index.
QList<RecordedPaint> ofKind(const QList<RecordedPaint> &items, RecordedPaint::Kind kind)
{
    QList<RecordedPaint> result;
    for (const RecordedPaint &item : items) {
        if (item.kind == kind)
            result.append(item);
    }
    return result;
}

QList<RecordedPaint> withColour(const QList<RecordedPaint> &items, const QColor &colour)
{
    QList<RecordedPaint> result;
    for (const RecordedPaint &item : items) {
        // Compares the pen only; the brush plays no part.
        if (item.pen.color() == colour)
            result.append(item);
    }
    return result;
}

QStringList textsOf(const QList<RecordedPaint> &items)
{
    QStringList texts;
    for (const RecordedPaint &item : ofKind(items, RecordedPaint::Text))
        texts.append(item.text);
    return texts;
}

} // namespace

typedef QList<QPointF> PointList;

class tst_QwtPolarGrid : public QObject
{
    Q_OBJECT

private slots:
    void circlesAtRadialTicks_data();
    void circlesAtRadialTicks();
    void minorCirclesOnlyWithMinorGrid();
    void spokesAtAzimuthTicks_data();
    void spokesAtAzimuthTicks();
    void azimuthLabelsRoundTheCircle();
    void labelsFollowTheScalesAcrossReplots();
    void axesDrawThroughScaleDrawVirtuals();
    void axisPenColoursLabelsAndTicks();
    void smartOriginLabel_data();
    void smartOriginLabel();
    void stylingReadsBack();
    void scaleDrawsBelongToGrid();
    void marginHintFollowsAzimuthAxis();
    void autoScalingFollowsZoom_data();
    void autoScalingFollowsZoom();
    void clipInsideTheCircleLooksTheSame_data();
    void clipInsideTheCircleLooksTheSame();
};

void tst_QwtPolarGrid::circlesAtRadialTicks_data()
{
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QList<double>>("radii");

    // 100 units take 200 pixels, so each radius is twice its tick.
    QTest::newRow("ascending") << QList<double>{ 25.0, 50.0, 100.0 } << QList<double>{ 50.0, 100.0, 200.0 };
    // The ticks are not sorted, and the circles must come in the order of the ticks.
    QTest::newRow("any order") << QList<double>{ 50.0, 75.0, 25.0 } << QList<double>{ 100.0, 150.0, 50.0 };
    // A tick at the pole would be a circle of radius 0, so it is left out.
    QTest::newRow("none at the pole") << QList<double>{ 0.0, 40.0 } << QList<double>{ 80.0 };
}

void tst_QwtPolarGrid::circlesAtRadialTicks()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QList<double>, radii);

    Fixture f = makeFixture();
    LoggingScaleEngine *engine = new LoggingScaleEngine;
    engine->fixedTicks = ticks;
    // The plot takes the engine over, so the test does not delete it.
    f.plot->setScaleEngine(QwtPolar::Radius, engine);
    f.grid->showGrid(QwtPolar::Azimuth, false);
    f.grid->setMajorGridPen(QwtPolar::Radius, QPen(Qt::darkGray, 0, Qt::DashLine));

    const QList<RecordedPaint> circles = ofKind(render(f.plot.get()), RecordedPaint::Ellipse);
    // Checked first, because the loop would not notice extra circles and would read past the end
    // if some were missing.
    QCOMPARE(circles.size(), radii.size());
    for (int i = 0; i < radii.size(); ++i) {
        const double r = radii.at(i);
        // A circle of radius r round (200, 200): tick 25 gives a square from 150 to 250.
        QCOMPARE(circles.at(i).rect, QRectF(200.0 - r, 200.0 - r, 2.0 * r, 2.0 * r));
        QCOMPARE(circles.at(i).pen.color(), QColor(Qt::darkGray));
        QCOMPARE(circles.at(i).pen.style(), Qt::DashLine);
    }
}

void tst_QwtPolarGrid::minorCirclesOnlyWithMinorGrid()
{
    Fixture f = makeFixture();
    f.grid->showGrid(QwtPolar::Azimuth, false);
    f.grid->setMajorGridPen(QPen(Qt::blue));
    f.grid->setMinorGridPen(QPen(Qt::green));

    // Medium ticks count as well, since the minor grid draws both kinds with its one pen.
    const int minorTicks = f.plot->scaleDiv(QwtPolar::Radius)->ticks(QwtScaleDiv::MinorTick).size()
        + f.plot->scaleDiv(QwtPolar::Radius)->ticks(QwtScaleDiv::MediumTick).size();
    // Without any such ticks the comparison with the green circles would hold for an empty grid
    // too.
    QVERIFY(minorTicks > 0);

    QList<RecordedPaint> circles = ofKind(render(f.plot.get()), RecordedPaint::Ellipse);
    // Minor lines are off until they are asked for, even though their pen is set.
    QCOMPARE(withColour(circles, Qt::green).size(), 0);
    QCOMPARE(withColour(circles, Qt::blue).size(), 2); // 50 and 100; none at the pole

    f.grid->showMinorGrid(QwtPolar::Radius);
    circles = ofKind(render(f.plot.get()), RecordedPaint::Ellipse);
    QCOMPARE(withColour(circles, Qt::green).size(), minorTicks);
    QCOMPARE(withColour(circles, Qt::blue).size(), 2);

    // Minor lines go with the grid of their scale.
    f.grid->showGrid(QwtPolar::Radius, false);
    // The minor grid is still switched on here, yet hiding the grid of the scale takes its circles
    // away too.
    QVERIFY(ofKind(render(f.plot.get()), RecordedPaint::Ellipse).isEmpty());
}

void tst_QwtPolarGrid::spokesAtAzimuthTicks_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("fixedTicks");
    QTest::addColumn<PointList>("ends");

    // Ticks at 0 and 360 fall on the same ray, so five ticks leave four spokes.
    QTest::newRow("degrees every 90") << 0.0 << 0.0 << 360.0 << 90.0 << QList<double>()
                                      << PointList{ { 400, 200 }, { 200, 0 }, { 0, 200 }, { 200, 400 } };
    // 24 and 0 share the top, 18 lies left, 12 at the bottom and 6 right; again four spokes from
    // five ticks.
    QTest::newRow("clockwise from the top")
        << M_PI_2 << 24.0 << 0.0 << 6.0 << QList<double>()
        << PointList{ { 200, 0 }, { 400, 200 }, { 200, 400 }, { 0, 200 } };
    // There is no tick at 0 here, so the one at 360 is no duplicate and must be drawn towards the
    // east.
    QTest::newRow("upper end alone keeps its spoke")
        << 0.0 << 0.0 << 360.0 << 0.0 << QList<double>{ 90.0, 360.0 } << PointList{ { 200, 0 }, { 400, 200 } };
}

void tst_QwtPolarGrid::spokesAtAzimuthTicks()
{
    QFETCH(double, origin);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(QList<double>, fixedTicks);
    QFETCH(PointList, ends);

    Fixture f = makeFixture();
    // An empty list leaves the plot's own engine in place, and the step decides the ticks.
    if (!fixedTicks.isEmpty()) {
        LoggingScaleEngine *engine = new LoggingScaleEngine;
        engine->fixedTicks = fixedTicks;
        f.plot->setScaleEngine(QwtPolar::Azimuth, engine);
    }
    f.plot->setAzimuthOrigin(origin);
    f.plot->setScale(QwtPolar::Azimuth, min, max, step);
    f.grid->showGrid(QwtPolar::Radius, false);

    const QList<RecordedPaint> lines = ofKind(render(f.plot.get()), RecordedPaint::Lines);
    PointList found;
    for (const RecordedPaint &line : lines) {
        QCOMPARE(line.points.size(), 2);
        // Each spoke starts at the pole and is recorded separately with two points.
        QCOMPARE(line.points.at(0), QPointF(200.0, 200.0));
        found.append(line.points.at(1));
    }

    // The count catches a spoke that is drawn twice; the search below then leaves the order free.
    QCOMPARE(found.size(), ends.size());
    for (const QPointF &end : ends) {
        const bool present = std::any_of(found.cbegin(), found.cend(),
                                         [&end](const QPointF &p) { return fuzzyEqual(p, end, 1e-6); });
        QVERIFY2(present, qPrintable(QStringLiteral("no spoke to %1, %2").arg(end.x()).arg(end.y())));
    }
}

void tst_QwtPolarGrid::azimuthLabelsRoundTheCircle()
{
    Fixture f = makeFixture();
    f.plot->setAzimuthOrigin(M_PI_2);
    // Falling values from the top make a clock face: 0 at the top, 6 right, 12 at the bottom and
    // 18 left.
    f.plot->setScale(QwtPolar::Azimuth, 24.0, 0.0, 6.0);
    f.grid->showAxis(QwtPolar::AxisAzimuth);

    const QList<RecordedPaint> items = render(f.plot.get());
    const QRectF rect = f.plot->plotRect();
    QVERIFY(rect.width() < 400.0); // room for the labels

    QStringList texts = textsOf(items);
    texts.sort();
    // The texts are sorted as strings, which puts "6" last. "24" is missing, because it shares its
    // place with "0".
    QCOMPARE(texts, (QStringList{ "0", "12", "18", "6" }));

    // Each label must lie wholly on its side of the circle by its centre, and within 2 pixels of
    // the line through the pole. The pole stays at 200 because the margin is the same on all
    // sides.
    for (const RecordedPaint &item : ofKind(items, RecordedPaint::Text)) {
        const QPointF c = item.rect.center();
        if (item.text == "0")
            QVERIFY(c.y() < rect.top() && qAbs(c.x() - 200.0) < 2.0);
        else if (item.text == "6")
            QVERIFY(c.x() > rect.right() && qAbs(c.y() - 200.0) < 2.0);
        else if (item.text == "12")
            QVERIFY(c.y() > rect.bottom() && qAbs(c.x() - 200.0) < 2.0);
        else
            QVERIFY(c.x() < rect.left() && qAbs(c.y() - 200.0) < 2.0);
    }
}

// Replots keep the scale draws' label cache while a division stays; a
// changed division must still bring new labels.
void tst_QwtPolarGrid::labelsFollowTheScalesAcrossReplots()
{
    Fixture f = makeFixture();
    f.plot->setScale(QwtPolar::Azimuth, 0.0, 24.0, 6.0);
    f.grid->showAxis(QwtPolar::AxisAzimuth);
    f.grid->showAxis(QwtPolar::AxisRight);

    // Sorted, so the result does not depend on which axis is painted first.
    auto sortedTexts = [&f]() {
        QStringList texts = textsOf(render(f.plot.get()));
        texts.sort();
        return texts;
    };
    // One "0" comes from each axis. The azimuth 24 is missing, as it falls on the azimuth 0.
    const QStringList first{"0", "0", "100", "12", "18", "50", "6"};
    QCOMPARE(sortedTexts(), first);
    // The second drawing has unchanged scales, so kept labels must give the same texts as fresh
    // ones.
    QCOMPARE(sortedTexts(), first);

    f.plot->setScale(QwtPolar::Radius, 0.0, 40.0, 20.0);
    f.plot->setScale(QwtPolar::Azimuth, 0.0, 12.0, 4.0);
    // Radial 0, 20 and 40 with azimuth 0, 4 and 8; any text left from the first division would
    // break the comparison.
    const QStringList second{"0", "0", "20", "4", "40", "8"};
    QCOMPARE(sortedTexts(), second);
    QCOMPARE(sortedTexts(), second);
}

void tst_QwtPolarGrid::axesDrawThroughScaleDrawVirtuals()
{
    Fixture f = makeFixture();
    f.grid->showGrid(QwtPolar::Radius, false);
    f.grid->showGrid(QwtPolar::Azimuth, false);
    // Otherwise some radial axes would leave out their label at the pole and the counts of "r0"
    // below would not hold.
    f.grid->setDisplayFlag(QwtPolarGrid::SmartOriginLabel, false);

    MarkingScaleDraw *left = new MarkingScaleDraw;
    // The left axis is horizontal, so a top scale suits it, and so does a right scale for the
    // vertical top axis. Both alignments must be kept.
    left->setAlignment(QwtScaleDraw::TopScale);
    MarkingScaleDraw *top = new MarkingScaleDraw;
    top->setAlignment(QwtScaleDraw::RightScale);
    MarkingScaleDraw *misfit = new MarkingScaleDraw;
    // A vertical alignment does not suit the horizontal right axis. The grid has to change it,
    // which is checked after rendering.
    misfit->setAlignment(QwtScaleDraw::LeftScale);
    MarkingRoundScaleDraw *round = new MarkingRoundScaleDraw;
    f.grid->setScaleDraw(QwtPolar::AxisLeft, left);
    f.grid->setScaleDraw(QwtPolar::AxisTop, top);
    f.grid->setScaleDraw(QwtPolar::AxisRight, misfit);
    f.grid->setAzimuthScaleDraw(round);
    f.grid->showAxis(QwtPolar::AxisLeft);
    f.grid->showAxis(QwtPolar::AxisTop);
    f.grid->showAxis(QwtPolar::AxisRight);
    f.grid->showAxis(QwtPolar::AxisAzimuth);
    f.plot->setScale(QwtPolar::Azimuth, 0.0, 360.0, 90.0);

    const QList<RecordedPaint> items = render(f.plot.get());
    // Taken from the plot, since the azimuth axis takes up a margin and the circle is smaller than
    // in the bare fixture.
    const QPointF pole = f.plot->plotRect().center();

    QStringList texts = textsOf(items);
    // One for each of the three radial axes, which shows that their own label method was asked.
    QCOMPARE(texts.count("r0"), 3);
    QCOMPARE(texts.count("r100"), 3);
    QCOMPARE(texts.count("a90"), 1);
    // 360 would be painted over the label of 0.
    QVERIFY(!texts.contains("a360"));
    QVERIFY(left->ticks > 0 && top->ticks > 0 && round->ticks > 0);

    QCOMPARE(left->alignment(), QwtScaleDraw::TopScale);
    QCOMPARE(top->alignment(), QwtScaleDraw::RightScale);
    QCOMPARE(misfit->alignment(), QwtScaleDraw::BottomScale);

    for (const RecordedPaint &item : ofKind(items, RecordedPaint::Text)) {
        if (item.text != "r100")
            continue;
        const QPointF c = item.rect.center();
        // The text "r100" sits at the outer end of an axis, so its distance from the pole tells
        // the axis. The side it lies on then shows the alignment, with 1 pixel allowed for
        // rounding.
        if (c.x() < pole.x() - 100.0) // left axis, labels above
            QVERIFY(item.rect.bottom() <= pole.y() + 1.0);
        else if (c.y() < pole.y() - 100.0) // top axis, labels to the right
            QVERIFY(item.rect.left() >= pole.x() - 1.0);
        else // right axis, labels below
            QVERIFY(item.rect.top() >= pole.y() - 1.0 && c.x() > pole.x() + 100.0);
    }
}

void tst_QwtPolarGrid::axisPenColoursLabelsAndTicks()
{
    Fixture f = makeFixture();
    f.grid->showGrid(QwtPolar::Radius, false);
    f.grid->showGrid(QwtPolar::Azimuth, false);
    f.grid->showAxis(QwtPolar::AxisRight);
    f.grid->setAxisPen(QwtPolar::AxisRight, QPen(Qt::red, 3));

    QCOMPARE(f.grid->axisPen(QwtPolar::AxisRight), QPen(Qt::red, 3));
    // The width has to be passed on to the scale draw, which uses it for its own layout.
    QCOMPARE(f.grid->scaleDraw(QwtPolar::AxisRight)->penWidth(), 3);

    const QList<RecordedPaint> items = render(f.plot.get());
    const QList<RecordedPaint> texts = ofKind(items, RecordedPaint::Text);
    // Guards the loop below, which would pass without checking anything if there were no labels.
    QVERIFY(!texts.isEmpty());
    for (const RecordedPaint &text : texts)
        QCOMPARE(text.pen.color(), QColor(Qt::red));

    const QList<RecordedPaint> lines = ofKind(items, RecordedPaint::Lines);
    QVERIFY(!lines.isEmpty());
    bool backbone = false;
    for (const RecordedPaint &line : lines) {
        QCOMPARE(line.pen.color(), QColor(Qt::red));
        // Qwt moves a wide backbone by half its width off the line.
        const QPointF a = line.points.at(0);
        const QPointF b = line.points.at(1);
        // Only the backbone runs all the way from the pole to the rim, x 200 to 400. Ticks are
        // short and fail this test. Half of the pen width is 1.5 pixels, hence the 2 allowed in y.
        if (a.x() == 200.0 && b.x() == 400.0 && qAbs(a.y() - 200.0) <= 2.0 && a.y() == b.y()) {
            backbone = true;
            QCOMPARE(line.pen.widthF(), 3.0);
        }
    }
    // The loop checks the width only for a line that it recognises, so finding none must fail.
    QVERIFY(backbone);

    // A new pen colour reaches the labels of the next drawing.
    f.grid->setAxisPen(QwtPolar::AxisRight, QPen(Qt::blue, 3));
    const QList<RecordedPaint> recoloured = ofKind(render(f.plot.get()), RecordedPaint::Text);
    // The labels have to be the same in number, so that the new colour is not just seen on a part
    // of them.
    QCOMPARE(recoloured.size(), texts.size());
    for (const RecordedPaint &text : recoloured)
        QCOMPARE(text.pen.color(), QColor(Qt::blue));
}

void tst_QwtPolarGrid::smartOriginLabel_data()
{
    QTest::addColumn<bool>("smart");
    QTest::addColumn<int>("poleLabels");
    // Four radial axes meet at the pole. Smart keeps one label there, otherwise their four zeros
    // lie around the same point.
    QTest::newRow("smart") << true << 1;
    QTest::newRow("every axis") << false << 4;
}

void tst_QwtPolarGrid::smartOriginLabel()
{
    QFETCH(bool, smart);
    QFETCH(int, poleLabels);

    Fixture f = makeFixture();
    f.grid->setDisplayFlag(QwtPolarGrid::SmartOriginLabel, smart);
    // Goes through the radial axes only; the azimuth axis would add a "0" of its own.
    for (int axisId = QwtPolar::AxisLeft; axisId <= QwtPolar::AxisBottom; ++axisId)
        f.grid->showAxis(axisId);

    const QStringList texts = textsOf(render(f.plot.get()));
    QCOMPARE(texts.count("0"), poleLabels);
    // Labels away from the pole are not touched by the flag, so each axis shows its own.
    QCOMPARE(texts.count("50"), 4);
    QCOMPARE(texts.count("100"), 4);
}

void tst_QwtPolarGrid::stylingReadsBack()
{
    // The grid is not attached to a plot, so setting and reading must work without one.
    QwtPolarGrid grid;
    QVERIFY(grid.testGridAttribute(QwtPolarGrid::AutoScaling));
    QVERIFY(grid.testDisplayFlag(QwtPolarGrid::SmartOriginLabel));
    // A grid reports no range of its own, so it has nothing to add to an automatic scale.
    QVERIFY(!grid.boundingInterval(QwtPolar::Radius).isValid());
    QVERIFY(!grid.boundingInterval(QwtPolar::Azimuth).isValid());
    QCOMPARE(grid.rtti(), int(QwtPolarItem::Rtti_PolarGrid));

    const QPen dash(Qt::darkGray, 0, Qt::DashLine);
    // Sets the major, minor and axis pens in one go, for all scales and axes.
    grid.setPen(dash);
    for (int scaleId = 0; scaleId < QwtPolar::ScaleCount; ++scaleId) {
        QCOMPARE(grid.majorGridPen(scaleId), dash);
        QCOMPARE(grid.minorGridPen(scaleId), dash);
    }
    for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId)
        QCOMPARE(grid.axisPen(axisId), dash);

    // From here each setter names one scale or axis. The checks also read its neighbours, which
    // must still have the dashed pen.
    grid.setMajorGridPen(QwtPolar::Azimuth, QPen(Qt::NoPen));
    grid.setMinorGridPen(QwtPolar::Radius, QPen(Qt::gray));
    grid.setAxisPen(QwtPolar::AxisAzimuth, QPen(Qt::white));
    QCOMPARE(grid.majorGridPen(QwtPolar::Azimuth).style(), Qt::NoPen);
    QCOMPARE(grid.majorGridPen(QwtPolar::Radius), dash);
    QCOMPARE(grid.minorGridPen(QwtPolar::Radius), QPen(Qt::gray));
    QCOMPARE(grid.minorGridPen(QwtPolar::Azimuth), dash);
    QCOMPARE(grid.axisPen(QwtPolar::AxisAzimuth), QPen(Qt::white));
    QCOMPARE(grid.axisPen(QwtPolar::AxisLeft), dash);

    // Without a scale id the pen goes to both scales, and it also replaces the NoPen set for the
    // azimuth before.
    grid.setMajorGridPen(QPen(Qt::blue));
    QCOMPARE(grid.majorGridPen(QwtPolar::Azimuth), QPen(Qt::blue));
    QCOMPARE(grid.majorGridPen(QwtPolar::Radius), QPen(Qt::blue));

    // The checks below again pair each changed scale or axis with one that keeps its state.
    grid.showGrid(QwtPolar::Azimuth, false);
    grid.showMinorGrid(QwtPolar::Radius);
    grid.showAxis(QwtPolar::AxisLeft);
    grid.showAxis(QwtPolar::AxisAzimuth, false);
    grid.setGridAttribute(QwtPolarGrid::AutoScaling, false);
    grid.setDisplayFlag(QwtPolarGrid::SmartOriginLabel, false);
    QVERIFY(!grid.isGridVisible(QwtPolar::Azimuth));
    QVERIFY(grid.isGridVisible(QwtPolar::Radius));
    QVERIFY(grid.isMinorGridVisible(QwtPolar::Radius));
    QVERIFY(!grid.isMinorGridVisible(QwtPolar::Azimuth));
    QVERIFY(grid.isAxisVisible(QwtPolar::AxisLeft));
    QVERIFY(!grid.isAxisVisible(QwtPolar::AxisAzimuth));
    QVERIFY(!grid.testGridAttribute(QwtPolarGrid::AutoScaling));
    QVERIFY(!grid.testDisplayFlag(QwtPolarGrid::SmartOriginLabel));
}

void tst_QwtPolarGrid::scaleDrawsBelongToGrid()
{
    bool firstDeleted = false;
    bool secondDeleted = false;
    bool roundDeleted = false;
    {
        QwtPolarGrid grid;
        MarkingScaleDraw *first = new MarkingScaleDraw(&firstDeleted);
        grid.setScaleDraw(QwtPolar::AxisBottom, first);
        QCOMPARE(grid.scaleDraw(QwtPolar::AxisBottom), first);
        // The new scale draw takes the place of the first on the same axis, and the grid deletes
        // the first right away.
        grid.setScaleDraw(QwtPolar::AxisBottom, new MarkingScaleDraw(&secondDeleted));
        QVERIFY(firstDeleted);
        grid.setAzimuthScaleDraw(new MarkingRoundScaleDraw(&roundDeleted));
        // The azimuth axis uses a round scale draw, which is a different type, so this getter has
        // nothing to return even though one is set.
        QCOMPARE(grid.scaleDraw(QwtPolar::AxisAzimuth), nullptr);
    }
    // These two were still in use when the block ended, so the grid's destructor has deleted them.
    QVERIFY(secondDeleted);
    QVERIFY(roundDeleted);
}

void tst_QwtPolarGrid::marginHintFollowsAzimuthAxis()
{
    Fixture f = makeFixture();
    // With the azimuth axis hidden nothing is drawn outside the circle, so no room is needed.
    QCOMPARE(f.grid->marginHint(), 0);

    f.grid->showAxis(QwtPolar::AxisAzimuth);
    f.plot->replot();
    const int margin = f.grid->marginHint();
    QVERIFY(margin > 10);
    // The same margin is taken off all four sides. A margin of 20 would leave a rectangle at (20,
    // 20) with sides of 360.
    QCOMPARE(f.plot->plotRect(), QRectF(margin, margin, 400 - 2 * margin, 400 - 2 * margin));
}

void tst_QwtPolarGrid::autoScalingFollowsZoom_data()
{
    QTest::addColumn<bool>("autoScaling");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_QwtPolarGrid::autoScalingFollowsZoom()
{
    QFETCH(bool, autoScaling);

    Fixture f = makeFixture();
    f.grid->setGridAttribute(QwtPolarGrid::AutoScaling, autoScaling);
    LoggingItem *curve = new LoggingItem(QStringLiteral("curve"));
    // Without this attribute the plot would not ask the item for its interval when it scales
    // automatically.
    curve->setItemAttribute(QwtPolarItem::AutoScale);
    curve->radiusInterval = QwtInterval(0.0, 100.0);
    curve->attach(f.plot.get());
    // Replaces the fixed radius scale of the fixture. The range now comes from the item's
    // interval.
    f.plot->setAutoScale(QwtPolar::Radius);
    f.plot->replot();
    // While nothing is zoomed the grid uses the plot's division, whether the attribute is on or
    // off.
    QCOMPARE(f.grid->radialScaleDiv(), *f.plot->scaleDiv(QwtPolar::Radius));

    // Puts radius 90 in the middle and shows a tenth of the scale on each side, so along the axis
    // only about 80 to 100 stays in view.
    f.plot->zoom(QwtPointPolar(0.0, 90.0), 0.1);
    f.plot->replot();

    const QwtScaleDiv &plotDiv = *f.plot->scaleDiv(QwtPolar::Radius);
    const QwtScaleDiv &gridDiv = f.grid->radialScaleDiv();
    // The denser ticks only change the inside of the grid's division; its bounds stay those of the
    // plot.
    QCOMPARE(gridDiv.lowerBound(), plotDiv.lowerBound());
    QCOMPARE(gridDiv.upperBound(), plotDiv.upperBound());
    // With the attribute off the zoom must not change anything, ticks included.
    if (!autoScaling) {
        QCOMPARE(gridDiv, plotDiv);
        return;
    }

    // Denser circles over what is in view.
    const QwtInterval visible = f.plot->visibleInterval();
    QVERIFY(visible.isValid() && visible.width() < 50.0);
    const QList<double> ticks = gridDiv.ticks(QwtScaleDiv::MajorTick);
    // At least two circles in view, otherwise the zoomed part would show hardly any grid.
    QVERIFY(ticks.size() >= 2);
    // All ticks have to lie in the visible part. The small allowance is for rounding at its ends.
    for (double tick : ticks)
        QVERIFY(tick >= visible.minValue() - 1e-9 && tick <= visible.maxValue() + 1e-9);
}

void tst_QwtPolarGrid::clipInsideTheCircleLooksTheSame_data()
{
    // How far the circle lies beyond the canvas's corners, in pixels.
    QTest::addColumn<double>("beyondCorners");
    // The corners of a 400 x 400 canvas are about 282.8 pixels from the middle, so here the circle
    // has a radius of about 280.8 and still cuts them.
    QTest::newRow("through the corners") << -2.0;
    QTest::newRow("just beyond the corners") << 0.5;
    QTest::newRow("a little beyond") << 4.0;
    QTest::newRow("far beyond") << 60.0;
}

// Zoomed in until the canvas lies inside the circle, the azimuth axis (on
// and outside the circle) is left out under a clip: what shows must be what
// the same drawing without a clip shows.
void tst_QwtPolarGrid::clipInsideTheCircleLooksTheSame()
{
    QFETCH(double, beyondCorners);

    Fixture f = makeFixture();
    f.grid->showAxis(QwtPolar::AxisAzimuth);
    f.plot->replot();
    const double unzoomed = 0.5 * f.plot->plotRect().width();
    const QRectF canvas(f.plot->canvas()->contentsRect());
    const double corners = 0.5 * std::hypot(canvas.width(), canvas.height());
    // The zoom magnifies by the inverse of its factor, so this makes the circle's radius exactly
    // the corner distance plus the chosen offset. With an unzoomed radius of 180 and an offset of
    // 4 the factor is 180 / 286.8, about 0.63. The pole stays in the middle.
    f.plot->zoom(QwtPointPolar(), unzoomed / (corners + beyondCorners));
    f.plot->replot();

    // Runs the same drawing for both cases, so that the clip is the only difference between the
    // images.
    const auto drawn = [&](bool clipped) {
        return kessaPaintedImage(canvas.size().toSize(), clipped,
                                 [&](QPainter *painter) { f.plot->drawCanvas(painter, canvas); });
    };
    const QImage plain = drawn(false);
    QVERIFY(plain != QImage(plain.size(), plain.format()));
    // Leaving out the axis may save work but must not cost a single pixel inside the canvas.
    QCOMPARE(drawn(true), plain);

    // Far in, the axis is not drawn at all.
    RecordingPaintDevice device(canvas.size().toSize());
    {
        // Lives in a block of its own, so painting has ended before the records are read.
        QPainter painter(&device);
        // The clip is needed here, as the axis is left out only under one.
        painter.setClipRect(QRect(QPoint(0, 0), canvas.size().toSize()));
        f.plot->drawCanvas(&painter, canvas);
    }
    // The axis labels are the only texts. They must be gone in the rows with 4 and 60 pixels and
    // still be there in those with -2 and 0.5, where parts of the axis can reach the corners; 3.5
    // lies between the two groups.
    QCOMPARE(device.texts().isEmpty(), beyondCorners > 3.5);
}

KESSA_TEST_MAIN(tst_QwtPolarGrid)
#include "tst_qwtpolargrid.moc"
