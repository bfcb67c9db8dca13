/*
 * Checks how a polar curve draws bars and lines, by recording the painted polylines or by
 * comparing images pixel by pixel. A bar drawing goes through fixed scale maps around a known
 * pole, and its points are turned back into degrees and radius units or checked against computed
 * pixels. The azimuth step the curve remembers is shared by the whole process, so it is reset
 * before each test and set on purpose where a drawing depends on it. Two tests draw through a real
 * plot, and one compares a used curve with a new one after a change of input.
 */
#include "kessatest.h"
#include "pointarrayseries.h"
#include "polarkittestsupport.h"
#include "recordingpaintdevice.h"

#include <fnwpointtopolarseriesdataadapter.h>
#include <fnwqwtpolarhistogram.h>

#include <qwt_polar_canvas.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_plot.h>
#include <qwt_scale_map.h>
#include <qwt_transform.h>
#include <qwt_symbol.h>

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <functional>

typedef QVector<QwtPointPolar> PolarList;

namespace {

const QPointF kPole(200.0, 200.0);

// Degrees from east, counter-clockwise; radius s1..s2 on 0..100 pixels.
QwtScaleMap azimuthMap()
{
    QwtScaleMap map;
    map.setScaleInterval(0.0, 360.0);
    map.setPaintInterval(0.0, 2.0 * M_PI);
    return map;
}

QwtScaleMap radialMap(double s1 = 0.0, double s2 = 10.0)
{
    QwtScaleMap map;
    map.setScaleInterval(s1, s2);
    map.setPaintInterval(0.0, 100.0);
    return map;
}

class Histogram : public FNWQwtPolarHistogram
{
public:
    explicit Histogram(const PolarList &samples) { setSamples(samples); }
};

// Draws the bars from..to with pen width 1 on a 400 x 400 recording device.
QList<RecordedPaint> drawBars(const FNWQwtPolarHistogram &curve, const QwtScaleMap &radial, int from, int to)
{
    RecordingPaintDevice device(QSize(400, 400));
    QPainter painter(&device);
    // Calls the bar drawing directly, with no plot and no style set, so the choice by style plays
    // no part here. Both indexes are inclusive: 0 to 3 draws four bars.
    curve.drawBarCurve(&painter, QwtPolarCurve::UserCurve, azimuthMap(), radial, kPole, from, to);
    painter.end();
    return device.items();
}

// A drawn point back in degrees and radius units of radialMap().
QwtPointPolar toPolar(const QPointF &pos)
{
    // Pixel y grows downwards, so the pole's y comes first. The point (200, 150) gives dx 0 and dy
    // 50, hence 90 degrees and radius 5. The divisor 10 holds only for a scale of 0..10 on 100
    // pixels.
    const double dx = pos.x() - kPole.x();
    const double dy = kPole.y() - pos.y();
    return QwtPointPolar(qRadiansToDegrees(std::atan2(dy, dx)), std::sqrt(dx * dx + dy * dy) / 10.0);
}

bool sameAngle(double a, double b)
{
    // atan2 gives -180..180 while expected azimuths may lie outside that, so whole turns are
    // dropped: 355 and -5 differ by 360, which leaves 0. The second term of the minimum catches
    // pairs on either side of a turn, such as 359.9999999 and 0.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return qMin(d, 360.0 - d) < 1e-6;
}

void compareRing(const QPolygonF &drawn, const PolarList &expected)
{
    // The size comes first, since the loop indexes the drawn points by the expected count. A
    // failed check returns from this helper only, not from the test that called it.
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QwtPointPolar got = toPolar(drawn.at(i));
        QVERIFY2(sameAngle(got.azimuth(), expected.at(i).azimuth())
                     && std::fabs(got.radius() - expected.at(i).radius()) < 1e-6,
                 qPrintable(QStringLiteral("point %1: %2, %3").arg(i).arg(got.azimuth()).arg(got.radius())));
    }
}

// A ring of 40 bars whose radii swing between 3 and 9.
PolarList swingingRing()
{
    PolarList samples;
    for (int i = 0; i < 40; ++i)
        samples.append(QwtPointPolar(9.0 * i, 6.0 + 3.0 * std::sin(i * 0.7)));
    return samples;
}

