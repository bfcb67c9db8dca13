/*
 * Drives a plot through mouse, keys and slots and checks what the user would see: markers A and B,
 * the statistic box, the tracker cross, the axis scales and the zoom. For each test init() builds
 * and shows a new plot with two mirrored bar curves, and cleanup() deletes it together with the
 * curves still attached. Clicks are given in plot coordinates and turned into canvas pixels, so
 * they depend on the shown layout and on the curve values set in init(). Tests that take a curve
 * off the plot have to put it back or delete it.
 */
#include "kessatest.h"

#include "kessaplotfixture.h"

#include "kessaclassicplotstyler.h"
#include "kessalinearscaleengine.h"

#include "fnwplotzoomeradvanced.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

class tst_KessaPlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshPlot();
    void keysPassOn();
    void markerAFromClick();
    void markerBFirst();
    void keysStepTheActiveMarker_data();
    void keysStepTheActiveMarker();
    void keyOnTheCanvasStepsOnce();
    void slotsStepTheActiveMarker();
    void escapeCancels();
    void removingCurves();
    void removingCurveHidesTracker();
    void trackerMovesWithoutDrawingCurves_data();
    void trackerMovesWithoutDrawingCurves();
    void trackerCrossLooksAsAPlotItem();
    void addCurveKeepsZoomBase();
    void axisSettings();
    void bottomAutoscaleFloats();
    void zoomFollowsSettings();
    void resetZoomAnnounces();
    void panUpdatesAxisSettings();
    void decimalPlaces();
    void statisticPlacement();
    void ownTouchStyler();
    void destroyWithMarkersShown();
    void linearScaleEngine_data();
    void linearScaleEngine();

private:
    // Shared by the plots of all tests here; each plot gets its address, so it has to outlive
    // them.
    KessaClassicPlotStyler m_styler;
    KessaTestPlot *m_plot = nullptr;
    FNWQwtPlotHistogram *m_first = nullptr;
    FNWQwtPlotHistogram *m_second = nullptr;
};

void tst_KessaPlot::init()
{
    m_plot = new KessaTestPlot(&m_styler, nullptr);
    m_plot->init();
    m_plot->resize(640, 400);
    // The sample index is also its x value. The first curve rises to 50 at index 4 and the second
    // mirrors it below zero, so a position such as (3, 40) or (3, -40) names one sample on one
    // curve. The tests rely on these numbers.
    m_first = kessaBarCurve({10, 20, 30, 40, 50, 40, 30, 20, 10, 0});
    m_second = kessaBarCurve({-10, -20, -30, -40, -50, -40, -30, -20, -10, 0});
    m_plot->addCurve(m_first);
    m_plot->addCurve(m_second);
    m_plot->applyAxisSettings();
    m_plot->show();
    // The tests turn plot coordinates into pixels, which needs a canvas that has its final size on
    // the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
    m_plot->replot();
}

void tst_KessaPlot::cleanup()
{
    // Null after a test that deleted the plot itself, where this delete does nothing.
    delete m_plot;
    m_plot = nullptr;
}

// sendEvent() delivers at once and runs the widget's event filters, so the caller can check the
// result on the next line.
static void pressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void tst_KessaPlot::freshPlot()
{
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());
    QVERIFY(!m_plot->statistic()->isVisible());
    QVERIFY(!m_plot->active());
    // Without an active marker neither the arrows nor Escape may create a marker or show the box.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape})
        pressKey(m_plot, key);
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());
    QVERIFY(!m_plot->statistic()->isVisible());
    QVERIFY(!m_plot->active());
}

// The filter is called directly to see its return value. False means that the event travels on,
// also for the keys that the plot itself uses.
void tst_KessaPlot::keysPassOn()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(2, 30));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape,
                        Qt::Key_A}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QVERIFY(!m_plot->eventFilter(m_plot, &event));
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!m_plot->eventFilter(m_plot, &release));
}

