/*
 * Tests the plot widget's curve list, styling calls, zoom stack, scale fonts, backgrounds and item
 * ownership, and then what it really paints on screen. A test builds its styler before its plot,
 * so the styler outlives the plot that points to it, and init() does the first styling and
 * attaches the grid. Tests with a recording styler mostly clear its call list after the setup, so
 * that the comparison sees only the step under test. The painting tests show real windows, send
 * mouse input to the canvas and compare pixels or count repainted area.
 */
#include "fnwplot.h"
#include "fnwplotzoomeradvanced.h"
#include "fnwqwtplotcurvepointgetter.h"

#include "exposedwidget.h"
#include "mouseinput.h"
#include "kessatest.h"
#include "plotkittesthelpers.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

class tst_FNWPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionLeavesStylingToInit();
    void initAttachesGridStylesAndMovesPannerToRightButton();
    void curvesAreStyledWithTheCountBeforeThem();
    void addCurveWithoutReplotKeepsScalesAndZoomStack();
    void addCurveWithReplotResetsZoomStack();
    void duplicateCurveIsListedTwiceAndRemovedOnce();
    void removeCurveNotListedOnlyDetaches();
    void restyleCallsPlotGridThenCurvesInOrder();
    void markersAreStyledAttachedAndDetached();
    void setStylerRestylesWithTheNewStyler();
    void setFontForScale_data();
    void setFontForScale();
    void backgroundColorTurnsOnAutoReplot();
    void frontColorSetsGeneratedPalette();
    void backgroundGraphicMakesCanvasTranslucent();
    void destructionDeletesAttachedItemsOnly();
    void screenshotShowsStyledCurve();
    void pannerShowsWhatQwtsPannerShows_data();
    void pannerShowsWhatQwtsPannerShows();
    void dragPaintsLittleOfTheCanvas_data();
    void dragPaintsLittleOfTheCanvas();
};

// The constructor creates the grid, panner, zoomer and point getter, but the grid stays unattached
// and the styler uncalled until init().
void tst_FNWPlot::constructionLeavesStylingToInit()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);

    QVERIFY(styler.calls.isEmpty());
    QVERIFY(plot.grid);
    QVERIFY(!plot.grid->plot());
    QVERIFY(plot.panner);
    QVERIFY(plot.zoomer);
    QVERIFY(plot.curvePointGetter);
    QCOMPARE(plot.styler, static_cast<FNWPlotStyler *>(&styler));
    QCOMPARE(plot.getNumCurves(), 0);
    QCOMPARE(plot.zoomer->parent(), static_cast<QObject *>(plot.canvas()));
    QCOMPARE(plot.zoomer->margin(), 50);
}

void tst_FNWPlot::initAttachesGridStylesAndMovesPannerToRightButton()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();

    QCOMPARE(plot.grid->plot(), static_cast<QwtPlot *>(&plot));
    QCOMPARE(styler.calls, QStringList({"plot", "grid"}));

    // getMouseButton() fills both variables by reference. NoButton as the start value makes sure
    // the result comes from the panner. The left button has to stay free for the zoom band.
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    plot.panner->getMouseButton(button, modifiers);
    QCOMPARE(button, Qt::RightButton);
    QCOMPARE(modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
    QVERIFY(plot.panner->isAxisEnabled(QwtPlot::yLeft));
    QVERIFY(plot.panner->isAxisEnabled(QwtPlot::xBottom));
}

// The index passed to the styler is the number of curves listed at that moment, not a running
// number. A gets 0 and B gets 1; removing A leaves one curve, so C gets 1 as well.
void tst_FNWPlot::curvesAreStyledWithTheCountBeforeThem()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    styler.calls.clear();

    QwtPlotCurve *a = makeCurve("A", samplesOf({{0, 0}, {1, 1}}));
    QwtPlotCurve *b = makeCurve("B", samplesOf({{0, 0}, {1, 1}}));
    QwtPlotCurve *c = makeCurve("C", samplesOf({{0, 0}, {1, 1}}));
    plot.addCurve(a, false);
    plot.addCurve(b, false);
    plot.removeCurve(a);
    plot.addCurve(c, false);

    QCOMPARE(styler.calls, QStringList({"curve A 0", "curve B 1", "curve C 1"}));
    QCOMPARE(plot.getCurves(), QList<QwtPlotCurve *>({b, c}));
    QCOMPARE(plot.getIndexOfCurve(c), 1);
    QCOMPARE(plot.getIndexOfCurve(a), -1);
    QCOMPARE(b->plot(), static_cast<QwtPlot *>(&plot));
    QVERIFY(!a->plot());
    // removeCurve() detaches without deleting, so the plot's destructor no longer reaches this
    // curve and the test has to free it.
    delete a;
}