// Samples that can change in place, behind the curve's back, as a
// measurement's bars do when they are edited.
class EditableSeries : public QwtSeriesData<QwtPointPolar>
{
public:
    // Only the pointer is kept, so the list must outlive the series, and an edit of the list shows
    // in the next sample() without any call to the curve.
    explicit EditableSeries(PolarList *samples) : m_samples(samples) {}
    size_t size() const override { return size_t(m_samples->size()); }
    QwtPointPolar sample(size_t i) const override { return m_samples->at(int(i)); }
    QRectF boundingRect() const override { return QRectF(0.0, 0.0, 360.0, 10.0); }

private:
    const PolarList *m_samples;
};

// What one bar drawing is made of, to change one thing at a time.
struct BarScene
{
    // The defaults draw a complete ring. The last index is inclusive, so a change of the number of
    // samples has to move it too.
    PolarList samples = swingingRing();
    QwtScaleMap azimuth = azimuthMap();
    QwtScaleMap radial = radialMap();
    QPointF pole = kPole;
    QRect clip = QRect(0, 0, 400, 400);
    double penWidth = 1.0;
    int from = 0;
    int to = 39;
};

// The polyline that `curve` draws of the scene, starting from `step` remembered.
QPolygonF barPolyline(const FNWQwtPolarHistogram &curve, const BarScene &scene, double step)
{
    // The remembered step outlives a drawing, so it is put in a known state first. A fit from 0 to
    // step runs forwards and leaves exactly that difference remembered; a step of 0 means nothing
    // remembered.
    if (step > 0.0)
        curve.fitCurve(QwtPointPolar(0.0, 1.0), QwtPointPolar(step, 1.0));
    else
        FNWQwtPolarHistogram::resetRememberedAzimuthStep();
    RecordingPaintDevice device(QSize(400, 400));
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, scene.penWidth));
    painter.setClipRect(scene.clip);
    curve.drawBarCurve(&painter, QwtPolarCurve::UserCurve, scene.azimuth, scene.radial, scene.pole, scene.from,
                       scene.to);
    painter.end();
    const QList<RecordedPaint> polylines = device.items(RecordedPaint::Polyline);
    return polylines.isEmpty() ? QPolygonF() : polylines.first().points;
}

using SceneChange = std::function<void(BarScene &, double &)>;

// Draws a curve's samples from..to on a 400 x 400 image.
QImage drawnCurve(const QwtPolarCurve &curve, double penWidth, int from, int to)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The pen setter is not const, so the caller's curve keeps the new pen. The cast is valid only
    // for curves that were not created const, as those passed in here are.
    const_cast<QwtPolarCurve &>(curve).setPen(QPen(Qt::black, penWidth));
    curve.draw(&painter, azimuthMap(), radialMap(), kPole, from, to);
    return image;
}

} // namespace

// Lets a test data column hold the function. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SceneChange)

class tst_FNWQwtPolarHistogram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fitCurveRemembersTheStep();
    void fiveWidgetPointsPerBar();
    void singleSampleUsesRememberedStep();
    void arcPointsLieAtTheirAngles_data();
    void arcPointsLieAtTheirAngles();
    void dipInsideThePoleSitsOnThePole_data();
    void dipInsideThePoleSitsOnThePole();
    void clipRectangleWidensByPen_data();
    void clipRectangleWidensByPen();
    void emptyRangeDrawsNothing();
    void styleChoosesTheDrawing_data();
    void styleChoosesTheDrawing();
    void replotsLookLikePaintingAfresh();
    void drawingFollowsEveryInput_data();
    void drawingFollowsEveryInput();
    void linesOfAnArrayAsTheBaseCurve_data();
    void linesOfAnArrayAsTheBaseCurve();
};

// Qt Test runs this before each test function and each data row, so no row starts from a step left
// by another.
void tst_FNWQwtPolarHistogram::init()
{
    // The step is shared by every bar curve of the process.
    FNWQwtPolarHistogram::resetRememberedAzimuthStep();
}