void tst_KessaPlot::markerAFromClick()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));
    QCOMPARE(m_plot->active(), m_plot->pickerA());
    QVERIFY(m_plot->statistic()->isVisible());
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("LEFT")));
    QVERIFY(!kessaValueMarker(*m_plot, QStringLiteral("RIGHT")));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1XValue"), QStringLiteral("3"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1YValue"), QStringLiteral("40.00"));

    // A click on the other curve with the right button sets B; both stay.
    kessaClick(*m_plot, Qt::RightButton, QPointF(5, -40));
    QCOMPARE(m_plot->active(), m_plot->pickerB());
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("LEFT")));
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("RIGHT")));
    // The total row holds distances without a sign: from (3, 40) to (5, -40) it is 2 in x and 80
    // in y, although y falls from A to B.
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarkerTotalXValue"), QStringLiteral("2"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarkerTotalYValue"),
             QStringLiteral("80.00"));
}

void tst_KessaPlot::markerBFirst()
{
    kessaClick(*m_plot, Qt::RightButton, QPointF(1, 20));
    QCOMPARE(m_plot->active(), m_plot->pickerB());
    pressKey(m_plot, Qt::Key_Right);
    // The click took index 1 and the key moved B one sample on. Row A and the totals stay at "--",
    // because a total needs both markers.
    QCOMPARE(m_plot->pickerB()->getCurrentPoint().index, 2u);
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker2XValue"), QStringLiteral("2"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1XValue"), QStringLiteral("--"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1YValue"), QStringLiteral("--"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarkerTotalXValue"), QStringLiteral("--"));
    QVERIFY(!kessaValueMarker(*m_plot, QStringLiteral("LEFT")));
}

void tst_KessaPlot::keysStepTheActiveMarker_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("curve");
    QTest::addColumn<unsigned int>("index");
    // Marker A starts on the first curve at index 4.
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 5u;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 3u;
    QTest::newRow("up") << int(Qt::Key_Up) << 1 << 4u;
    QTest::newRow("down stays on the first curve") << int(Qt::Key_Down) << 0 << 4u;
    QTest::newRow("other key") << int(Qt::Key_Space) << 0 << 4u;
}

void tst_KessaPlot::keysStepTheActiveMarker()
{
    QFETCH(int, key);
    QFETCH(int, curve);
    QFETCH(unsigned int, index);

    kessaClick(*m_plot, Qt::LeftButton, QPointF(4, 50));
    QCOMPARE(m_plot->pickerA()->getCurrentPoint().index, 4u);
    pressKey(m_plot, Qt::Key(key));
    // The picker's point is the reference: the marker on the plot and the text in the box are
    // compared with it, so the three cannot drift apart.
    const FNWQwtPlotCurvePointGetter::PlotCurvePoint p = m_plot->pickerA()->getCurrentPoint();
    QCOMPARE(p.curve, m_plot->getCurves().at(curve));
    QCOMPARE(p.index, index);
    QCOMPARE(kessaValueMarker(*m_plot, QStringLiteral("LEFT"))->value(), p.point);
    // The x value equals the index, because the curve starts at 0 and its bars are one wide.
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1XValue"),
             QString::number(index));
}

void tst_KessaPlot::keyOnTheCanvasStepsOnce()
{
    // Qwt watches the canvas through the plot's filter; an ignored key press on
    // the canvas travels on to the plot. It must step once, not twice.
    kessaClick(*m_plot, Qt::LeftButton, QPointF(2, 30));
    pressKey(m_plot->canvas(), Qt::Key_Right);
    // One step from index 2 gives 3; handling the key on the canvas and again on the plot would
    // give 4.
    QCOMPARE(m_plot->pickerA()->getCurrentPoint().index, 3u);
}

void tst_KessaPlot::slotsStepTheActiveMarker()
{
    // Nothing without an active marker.
    m_plot->pickNextPointForActiveMarker();
    m_plot->pickPrevCurveForActiveMarker();
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());

    kessaClick(*m_plot, Qt::RightButton, QPointF(6, 30));
    m_plot->pickNextPointForActiveMarker();
    QCOMPARE(m_plot->pickerB()->getCurrentPoint().index, 7u);
    m_plot->pickPrevPointForActiveMarker();
    m_plot->pickPrevPointForActiveMarker();
    // From 6 one step forward to 7, then two back to 5.
    QCOMPARE(m_plot->pickerB()->getCurrentPoint().index, 5u);
    m_plot->pickNextCurveForActiveMarker();
    // The point holds a QwtPlotCurve pointer, and QCOMPARE wants the same type on both sides,
    // hence the cast.
    QCOMPARE(m_plot->pickerB()->getCurrentPoint().curve, static_cast<QwtPlotCurve *>(m_second));
    m_plot->pickPrevCurveForActiveMarker();
    QCOMPARE(m_plot->pickerB()->getCurrentPoint().curve, static_cast<QwtPlotCurve *>(m_first));
}