// With false as second argument the curve is listed and attached, but neither the axis range nor
// the zoom base may change.
void tst_FNWPlot::addCurveWithoutReplotKeepsScalesAndZoomStack()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    const QwtInterval before = plot.axisInterval(QwtPlot::xBottom);
    const QRectF base = plot.zoomer->zoomBase();

    plot.addCurve(makeCurve("A", samplesOf({{0, 0}, {10, 100}})), false);

    // Nothing redrawn: the autoscaled axis has not seen the curve yet.
    QCOMPARE(plot.axisInterval(QwtPlot::xBottom).maxValue(), before.maxValue());
    QCOMPARE(plot.zoomer->zoomBase(), base);
    QCOMPARE(plot.getNumCurves(), 1);
}

// The visible range of both axes in the form the zoomer keeps its rectangles. The lowest y value
// becomes top() and the highest becomes bottom(), the reverse of how the plot looks on screen.
static QRectF scaleRect(const QwtPlot &plot)
{
    const QwtInterval x = plot.axisInterval(QwtPlot::xBottom);
    const QwtInterval y = plot.axisInterval(QwtPlot::yLeft);
    return QRectF(x.minValue(), y.minValue(), x.width(), y.width()).normalized();
}

void tst_FNWPlot::addCurveWithReplotResetsZoomStack()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();

    plot.addCurve(makeCurve("A", samplesOf({{0, 0}, {10, 100}})), true);

    // Redrawn: the autoscaled axes cover the curve and are the zoom base.
    const QRectF scales = scaleRect(plot);
    // The upper limit of 100 shows that the x axis was fitted to the curve's 0 to 10, and did not
    // just keep a wide range that happens to contain it.
    QVERIFY(scales.left() <= 0.0 && scales.right() >= 10.0 && scales.right() < 100.0);
    QVERIFY(scales.top() <= 0.0 && scales.bottom() >= 100.0);
    QCOMPARE(plot.zoomer->zoomBase(), scales);

    // The stack now holds the base and this rectangle, which shows x from 2 to 6 and y from 20 to
    // 60. Zooming gives the axes fixed ranges, so they no longer autoscale.
    plot.zoomer->zoom(QRectF(2, 20, 4, 40));
    QCOMPARE(plot.zoomer->zoomStack().size(), 2);

    plot.addCurve(makeCurve("B", samplesOf({{0, 0}, {10, 50}})), true);

    QCOMPARE(plot.zoomer->zoomStack().size(), 1);
    QCOMPARE(plot.zoomer->zoomRectIndex(), 0u);
    QCOMPARE(plot.zoomer->zoomBase(), scaleRect(plot));
    // The redraw resets the stack to the ranges then in force. As those were still fixed by the
    // zoom, the new base is the zoomed rectangle and not the full extent of the curves.
    QCOMPARE(plot.zoomer->zoomBase(), QRectF(2, 20, 4, 40));
}

// The list and the attachment are separate: adding the same pointer again makes a second entry and
// a second styling call, while removing it drops one entry and detaches the curve altogether.
void tst_FNWPlot::duplicateCurveIsListedTwiceAndRemovedOnce()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    styler.calls.clear();
    QwtPlotCurve *a = makeCurve("A", samplesOf({{0, 0}, {1, 1}}));

    plot.addCurve(a, false);
    plot.addCurve(a, false);
    QCOMPARE(styler.calls, QStringList({"curve A 0", "curve A 1"}));
    QCOMPARE(plot.getNumCurves(), 2);

    plot.removeCurve(a);
    QCOMPARE(plot.getNumCurves(), 1);
    QCOMPARE(plot.getCurves().first(), a);
    QVERIFY(!a->plot());  // detached although still listed once
    delete a;
}