void tst_FNWQwtPolarHistogram::fitCurveRemembersTheStep()
{
    FNWQwtPolarHistogram curve;
    QCOMPARE(FNWQwtPolarHistogram::rememberedAzimuthStep(), 0.0);

    // Backwards with nothing remembered: the arc stands still in azimuth.
    QCOMPARE(curve.fitCurve(QwtPointPolar(50, 2), QwtPointPolar(45, 8)),
             (QList<QwtPointPolar>{ { 50, 2 }, { 50, 4 }, { 50, 6 }, { 45, 8 } }));

    // Forwards, the difference of 30 becomes the step, and the inner points lie at thirds of it:
    // 20 and 30.
    QCOMPARE(curve.fitCurve(QwtPointPolar(10, 4), QwtPointPolar(40, 4)),
             (QList<QwtPointPolar>{ { 10, 4 }, { 20, 4 }, { 30, 4 }, { 40, 4 } }));
    QCOMPARE(FNWQwtPolarHistogram::rememberedAzimuthStep(), 30.0);

    // A second curve shows that the step is shared. 45 lies behind 50, so the inner points advance
    // by 30 / 3 to 60 and 70, the radii by (8 - 2) / 3, and the end is still the given 45. The
    // backward fit leaves the step as it was.
    FNWQwtPolarHistogram other;
    QCOMPARE(other.fitCurve(QwtPointPolar(50, 2), QwtPointPolar(45, 8)),
             (QList<QwtPointPolar>{ { 50, 2 }, { 60, 4 }, { 70, 6 }, { 45, 8 } }));
    QCOMPARE(FNWQwtPolarHistogram::rememberedAzimuthStep(), 30.0);
}

void tst_FNWQwtPolarHistogram::fiveWidgetPointsPerBar()
{
    const Histogram curve(PolarList{ { 0, 5 }, { 10, 7 }, { 20, 6 }, { 30, 8 } });
    const QList<RecordedPaint> items = drawBars(curve, radialMap(), 0, 3);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().kind, RecordedPaint::Polyline);

    // The dip is the top of the radial scale divided by 30, and an arc is split into thirds of the
    // 10 degree step. Bars are centred on their azimuths, so the first spans -5 to 5; each gives
    // four arc points and then one dip point at the azimuth where its arc ends.
    const double dip = 10.0 / 30.0;
    const double third = 10.0 / 3.0;
    compareRing(items.first().points,
                PolarList{ { -5, 5 }, { -5 + third, 5 }, { -5 + 2 * third, 5 }, { 5, 5 }, { 5, 5 - dip },
                           { 5, 7 }, { 5 + third, 7 }, { 5 + 2 * third, 7 }, { 15, 7 }, { 15, 7 - dip },
                           { 15, 6 }, { 15 + third, 6 }, { 15 + 2 * third, 6 }, { 25, 6 }, { 25, 6 - dip },
                           // The last bar closes the ring at the first bar's left edge.
                           { 25, 8 }, { 25 + third, 8 }, { 25 + 2 * third, 8 }, { -5, 8 }, { -5, 8 - dip } });
}

void tst_FNWQwtPolarHistogram::singleSampleUsesRememberedStep()
{
    const Histogram curve(PolarList{ { 100, 5 } });
    // One bar has no neighbour to take a width from. It starts at its own azimuth 100, the step of
    // 30 set here puts the inner points at 110 and 120, and the closing end returns to 100.
    curve.fitCurve(QwtPointPolar(0, 0), QwtPointPolar(30, 0));

    const QList<RecordedPaint> items = drawBars(curve, radialMap(), 0, 0);
    QCOMPARE(items.size(), 1);
    compareRing(items.first().points,
                PolarList{ { 100, 5 }, { 110, 5 }, { 120, 5 }, { 100, 5 }, { 100, 5 - 10.0 / 30.0 } });
}

void tst_FNWQwtPolarHistogram::arcPointsLieAtTheirAngles_data()
{
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<bool>("uneven");

    QTest::newRow("counter-clockwise") << 0.0 << 2.0 * M_PI << false;
    QTest::newRow("clockwise from the top") << M_PI_2 << M_PI_2 - 2.0 * M_PI << false;
    QTest::newRow("uneven steps") << 0.0 << 2.0 * M_PI << true;
}