void tst_KessaPlot::escapeCancels()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));
    kessaClick(*m_plot, Qt::RightButton, QPointF(5, 40));
    pressKey(m_plot, Qt::Key_Escape);
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());
    QVERIFY(!m_plot->active());
    QVERIFY(!m_plot->statistic()->isVisible());
    // The texts are cleared as well as hidden, otherwise the box would show old values when the
    // next marker brings it back.
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1XValue"), QStringLiteral("--"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker2YValue"), QStringLiteral("--"));
    // Arrows do nothing now.
    pressKey(m_plot, Qt::Key_Right);
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());

    // A marker set again shows only its own row.
    kessaClick(*m_plot, Qt::LeftButton, QPointF(1, 20));
    QVERIFY(m_plot->statistic()->isVisible());
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker2XValue"), QStringLiteral("--"));
}

void tst_KessaPlot::removingCurves()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));     // A on the first curve
    kessaClick(*m_plot, Qt::RightButton, QPointF(3, -40));   // B, active, on the second

    // Only the inactive marker sits on the first curve: nothing but the list changes.
    m_plot->removeCurve(m_first);
    QCOMPARE(m_plot->getNumCurves(), 1);
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("LEFT")));
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("RIGHT")));
    QCOMPARE(m_plot->active(), m_plot->pickerB());

    // The active marker's curve: both markers and the box go.
    m_plot->removeCurve(m_second);
    QVERIFY(kessaAttachedMarkers(*m_plot).isEmpty());
    QVERIFY(!m_plot->active());
    QVERIFY(!m_plot->statistic()->isVisible());
    // A removed curve no longer belongs to the plot. Both go back so that they are deleted with it
    // in cleanup().
    m_plot->addCurve(m_first);
    m_plot->addCurve(m_second);
}

// The mouse stays where it was while a curve goes (a measurement removed from the
// list): the cross must not keep pointing at a value that is no longer shown, and
// comes back at the next sample the mouse finds.
void tst_KessaPlot::removingCurveHidesTracker()
{
    kessaHover(*m_plot, QPointF(4, 50));
    QVERIFY(kessaTrackerMarker(*m_plot));
    m_plot->removeCurve(m_first);
    QVERIFY(!kessaTrackerMarker(*m_plot));
    // With the first curve gone, the mouse finds index 4 of the second one, at -50.
    kessaHover(*m_plot, QPointF(4, -50));
    const QwtPlotMarker *cross = kessaTrackerMarker(*m_plot);
    QVERIFY(cross);
    QCOMPARE(cross->yValue(), -50.0);
    // Back on the plot, so that cleanup() deletes it too.
    m_plot->addCurve(m_first);
}

void tst_KessaPlot::trackerMovesWithoutDrawingCurves_data()
{
    // The button held during the moves: none for a plain hover, left for the zoom band, right for
    // the pan.
    QTest::addColumn<int>("held");
    QTest::newRow("hover") << int(Qt::NoButton);
    QTest::newRow("zoom band dragged") << int(Qt::LeftButton);
    QTest::newRow("pan dragged") << int(Qt::RightButton);
}