void tst_FNWPlot::removeCurveNotListedOnlyDetaches()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    QwtPlotCurve *listed = makeCurve("listed", samplesOf({{0, 0}, {1, 1}}));
    plot.addCurve(listed, false);
    QwtPlotCurve *stranger = makeCurve("stranger", samplesOf({{0, 0}, {1, 1}}));
    // Attaching through Qwt directly goes past addCurve(), so the plot draws this curve but does
    // not list it.
    stranger->attach(&plot);

    plot.removeCurve(stranger);

    QVERIFY(!stranger->plot());
    QCOMPARE(plot.getCurves(), QList<QwtPlotCurve *>({listed}));
    delete stranger;
}

// On a restyle each curve gets its position in the list as index, which here equals the index it
// got when it was added. The plot and the grid are styled even when there are no curves.
void tst_FNWPlot::restyleCallsPlotGridThenCurvesInOrder()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    styler.calls.clear();
    plot.restyle();
    QCOMPARE(styler.calls, QStringList({"plot", "grid"}));

    plot.addCurve(makeCurve("A", samplesOf({{0, 0}, {1, 1}})), false);
    plot.addCurve(makeCurve("B", samplesOf({{0, 0}, {1, 1}})), false);
    styler.calls.clear();
    plot.restyle();
    QCOMPARE(styler.calls, QStringList({"plot", "grid", "curve A 0", "curve B 1"}));
}

void tst_FNWPlot::markersAreStyledAttachedAndDetached()
{
    RecordingStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    styler.calls.clear();
    QwtPlotMarker marker;

    plot.addMarker(&marker);
    QCOMPARE(styler.calls, QStringList({"marker"}));
    QCOMPARE(marker.plot(), static_cast<QwtPlot *>(&plot));
    // Markers stay out of the curve list, so they do not shift the index that the next curve is
    // styled with.
    QCOMPARE(plot.getNumCurves(), 0);

    plot.removeMarker(&marker);
    QVERIFY(!marker.plot());
}

// Changing the styler restyles the plot, the grid and the curves already present at once, without
// another init() and without a call to the old styler.
void tst_FNWPlot::setStylerRestylesWithTheNewStyler()
{
    RecordingStyler first;
    RecordingStyler second;
    FNWPlot plot(&first, nullptr);
    plot.init();
    plot.addCurve(makeCurve("A", samplesOf({{0, 0}, {1, 1}})), false);
    first.calls.clear();

    plot.setStyler(&second);

    QVERIFY(first.calls.isEmpty());
    QCOMPARE(second.calls, QStringList({"plot", "grid", "curve A 0"}));
    QCOMPARE(plot.styler, static_cast<FNWPlotStyler *>(&second));
}

void tst_FNWPlot::setFontForScale_data()
{
    QTest::addColumn<int>("axis");
    QTest::newRow("bottom axis sets border distances") << int(QwtPlot::xBottom);
    QTest::newRow("left axis keeps border distances") << int(QwtPlot::yLeft);
}

void tst_FNWPlot::setFontForScale()
{
    QFETCH(int, axis);
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    plot.setAxisScale(QwtPlot::xBottom, 0, 12345);
    QwtScaleWidget *scale = plot.axisWidget(axis);
    // Values that setFontForScale() would not set by itself, so the checks can tell a kept
    // distance or margin from one that was written.
    scale->setMinBorderDist(7, 9);
    scale->setMargin(5);

    plot.setFontForScale(axis, QStringLiteral("DejaVu Sans"), 17);

    QCOMPARE(scale->font().pointSize(), 17);
    QCOMPARE(scale->margin(), 0);
    int start = -1;
    int end = -1;
    scale->getMinBorderDist(start, end);
    if (axis == QwtPlot::xBottom) {
        const int widest = scale->scaleDraw()->maxLabelWidth(scale->font());
        QVERIFY(widest > 0);
        QCOMPARE(start, 0);
        // The last label is centred on the end of the axis, so half of it sticks out. The half is
        // rounded up to avoid cutting off a pixel: a widest label of 41 pixels needs 21.
        QCOMPARE(end, (widest + 1) / 2);
    } else {
        QCOMPARE(start, 7);
        QCOMPARE(end, 9);
    }
}