// Inner arc points and the arc's end are turned from the arc's start, and the
// next bar starts from there; over a full ring of many bars they stay where
// their own angle puts them.
void tst_FNWQwtPolarHistogram::arcPointsLieAtTheirAngles()
{
    QFETCH(double, p1);
    QFETCH(double, p2);
    QFETCH(bool, uneven);

    PolarList samples;
    double azimuth = 0.0;
    for (int i = 0; i < 400; ++i) {
        samples.append(QwtPointPolar(azimuth, 3.0 + (i % 7)));
        // Even steps of 0.9 make 400 bars a full turn. Uneven ones repeat 0.5, 0.8 and 1.1, so a
        // turn worked out for one bar cannot serve the next.
        azimuth += uneven ? 0.5 + (i % 3) * 0.3 : 0.9;
    }
    const Histogram curve(samples);
    QwtScaleMap azimuthScale = azimuthMap();
    azimuthScale.setPaintInterval(p1, p2);
    const QwtScaleMap radial = radialMap();

    RecordingPaintDevice device(QSize(400, 400));
    QPainter painter(&device);
    curve.drawBarCurve(&painter, QwtPolarCurve::UserCurve, azimuthScale, radial, kPole, 0, 399);
    painter.end();
    const QList<RecordedPaint> polylines = device.items(RecordedPaint::Polyline);
    QCOMPARE(polylines.size(), 1);
    const QPolygonF drawn = polylines.first().points;
    // The largest radius is 9, or 90 pixels, so the ring lies within the device and clipping takes
    // no points away.
    QCOMPARE(drawn.size(), 5 * 400);

    double worst = 0.0;
    double halfWidth = 0.0;
    double step = 0.0;
    for (int i = 0; i < 400; ++i) {
        // The last bar keeps the previous bar's width and step.
        if (i < 399) {
            halfWidth = (samples.at(i + 1).azimuth() - samples.at(i).azimuth()) / 2.0;
            step = (samples.at(i + 1).azimuth() - samples.at(i).azimuth()) / 3.0;
        }
        // With samples at 0 and 0.9 the first bar's left edge is -0.45 and its step 0.3, so its
        // points are expected at -0.45, -0.15, 0.15 and 0.45.
        const double left = samples.at(i).azimuth() - halfWidth;
        const double r = radial.transform(samples.at(i).radius());
        // The arc's end is turned too and starts the next bar; the last bar's
        // end lies at the first bar.
        for (int j = 0; j < (i < 399 ? 4 : 3); ++j) {
            // Each expected point comes from its own angle, not from the point before it, so
            // errors that add up from bar to bar show in the deviation. The dip, at index 4 of a
            // bar, is left out.
            const double a = azimuthScale.transform(left + j * step);
            const QPointF expected(kPole.x() + r * std::cos(a), kPole.y() - r * std::sin(a));
            const QPointF d = drawn.at(5 * i + j) - expected;
            worst = qMax(worst, qMax(std::fabs(d.x()), std::fabs(d.y())));
        }
    }
    QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
}

void tst_FNWQwtPolarHistogram::dipInsideThePoleSitsOnThePole_data()
{
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("s2");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("onPole");

    // The dip depth is s2 / 30.
    QTest::newRow("below the scale start") << 4.0 << 10.0 << 4.2 << true;
    // 4.4 - 1/3 is 4.07, still above the scale's start and about one pixel from the pole. In the
    // row before, 4.2 - 1/3 is 3.87, which would map to a negative distance.
    QTest::newRow("above the scale start") << 4.0 << 10.0 << 4.4 << false;
    // An inverting map puts the larger radii inside the pole; its negative s2 dips outwards.
    QTest::newRow("inverting map, beyond the start") << 10.0 << -10.0 << 9.8 << true;
    // Subtracting a depth of -1/3 gives 9.93, short of 10 and about 0.3 pixels from the pole,
    // while 9.8 gives 10.13, beyond it.
    QTest::newRow("inverting map, before the start") << 10.0 << -10.0 << 9.6 << false;
}