// Moving the mouse over the curves moves the cross and its text, and a band
// or a pan while a button is held, over the image the canvas keeps: no replot
// and no drawing of the curves until the button is let go.
void tst_KessaPlot::trackerMovesWithoutDrawingCurves()
{
    QFETCH(int, held);
    const Qt::MouseButton button = Qt::MouseButton(held);
    QWidget *canvas = m_plot->canvas();
    // Wait for the first drawing and let the pending events run out, so that the counters below
    // start from a quiet plot and later differences come from the mouse alone.
    QTRY_VERIFY(m_plot->canvasDrawCount() > 0);
    QCoreApplication::processEvents();
    const qint64 replots = m_plot->replotCount();
    const qint64 draws = m_plot->canvasDrawCount();

    const QVector<double> values{10, 20, 30, 40, 50, 40, 30, 20, 10, 0};
    // Starts between samples 1 and 2, before the loop reaches the first position it checks.
    KessaMouse::move(canvas, kessaCanvasPixel(*m_plot, QPointF(1.5, 20)));
    if (button != Qt::NoButton)
        KessaMouse::press(canvas, kessaCanvasPixel(*m_plot, QPointF(1.5, 20)), button);
    for (int x = 2; x <= 6; ++x) {
        KessaMouse::move(canvas, kessaCanvasPixel(*m_plot, QPointF(x, values.at(x))), button);
        // Runs in every step, so that a replot or repaint posted by the move happens now and is
        // counted, not put off past the check.
        QCoreApplication::processEvents();
        const QwtPlotMarker *cross = kessaTrackerMarker(*m_plot);
        QVERIFY(cross);
        // The mouse sits on a whole pixel and so only near the sample. The values are still equal,
        // because the cross takes its position from the sample.
        QCOMPARE(cross->value(), QPointF(x, values.at(x)));
    }
    QCoreApplication::processEvents();
    // Compared before the button is released and before the canvas is grabbed: both may draw, and
    // that drawing is not the subject here.
    QCOMPARE(m_plot->replotCount() - replots, 0);
    QCOMPARE(m_plot->canvasDrawCount() - draws, 0);

    // The cross is on the screen where the mouse found the sample.
    if (button == Qt::NoButton) {
        // The last move left the cross at (6, 30). Its horizontal line has to show as black in
        // more than a quarter of the pixels of that row.
        const QImage image = canvas->grab().toImage();
        const int row = kessaCanvasPixel(*m_plot, QPointF(6, 30)).y();
        int black = 0;
        for (int x = 0; x < image.width(); ++x)
            black += image.pixelColor(x, row) == QColor(Qt::black);
        QVERIFY2(black > image.width() / 4, qPrintable(QString::number(black)));
    }
    // Ends the band or the pan, so that the plot is not deleted in the middle of a drag.
    if (button != Qt::NoButton)
        KessaMouse::release(canvas, kessaCanvasPixel(*m_plot, QPointF(6, 30)), button);
}

// The cross and its text over the canvas look as the same marker drawn by the
// plot among its items, beside a value marker.
void tst_KessaPlot::trackerCrossLooksAsAPlotItem()
{
    // The value marker and the cross both lie at y 40, so the images also compare how the two look
    // where they meet.
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));
    kessaHover(*m_plot, QPointF(5, 40));
    const QwtPlotMarker *cross = kessaTrackerMarker(*m_plot);
    QVERIFY(cross);
    QCoreApplication::processEvents();
    const QImage shown = m_plot->canvas()->grab().toImage();

    // A copy of the cross as a normal plot item. Everything is read from the cross before
    // hideTracker() takes it away.
    auto *item = new QwtPlotMarker;
    item->setLineStyle(cross->lineStyle());
    item->setLinePen(cross->linePen());
    item->setLabelAlignment(cross->labelAlignment());
    item->setLabel(cross->label());
    item->setValue(cross->value());
    // Without this the second image would show the cross twice, once over the canvas and once as
    // an item.
    m_plot->plotTracker()->hideTracker();
    QVERIFY(!kessaTrackerMarker(*m_plot));
    item->attach(m_plot);
    m_plot->replot();
    QCoreApplication::processEvents();
    const QImage drawn = m_plot->canvas()->grab().toImage();
    item->detach();
    delete item;
    // The images are saved before the check, because a failing QVERIFY leaves the function at
    // once.
    if (shown != drawn) {
        kessaSaveScreenshot(shown, QStringLiteral("tracker-overlay.png"));
        kessaSaveScreenshot(drawn, QStringLiteral("tracker-item.png"));
    }
    QVERIFY(shown == drawn);
}

void tst_KessaPlot::addCurveKeepsZoomBase()
{
    const QRectF base = m_plot->zoomer->zoomBase();
    // Far taller than the ±50 of the other curves, so a zoom base taken anew from the curves would
    // differ. It stays attached and is deleted with the plot.
    FNWQwtPlotHistogram *wide = kessaBarCurve({300, -300, 5}, 0.0);
    m_plot->addCurve(wide);
    QCOMPARE(m_plot->getNumCurves(), 3);
    QCOMPARE(m_plot->zoomer->zoomBase(), base);
    const QwtScaleDiv &y = m_plot->axisScaleDiv(QwtPlot::yLeft);
    // The settings follow the scales the axes have now, even though the zoom base stays as it was.
    QCOMPARE(m_plot->getYAxisSettings().minimum, y.lowerBound());
    QCOMPARE(m_plot->getYAxisSettings().maximum, y.upperBound());
    QCOMPARE(m_plot->getXAxisSettings().maximum,
             m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound());
}