void tst_FNWPlot::backgroundColorTurnsOnAutoReplot()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    // Switched off first, so that the check below can only pass if setBackgroundColor() switches
    // it on.
    plot.setAutoReplot(false);

    plot.setBackgroundColor(QColor(10, 20, 30));

    QVERIFY(plot.autoFillBackground());
    QVERIFY(plot.autoReplot());
    QCOMPARE(plot.canvasBackground().style(), Qt::SolidPattern);
    QCOMPARE(plot.canvasBackground().color(), QColor(10, 20, 30));
}

void tst_FNWPlot::frontColorSetsGeneratedPalette()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.setFrontColor(QColor(200, 40, 40));
    QCOMPARE(plot.palette().color(QPalette::Button), QColor(200, 40, 40));
    // QPalette derives the other roles from one button colour. Comparing Light shows that the
    // whole palette was generated and not just the Button role replaced.
    QCOMPARE(plot.palette().color(QPalette::Light), QPalette(QColor(200, 40, 40)).color(QPalette::Light));
}

void tst_FNWPlot::backgroundGraphicMakesCanvasTranslucent()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    // Set beforehand so that the last check proves it gets cleared. With this attribute Qt expects
    // the canvas to fill every pixel itself and does not paint what lies behind it.
    plot.canvas()->setAttribute(Qt::WA_OpaquePaintEvent, true);

    // A file that cannot be loaded gives a brush of an empty pixmap; nothing is reported.
    plot.setBackgroundGraphic(kessaTestData("plotkit/no-such-background.png"));

    QVERIFY(plot.canvasBackground().texture().isNull());
    auto *canvas = qobject_cast<QwtPlotCanvas *>(plot.canvas());
    QVERIFY(canvas);
    QCOMPARE(canvas->frameStyle(), int(QFrame::NoFrame));
    QVERIFY(!canvas->testPaintAttribute(QwtPlotCanvas::BackingStore));
    QVERIFY(!canvas->testPaintAttribute(QwtPlotCanvas::Opaque));
    QVERIFY(plot.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!canvas->testAttribute(Qt::WA_OpaquePaintEvent));
}

void tst_FNWPlot::destructionDeletesAttachedItemsOnly()
{
    PlainStyler styler;
    auto *plot = new FNWPlot(&styler, nullptr);
    plot->init();
    QwtPlotCurve *attached = makeCurve("attached", samplesOf({{0, 0}, {1, 1}}));
    QwtPlotCurve *removed = makeCurve("removed", samplesOf({{0, 0}, {1, 1}}));
    plot->addCurve(attached, false);
    plot->addCurve(removed, false);
    plot->removeCurve(removed);
    // The panner is a QObject, so a QPointer can show that it was deleted. Plot items are not
    // QObjects, which is why the removed curve is checked by reading its title after the plot is
    // gone.
    QPointer<QwtPlotPanner> panner = plot->panner;

    delete plot;  // the attached curve goes with it; the sanitizer checks the rest

    QVERIFY(panner.isNull());
    QCOMPARE(removed->title().text(), QStringLiteral("removed"));
    delete removed;
}

// Paints the curve red, one pixel wide, without antialiasing.
class RedCurveStyler : public PlainStyler
{
public:
    void styleCurve(QwtPlotCurve *curve, int) override { curve->setPen(QPen(Qt::red, 1)); }
};