void tst_FNWQwtPolarHistogram::dipInsideThePoleSitsOnThePole()
{
    QFETCH(double, s1);
    QFETCH(double, s2);
    QFETCH(double, radius);
    QFETCH(bool, onPole);

    const Histogram curve(PolarList{ { 0, radius }, { 90, radius } });
    const QList<RecordedPaint> items = drawBars(curve, radialMap(s1, s2), 0, 1);
    QCOMPARE(items.size(), 1);
    // Index 4 is the first bar's dip, after its four arc points. Both outcomes are checked: a dip
    // just outside the pole must keep its own place.
    const QPointF dipPoint = items.first().points.at(4);
    QCOMPARE(dipPoint == kPole, onPole);
}

void tst_FNWQwtPolarHistogram::clipRectangleWidensByPen_data()
{
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QRectF>("bounds");

    // The clip spans 100 to 300. A pen of 2.5 widens it by 3 on each side, giving 97 to 303; pens
    // of 0.5 and 1 both widen it by 1.
    QTest::newRow("pen 2.5 clipped") << 2.5 << false << QRectF(97, 97, 206, 206);
    QTest::newRow("pen 0.5 clipped") << 0.5 << false << QRectF(99, 99, 202, 202);
    QTest::newRow("pen 1 clipped") << 1.0 << false << QRectF(99, 99, 202, 202);
    // No clipping: the painter's window in logical units, rounded.
    QTest::newRow("window through the transform") << 1.0 << true << QRectF(-2, -2, 404, 404);
}

void tst_FNWQwtPolarHistogram::clipRectangleWidensByPen()
{
    QFETCH(double, penWidth);
    QFETCH(bool, scaled);
    QFETCH(QRectF, bounds);

    // A ring far beyond the clip on every side.
    PolarList samples;
    for (int i = 0; i < 36; ++i)
        samples.append(QwtPointPolar(10.0 * i, 9.0));
    const Histogram curve(samples);

    RecordingPaintDevice device(QSize(400, 400));
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, penWidth));
    QPointF pole = kPole;
    if (scaled) {
        painter.scale(2.0, 2.0);
        // The scale of 2 puts the halved pole back at the device's middle. The window is 0 to 200
        // in logical units, widened by 1 to -1 and 201, which is recorded as -2 and 402 in device
        // pixels.
        pole = kPole / 2.0;
    } else {
        painter.setClipRect(QRect(100, 100, 200, 200));
    }
    QwtScaleMap radial = radialMap();
    // Radius 9 now lies at 135 pixels, past the sides of the widened clip, which are at most 103
    // from the pole. The clipped polyline therefore touches all four sides, and its bounding
    // rectangle shows the clip that was used.
    radial.setPaintInterval(0.0, 150.0);
    curve.drawBarCurve(&painter, QwtPolarCurve::UserCurve, azimuthMap(), radial, pole, 0, 35);
    painter.end();

    const QList<RecordedPaint> polylines = device.items(RecordedPaint::Polyline);
    QCOMPARE(polylines.size(), 1);
    QCOMPARE(polylines.first().points.boundingRect(), bounds);
}

void tst_FNWQwtPolarHistogram::emptyRangeDrawsNothing()
{
    const Histogram curve(PolarList{ { 0, 5 }, { 10, 7 } });
    // The first index lies beyond the last, which makes the range empty although the curve has
    // samples. The recorded items are not filtered by kind, so no other painting may appear
    // either.
    QVERIFY(drawBars(curve, radialMap(), 1, 0).isEmpty());
}

void tst_FNWQwtPolarHistogram::styleChoosesTheDrawing_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("points");
    // Lines take one point per sample, six in all; bars take five per sample, so 30. A count of 0
    // stands for no polyline at all.
    QTest::newRow("lines") << int(QwtPolarCurve::Lines) << 6;
    QTest::newRow("99: the base curve's way") << 99 << 0;
    QTest::newRow("100: bars") << 100 << 30;
    QTest::newRow("above 100: bars") << 101 << 30;
}