void tst_KessaPlot::axisSettings()
{
    QSignalSpy scaleChanged(m_plot, &KessaPlot::sigScaleChanged);
    // The fields are autoscale, minimum and maximum. With autoscale on, the two numbers are not
    // used: y is given 0 to 0 and still gets a range that holds the curves.
    KessaPlot::AxesSettings x{false, 10.0, 20.0};
    KessaPlot::AxesSettings y{true, 0.0, 0.0};
    m_plot->setAxisSettings(x, y);
    QCOMPARE(scaleChanged.count(), 1);

    const QwtScaleDiv &bottom = m_plot->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(bottom.lowerBound(), 10.0);
    QCOMPARE(bottom.upperBound(), 20.0);
    QVERIFY(!m_plot->axisAutoScale(QwtPlot::xBottom));
    const QwtScaleDiv &left = m_plot->axisScaleDiv(QwtPlot::yLeft);
    // The automatic left axis is symmetric about zero. The curves run from -50 to 50, so the upper
    // bound is 50 or more.
    QCOMPARE(left.lowerBound(), -left.upperBound());
    QVERIFY(left.upperBound() >= 50.0);
    QVERIFY(m_plot->axisAutoScale(QwtPlot::yLeft));
    QVERIFY(m_plot->axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Symmetric));

    // Stored settings follow the scales; the flags stay.
    QCOMPARE(m_plot->getXAxisSettings().autoscale, false);
    QCOMPARE(m_plot->getYAxisSettings().autoscale, true);
    QCOMPARE(m_plot->getYAxisSettings().maximum, left.upperBound());
    QCOMPARE(m_plot->getYAxisSettings().minimum, left.lowerBound());

    // Both are the zoom base.
    const QRectF base = m_plot->zoomer->zoomBase();
    QCOMPARE(base.left(), 10.0);
    QCOMPARE(base.right(), 20.0);
    // The zoom base is in plot coordinates, where the top of a QRectF is its smaller y and so the
    // lower bound of the axis.
    QCOMPARE(base.top(), left.lowerBound());
    QCOMPARE(base.bottom(), left.upperBound());
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), 0u);

    // A fixed left axis.
    m_plot->setAxisSettings(KessaPlot::AxesSettings{true, 0, 0}, KessaPlot::AxesSettings{false, -5, 70});
    // One signal for each call, not one for each axis. The fixed axis takes -5 to 70 as given,
    // without the symmetry of the automatic one.
    QCOMPARE(scaleChanged.count(), 2);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -5.0);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 70.0);
    QCOMPARE(m_plot->getYAxisSettings().minimum, -5.0);
}

void tst_KessaPlot::bottomAutoscaleFloats()
{
    FNWQwtPlotHistogram *shifted = kessaBarCurve({1, 2, 3}, 2.3);
    m_plot->removeCurve(m_first);
    m_plot->removeCurve(m_second);
    m_plot->addCurve(shifted);
    m_plot->applyAxisSettings();
    const QwtScaleDiv &bottom = m_plot->axisScaleDiv(QwtPlot::xBottom);
    // Three bars of width 1 from 2.3 end at 5.3. The axis keeps exactly these bounds; rounded to
    // its steps it would leave a gap beside the bars.
    QCOMPARE(bottom.lowerBound(), 2.3);
    QCOMPARE(bottom.upperBound(), 5.3);
    QCOMPARE(m_plot->getXAxisSettings().minimum, 2.3);
    // Taken off before it is deleted, since a removed curve is the caller's. The two usual curves
    // then go back to the plot for cleanup().
    m_plot->removeCurve(shifted);
    delete shifted;
    m_plot->addCurve(m_first);
    m_plot->addCurve(m_second);
}