void tst_FNWPlot::screenshotShowsStyledCurve()
{
    RedCurveStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    plot.setBackgroundColor(Qt::white);
    plot.addCurve(makeCurve("flat", samplesOf({{0, 50}, {100, 50}})), false);
    fixScales(&plot, 0, 100, 0, 100);
    QVERIFY(kessaShowExposed(&plot, QSize(400, 300)));
    plot.replot();

    const QImage shot = plot.grab().toImage();
    kessaSaveScreenshot(shot, QStringLiteral("plotkit-fnwplot.png"));

    // transform() gives canvas coordinates, but the grabbed image covers the whole plot with its
    // axes, so the position of the canvas has to be added.
    const QPoint canvasOrigin = plot.canvas()->geometry().topLeft();
    const int y = canvasOrigin.y() + qRound(plot.transform(QwtPlot::yLeft, 50));
    const int xLeft = canvasOrigin.x() + qRound(plot.transform(QwtPlot::xBottom, 10));
    const int xRight = canvasOrigin.x() + qRound(plot.transform(QwtPlot::xBottom, 90));
    // Allows one pixel up or down, because rounding the transformed position may differ from the
    // rounding used when the line is drawn.
    const auto redNear = [&](int x) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (shot.pixelColor(x, y + dy) == QColor(Qt::red))
                return true;
        }
        return false;
    };
    QVERIFY(redNear(xLeft));
    QVERIFY(redNear(xRight));
    // Red 20 pixels above the line would mean that the area is red and the checks before prove
    // nothing about the curve.
    QVERIFY(shot.pixelColor(xLeft, y - 20) != QColor(Qt::red));
}

namespace {

// The canvases the panner is compared on.
enum PannedCanvas { Framed, Frameless, Graphic };

} // namespace

void tst_FNWPlot::pannerShowsWhatQwtsPannerShows_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("canvas");

    QTest::newRow("framed, right and down") << QPoint(40, 25) << int(Framed);
    QTest::newRow("framed, left") << QPoint(-60, 0) << int(Framed);
    QTest::newRow("framed, up and left") << QPoint(-7, -31) << int(Framed);
    // The drag starts at x 150, so this one ends at x 10, still inside the canvas but with a wide
    // strip uncovered on the right.
    QTest::newRow("framed, far left") << QPoint(-140, 0) << int(Framed);
    QTest::newRow("frameless, right and up") << QPoint(33, -12) << int(Frameless);
    QTest::newRow("background graphic") << QPoint(25, 15) << int(Graphic);
}

// What a user sees while dragging the canvas with the right button: the
// program's panner against Qwt's on an identical plot, read from the windows.
void tst_FNWPlot::pannerShowsWhatQwtsPannerShows()
{
    QFETCH(QPoint, offset);
    QFETCH(int, canvas);

    RedCurveStyler styler;
    QPixmap graphic(16, 16);
    graphic.fill(Qt::yellow);
    {
        // The painter lives in its own block because it must have finished with the pixmap before
        // the pixmap is used as a background.
        QPainter painter(&graphic);
        painter.fillRect(0, 0, 8, 8, Qt::darkCyan);
    }
    FNWPlot ours(&styler, nullptr);
    FNWPlot qwts(&styler, nullptr);
    for (FNWPlot *plot : {&ours, &qwts}) {
        plot->init();
        plot->setBackgroundColor(Qt::white);
        plot->addCurve(makeCurve("slope", samplesOf({{0, 10}, {50, 90}, {100, 30}})), false);
        fixScales(plot, 0, 100, 0, 100);
        if (canvas == Frameless)
            static_cast<QwtPlotCanvas *>(plot->canvas())->setFrameStyle(QFrame::NoFrame);
        else if (canvas == Graphic)
            plot->setBackgroundGraphic(graphic);
    }
    // The plot's own panner has to go first, or both would react to the same right-button drag.
    // The new one is stored in the member so that it does not point to a deleted object.
    delete qwts.panner;
    qwts.panner = new QwtPlotPanner(qwts.canvas());
    qwts.panner->setMouseButton(Qt::RightButton);

    const QPoint from(150, 120);
    QList<QImage> before;
    for (FNWPlot *plot : {&ours, &qwts}) {
        QVERIFY(kessaShowExposed(plot, QSize(400, 300)));
        plot->replot();
        before << kessaShownPixels(plot->canvas());
        // The button stays down, since the comparison is about the picture during the drag and not
        // about the replot after the release.
        KessaMouse::dragWithoutRelease(plot->canvas(), from, from + offset, Qt::RightButton);
    }
    const QImage shownOurs = kessaShownPixels(ours.canvas());
    const QImage shownQwts = kessaShownPixels(qwts.canvas());
    QVERIFY(!shownOurs.isNull());
    // Both plots must look alike before the drag, otherwise a difference afterwards could not be
    // put down to the panner.
    QCOMPARE(before.at(0), before.at(1));
    QVERIFY(shownQwts != before.at(1)); // the drag shows
    QCOMPARE(shownOurs, shownQwts);

    // Ends the drag on both plots while their canvases still exist.
    for (FNWPlot *plot : {&ours, &qwts})
        KessaMouse::release(plot->canvas(), from + offset, Qt::RightButton);
}