void tst_FNWQwtPolarHistogram::styleChoosesTheDrawing()
{
    QFETCH(int, style);
    QFETCH(int, points);

    QwtPolarPlot plot;
    plot.resize(400, 400);
    plot.setScale(QwtPolar::Radius, 0.0, 10.0);
    plot.show();
    QCoreApplication::processEvents();

    PolarList samples;
    for (int i = 0; i < 6; ++i)
        samples.append(QwtPointPolar(60.0 * i, 5.0 + i % 2));
    FNWQwtPolarHistogram *curve = new FNWQwtPolarHistogram;
    curve->setSamples(samples);
    // 99 and 101 are no named styles; the cast passes them as plain numbers to try both sides of
    // the limit at 100.
    curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(style));
    curve->setPen(QPen(Qt::magenta, 2));
    curve->attach(&plot);

    RecordingPaintDevice device(QSize(400, 400));
    plot.render(&device);
    const QList<RecordedPaint> polylines = device.items(RecordedPaint::Polyline);
    QCOMPARE(polylines.size(), points > 0 ? 1 : 0);
    if (points > 0) {
        QCOMPARE(polylines.first().points.size(), points);
        QCOMPARE(polylines.first().pen, QPen(Qt::magenta, 2));
    }
}

// A plot of bar curves whose radii change from replot to replot paints as it
// does without its store.
void tst_FNWQwtPolarHistogram::replotsLookLikePaintingAfresh()
{
    QwtPolarPlot plot;
    plot.resize(420, 400);
    plot.setScale(QwtPolar::Radius, 0.0, 10.0);
    plot.setScale(QwtPolar::Azimuth, 0.0, 360.0);
    auto *grid = new QwtPolarGrid;
    grid->showAxis(QwtPolar::AxisAzimuth, true);
    grid->attach(&plot);
    QList<FNWQwtPolarHistogram *> curves;
    for (int c = 0; c < 3; ++c) {
        auto *curve = new FNWQwtPolarHistogram;
        curve->setStyle(QwtPolarCurve::UserCurve);
        curve->setPen(QPen(c == 1 ? Qt::blue : Qt::red, c + 1.0));
        curve->attach(&plot);
        curves.append(curve);
    }
    plot.show();
    QCoreApplication::processEvents();
    QwtPolarCanvas *canvas = plot.canvas();

    // A grab paints the plot again, from the canvas's store if that is on, else by drawing the
    // items. One pixel format makes the images comparable.
    const auto grabbed = [&]() {
        return plot.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QImage previous;
    for (int round = 0; round < 6; ++round) {
        for (int c = 0; c < curves.size(); ++c) {
            PolarList samples;
            // Rings that grow and shrink by turns, one of them beyond the scale.
            const double base = (round % 2 ? 2.0 : 6.0) + 1.5 * c + (round == 4 ? 6.0 : 0.0);
            // The bases are 6, 7.5 and 9 in rounds 0 and 2, 2, 3.5 and 5 in odd rounds, and 12,
            // 13.5 and 15 in round 4. Where rings shrink, old pixels are left outside the new ones
            // and have to be wiped.
            for (int i = 0; i < 60; ++i)
                samples.append(QwtPointPolar(6.0 * i, base + std::sin(i * 0.5 + round)));
            curves.at(c)->setSamples(samples);
        }
        if (round == 3)
            plot.zoom(QwtPointPolar(0.5, 4.0), 0.6);
        plot.replot();
        const QImage stored = grabbed();
        // Each round must change the picture, or the comparisons below would prove little. The
        // first round compares with a null image and so passes.
        QVERIFY(stored != previous);
        canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
        QCOMPARE(stored, grabbed());
        canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, true);
        // The store starts again from the whole layer once; the next round wipes by the told radii.
        plot.replot();
        QCOMPARE(grabbed(), stored);
        previous = stored;
    }
}