void tst_KessaPlot::zoomFollowsSettings()
{
    QSignalSpy scaleChanged(m_plot, &KessaPlot::sigScaleChanged);
    const QRectF base = m_plot->zoomer->zoomBase();
    // x from 2 to 5 and y from 0 to 20, well inside the base.
    m_plot->zoomer->zoom(QRectF(2.0, 0.0, 3.0, 20.0));
    QCOMPARE(scaleChanged.count(), 1);
    QCOMPARE(m_plot->getXAxisSettings().minimum, m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound());
    QVERIFY(m_plot->getXAxisSettings().maximum < base.right());

    // Back at the base, autoscaled axes are scaled again and become the base.
    m_plot->resetZoom();
    QCOMPARE(scaleChanged.count(), 2);
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), 0u);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), base.right());
    QVERIFY(m_plot->axisAutoScale(QwtPlot::xBottom));
    QCOMPARE(m_plot->getXAxisSettings().maximum, base.right());
}

void tst_KessaPlot::resetZoomAnnounces()
{
    QSignalSpy scaleChanged(m_plot, &KessaPlot::sigScaleChanged);
    m_plot->resetZoom();
    // At the zoom base already, a reset still sends the signal.
    QCOMPARE(scaleChanged.count(), 1);

    // A panned view goes back to the zoom base as well.
    const QRectF base = m_plot->zoomer->zoomBase();
    // Moves the axis by 3 without the zoomer, so its stack still stands at the base and stepping
    // back through it would change nothing. The reset has to set the scale itself.
    m_plot->setAxisScale(QwtPlot::xBottom, base.left() + 3, base.right() + 3);
    m_plot->replot();
    m_plot->resetZoom();
    // Only the two resets are counted; setAxisScale() and replot() do not send the signal.
    QCOMPARE(scaleChanged.count(), 2);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), base.left());
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), base.right());
}

// The axis dialog and the report read the settings: after a pan they hold the
// view the user sees, not the one before it.
void tst_KessaPlot::panUpdatesAxisSettings()
{
    // Fixed axes give known bounds to compare with after the pan.
    m_plot->setAxisSettings(KessaPlot::AxesSettings{false, 0.0, 9.0},
                            KessaPlot::AxesSettings{false, -100.0, 100.0});
    QSignalSpy scaleChanged(m_plot, &KessaPlot::sigScaleChanged);
    // From a place no curve comes near, so that no marker is set.
    const QPoint from = kessaCanvasPixel(*m_plot, QPointF(4.0, 90.0));
    // Dragging 80 pixels to the left brings larger x values into view, and 40 pixels down brings
    // larger y values. So the lower x bound rises above 0 and the upper y bound above 100.
    KessaMouse::drag(m_plot->canvas(), from, from + QPoint(-80, 40), Qt::RightButton);
    QTRY_VERIFY(m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound() > 0.0);
    QVERIFY(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound() > 100.0);
    // One signal for the whole drag.
    QCOMPARE(scaleChanged.count(), 1);
    const KessaPlot::AxesSettings x = m_plot->getXAxisSettings();
    const KessaPlot::AxesSettings y = m_plot->getYAxisSettings();
    QVERIFY(!x.autoscale);
    QVERIFY(!y.autoscale);
    QCOMPARE(x.minimum, m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound());
    QCOMPARE(x.maximum, m_plot->axisScaleDiv(QwtPlot::xBottom).upperBound());
    QCOMPARE(y.minimum, m_plot->axisScaleDiv(QwtPlot::yLeft).lowerBound());
    QCOMPARE(y.maximum, m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound());

    // Applied again (a rotation at the zoom base does), the panned view stays.
    m_plot->applyAxisSettings();
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), x.minimum);
    QCOMPARE(m_plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), y.maximum);
}

void tst_KessaPlot::decimalPlaces()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));
    kessaClick(*m_plot, Qt::RightButton, QPointF(5, 40));
    m_plot->setTrackerDecimalPlacesX(2);
    m_plot->setTrackerDecimalPlacesY(1);
    // Markers already on the plot take the new number of places at once, while the box gets it
    // with the next point of a row.
    QCOMPARE(kessaValueMarker(*m_plot, QStringLiteral("LEFT"))->decimalPlacesForX(), 2);
    QCOMPARE(kessaValueMarker(*m_plot, QStringLiteral("RIGHT"))->decimalPlacesForY(), 1);

    // B goes from index 5 to 4, where the curve has 50. With A still at 3 the distance is 1.
    m_plot->pickPrevPointForActiveMarker();
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker2XValue"), QStringLiteral("4.00"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker2YValue"), QStringLiteral("50.0"));
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarkerTotalXValue"), QStringLiteral("1.00"));
    // Row A keeps its old text until it gets a point again.
    QCOMPARE(kessaStatisticText(m_plot->statistic(), "lblMarker1XValue"), QStringLiteral("3"));

    kessaHover(*m_plot, QPointF(6, 30));
    const QwtPlotMarker *cross = kessaTrackerMarker(*m_plot);
    QVERIFY(cross);
    QCOMPARE(cross->label().text(), QStringLiteral("6.00 : 30.0"));
}