// The area of the paint events a widget receives.
class PaintedArea : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The rectangles of a region do not overlap, so no pixel counts twice within one
            // event, while repeated events add up. The cast to qint64 comes before the
            // multiplication, so the product is not formed in int.
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                area += qint64(r.width()) * r.height();
        }
        // Returning false passes the event on, so the canvas still paints as it would without the
        // filter.
        return false;
    }

    qint64 area = 0;
};

void tst_FNWPlot::dragPaintsLittleOfTheCanvas_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("moves");
    // The largest part of the canvas area that may be repainted: on a canvas of 300 by 200 pixels,
    // 0.1 allows 6000 of the 60000.
    QTest::addColumn<double>("share");

    // A band that has no second point yet paints (next to) nothing.
    QTest::newRow("zoom press") << int(Qt::LeftButton) << 0 << 0.01;
    QTest::newRow("zoom band moved") << int(Qt::LeftButton) << 3 << 0.1;
    // The panner paints over the canvas; under it nothing is painted.
    QTest::newRow("pan moved") << int(Qt::RightButton) << 3 << 0.0;
}

// What the canvas paints again while a mouse drag is under way: the canvas
// of a million points must not be painted for a band or a pan.
void tst_FNWPlot::dragPaintsLittleOfTheCanvas()
{
    QFETCH(int, button);
    QFETCH(int, moves);
    QFETCH(double, share);

    RedCurveStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    plot.setBackgroundColor(Qt::white);
    plot.addCurve(makeCurve("slope", samplesOf({{0, 10}, {50, 90}, {100, 30}})), false);
    fixScales(&plot, 0, 100, 0, 100);
    QVERIFY(kessaShowExposed(&plot, QSize(400, 300)));
    plot.replot();
    QWidget *canvas = plot.canvas();
    const QPoint from(100, 100);
    const auto mouseButton = Qt::MouseButton(button);
    // The band's overlay is made at the first press of the plot's life.
    KessaMouse::drag(canvas, from, from + QPoint(30, 30), mouseButton);
    kessaShownPixels(canvas); // the replot after it
    // Counted from the last step on: the press, or the last move.
    PaintedArea painted;
    // With no moves the press itself is the step to be measured, so the filter must be in place
    // before it.
    if (moves == 0)
        canvas->installEventFilter(&painted);
    KessaMouse::press(canvas, from, mouseButton);
    // Makes all moves but the last. With 3 moves the mouse goes to (120, 115) and (140, 130) here,
    // and the measured step then takes it to (160, 145).
    for (int m = 1; m < moves; ++m)
        KessaMouse::move(canvas, from + QPoint(20 * m, 15 * m), mouseButton);
    if (moves > 0) {
        kessaShownPixels(canvas); // the paints of what went before
        canvas->installEventFilter(&painted);
        KessaMouse::move(canvas, from + QPoint(20 * moves, 15 * moves), mouseButton);
    }
    // Reads the window before the area is checked, so that a repaint still waiting after the last
    // step is counted too.
    const QImage shown = kessaShownPixels(canvas);
    canvas->removeEventFilter(&painted);
    QVERIFY(!shown.isNull());
    const qint64 whole = qint64(canvas->width()) * canvas->height();
    // A share of 0.0 leaves no tolerance: a single repainted canvas pixel during a pan fails the
    // test. The message gives the counted and the whole area.
    QVERIFY2(painted.area <= share * whole, qPrintable(QStringLiteral("%1 of %2").arg(painted.area).arg(whole)));
    KessaMouse::release(canvas, from + QPoint(20 * moves, 15 * moves), mouseButton);
}

KESSA_TEST_MAIN(tst_FNWPlot)
#include "tst_fnwplot.moc"