void tst_FNWQwtPolarHistogram::drawingFollowsEveryInput_data()
{
    QTest::addColumn<SceneChange>("setup");
    QTest::addColumn<SceneChange>("change");
    // A data row takes a value's type as it is, and that type has to match the column. The lambdas
    // are therefore stored or wrapped as SceneChange.
    const SceneChange asIs = [](BarScene &, double &) {};
    const SceneChange logRadial = [](BarScene &s, double &) {
        s.radial.setTransformation(new QwtLogTransform);
        s.radial.setScaleInterval(1.0, 10.0);
    };
    // One bar closes its ring by the remembered step alone.
    const SceneChange oneBar = [](BarScene &s, double &step) {
        s.samples = PolarList{{100.0, 5.0}};
        s.to = 0;
        step = 10.0;
    };
    QTest::newRow("nothing") << asIs << asIs;
    // The series, the list and the count stay the same here, so only the sample's value tells the
    // two drawings apart.
    QTest::newRow("a bar edited in place") << asIs << SceneChange([](BarScene &s, double &) {
        s.samples[7].setRadius(9.5);
    });
    QTest::newRow("the first bar edited in place") << asIs << SceneChange([](BarScene &s, double &) {
        s.samples[0].setRadius(2.0);
    });
    // Moving bar 20 from 180 to 181 changes two widths: the gap before it grows to 10 and the one
    // after it shrinks to 8.
    QTest::newRow("a bar moved in azimuth") << asIs << SceneChange([](BarScene &s, double &) {
        s.samples[20].setAzimuth(181.0);
    });
    // The bar at 351 is no longer the last: its width now follows from the gap of 4 to 355, and
    // the new bar closes the ring.
    QTest::newRow("a bar added") << asIs << SceneChange([](BarScene &s, double &) {
        s.samples.append(QwtPointPolar(355.0, 4.0));
        s.to = 40;
    });
    QTest::newRow("fewer bars drawn") << asIs << SceneChange([](BarScene &s, double &) { s.to = 30; });
    QTest::newRow("later first bar") << asIs << SceneChange([](BarScene &s, double &) { s.from = 3; });
    QTest::newRow("rotated") << asIs << SceneChange([](BarScene &s, double &) {
        s.azimuth.setPaintInterval(0.1, 0.1 + 2.0 * M_PI);
    });
    QTest::newRow("clockwise") << asIs << SceneChange([](BarScene &s, double &) {
        s.azimuth.setPaintInterval(2.0 * M_PI, 0.0);
    });
    QTest::newRow("azimuth scale") << asIs << SceneChange([](BarScene &s, double &) {
        s.azimuth.setScaleInterval(0.0, 400.0);
    });
    QTest::newRow("radial scale") << asIs << SceneChange([](BarScene &s, double &) {
        s.radial.setScaleInterval(1.0, 10.0);
    });
    // The dip grows from 10 / 30 to 12 / 30, while a radius unit shrinks from 10 pixels to 8.3.
    QTest::newRow("radial top, the dip's depth") << asIs << SceneChange([](BarScene &s, double &) {
        s.radial.setScaleInterval(0.0, 12.0);
    });
    QTest::newRow("radius in pixels") << asIs << SceneChange([](BarScene &s, double &) {
        s.radial.setPaintInterval(0.0, 120.0);
    });
    QTest::newRow("log radial scale") << asIs << logRadial;
    QTest::newRow("pole") << asIs << SceneChange([](BarScene &s, double &) { s.pole = QPointF(180.0, 210.0); });
    QTest::newRow("clip") << asIs << SceneChange([](BarScene &s, double &) { s.clip = QRect(120, 100, 200, 150); });
    QTest::newRow("pen widens the clip") << asIs << SceneChange([](BarScene &s, double &) {
        s.clip = QRect(120, 100, 200, 150);
        s.penWidth = 4.0;
    });
    QTest::newRow("other radial transformation") << logRadial << SceneChange([](BarScene &s, double &) {
        s.radial.setTransformation(new QwtPowerTransform(2.0));
    });
    QTest::newRow("one bar") << asIs << oneBar;
    // With one bar at 100, the inner points move from 103.3 and 106.7 to 108.3 and 116.7, while
    // samples, maps and clip stay as they were.
    QTest::newRow("remembered step") << oneBar << SceneChange([](BarScene &, double &step) { step = 25.0; });
}