void tst_KessaPlot::statisticPlacement()
{
    const QRect box = m_plot->statistic()->geometry();
    QCOMPARE(box.top(), 2);
    // QRect::right() is the last pixel inside the box, so one is added to get its edge. The box
    // keeps 2 pixels from the top and right sides of the plot.
    QCOMPARE(box.right() + 1, m_plot->width() - 2);
    m_plot->resize(500, 300);
    // A new plot width moves the box along with the right side but does not change its size.
    QCOMPARE(m_plot->statistic()->geometry().right() + 1, 500 - 2);
    QCOMPARE(m_plot->statistic()->size(), box.size());
}

void tst_KessaPlot::ownTouchStyler()
{
    // No styler is passed in, so the plot falls back on its own: pens of width 1 and an 8 point
    // font.
    KessaTestPlot plot(nullptr);
    plot.init();
    FNWQwtPlotHistogram *curve = kessaBarCurve({1, 2, 3});
    plot.addCurve(curve);
    QCOMPARE(curve->pen().widthF(), 1.0);
    QCOMPARE(plot.font().pointSize(), 8);

    // Without a styler of the caller the zoom base is not rescaled on a zoom back.
    plot.applyAxisSettings();
    plot.zoomer->zoom(QRectF(0.5, 1.0, 1.0, 1.0));
    plot.setAxisAutoScale(QwtPlot::xBottom, false);
    // zoom(0) goes back to the base. The autoscale flag set to false above must stay so; in
    // zoomFollowsSettings(), with the caller's styler, the axis is automatic again after the way
    // back.
    plot.zoomer->zoom(0);
    QVERIFY(!plot.axisAutoScale(QwtPlot::xBottom));
}

void tst_KessaPlot::destroyWithMarkersShown()
{
    kessaClick(*m_plot, Qt::LeftButton, QPointF(3, 40));
    kessaClick(*m_plot, Qt::RightButton, QPointF(5, -40));
    kessaHover(*m_plot, QPointF(6, 30));
    // The tracker cross does not count among the attached markers, so A and B make two.
    QCOMPARE(kessaAttachedMarkers(*m_plot).size(), 2);
    QVERIFY(kessaTrackerMarker(*m_plot));
    // The curves are still attached and go with the plot; the markers must not.
    delete m_plot;
    // cleanup() deletes this pointer again and needs the null.
    m_plot = nullptr;
}

void tst_KessaPlot::linearScaleEngine_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    // The engine gets the range 0 to 100. An interval wholly outside keeps its own bounds; one
    // that lies inside or overlaps becomes the full range, so -30 to 30 gives 0 to 100 and the
    // part below 0 is dropped.
    QTest::newRow("below the range") << -50.0 << -20.0 << -50.0 << -20.0;
    QTest::newRow("above the range") << 120.0 << 180.0 << 120.0 << 180.0;
    QTest::newRow("inside") << 10.0 << 20.0 << 0.0 << 100.0;
    QTest::newRow("overlapping") << -30.0 << 30.0 << 0.0 << 100.0;
}

void tst_KessaPlot::linearScaleEngine()
{
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, lower);
    QFETCH(double, upper);

    KessaLinearScaleEngine engine(0.0, 100.0);
    // With Floating the bounds are not rounded to multiples of the step, so -50 and -20 can be
    // expected exactly.
    engine.setAttribute(QwtScaleEngine::Floating);
    double step = 0.0;
    // x1, x2 and the step are passed by reference and hold the result afterwards.
    engine.autoScale(5, x1, x2, step);
    QCOMPARE(x1, lower);
    QCOMPARE(x2, upper);
    QVERIFY(step > 0.0);
}

KESSA_TEST_MAIN(tst_KessaPlot)
#include "tst_kessaplot.moc"