// A curve drawn before draws what a new curve draws of the same samples,
// maps, pole and clip, whatever changed since its last drawing; and leaves
// the same step remembered.
void tst_FNWQwtPolarHistogram::drawingFollowsEveryInput()
{
    QFETCH(SceneChange, setup);
    QFETCH(SceneChange, change);
    BarScene scene;
    double step = 0.0;
    setup(scene, step);
    FNWQwtPolarHistogram drawnBefore;
    drawnBefore.setStyle(QwtPolarCurve::UserCurve);
    // The series points into the scene, which is declared before both curves and so is destroyed
    // after them.
    drawnBefore.setData(new EditableSeries(&scene.samples));
    // Drawn twice, so that a curve that keeps anything from one drawing has also had to reuse it
    // before the change.
    barPolyline(drawnBefore, scene, step);
    barPolyline(drawnBefore, scene, step);

    change(scene, step);
    const QPolygonF drawn = barPolyline(drawnBefore, scene, step);
    // Read before the next drawing, which sets the remembered step anew.
    const double stepAfter = FNWQwtPolarHistogram::rememberedAzimuthStep();
    FNWQwtPolarHistogram fresh;
    fresh.setStyle(QwtPolarCurve::UserCurve);
    fresh.setData(new EditableSeries(&scene.samples));
    QCOMPARE(drawn, barPolyline(fresh, scene, step));
    QCOMPARE(stepAfter, FNWQwtPolarHistogram::rememberedAzimuthStep());
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(barPolyline(drawnBefore, scene, step), drawn);
}

void tst_FNWQwtPolarHistogram::linesOfAnArrayAsTheBaseCurve_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("penWidth");
    QTest::newRow("one point") << 1 << 0 << 0 << 1.0;
    QTest::newRow("two points") << 2 << 0 << 1 << 1.0;
    QTest::newRow("one piece") << 7 << 0 << 6 << 1.0;
    // The counts fit parts of 4081 points that share their end point with the next part: two parts
    // take 4081 + 4080 = 8161 points, and 8162 leaves one over. The rows lie on and just past
    // these joints, where a line could break.
    QTest::newRow("a part and one more") << 4082 << 0 << 4081 << 1.0;
    QTest::newRow("a part exactly") << 4081 << 0 << 4080 << 1.0;
    QTest::newRow("two parts and a point") << 8162 << 0 << 8161 << 1.0;
    QTest::newRow("many parts, wide") << 30001 << 0 << 30000 << 3.0;
    QTest::newRow("from, to") << 9000 << 5 << 8990 << 1.0;
    QTest::newRow("from, to, wide") << 9000 << 17 << 8203 << 7.0;
}

// A series that hands its points as an array is not asked point by point, and
// its lines are the pixels the base curve draws of the same polar points.
void tst_FNWQwtPolarHistogram::linesOfAnArrayAsTheBaseCurve()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, penWidth);
    QVector<QPointF> points(count);
    for (int i = 0; i < count; ++i)
        points[i] = QPointF(360.0 * i / count, 4.0 + 3.0 * std::sin(i * 0.013) + 0.7 * std::sin(i * 1.7));
    auto *series = new PointArraySeries(points);
    auto *adapter = new FNWPointToPolarSeriesDataAdapter(series, 2.5);
    adapter->setZeroLevel(1.25);
    FNWQwtPolarHistogram curve;
    curve.setStyle(QwtPolarCurve::Lines);
    curve.setData(adapter);
    PolarList polar(count);
    // Converted from the local points by the adapter itself, so the base curve gets the same polar
    // values without asking the series, whose count of reads has to stay 0.
    for (int i = 0; i < count; ++i)
        polar[i] = adapter->polarOf(points.at(i));
    QwtPolarCurve base;
    base.setStyle(QwtPolarCurve::Lines);
    base.setSamples(polar);

    const QImage drawn = drawnCurve(curve, penWidth, from, to);
    QCOMPARE(series->reads, 0);
    QVERIFY(!series->ranges.isEmpty());
    // Only the outer ends of the requested ranges are checked here; a gap between two ranges would
    // show in the image comparison.
    QCOMPARE(series->ranges.first().first, from);
    QCOMPARE(series->ranges.last().second, to);
    QCOMPARE(drawn, drawnCurve(base, penWidth, from, to));
    QImage blank(drawn.size(), drawn.format());
    blank.fill(Qt::white);
    // One point has no line and leaves the image white. With more points it must not be blank, so
    // two empty drawings cannot pass as equal.
    QCOMPARE(drawn == blank, count == 1);
}

KESSA_TEST_MAIN(tst_FNWQwtPolarHistogram)
#include "tst_fnwqwtpolarhistogram.moc"
