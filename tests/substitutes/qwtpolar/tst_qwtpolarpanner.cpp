/*
 * Checks that panning moves the whole polar plot by exactly the pixels asked for, first through
 * movePlot() and then through a mouse drag. The centre of plotRect() stands for the pole: each
 * case records it, pans, and compares the shift with the expected offset. The drag case sends
 * press, move and release to the canvas, so it also covers the choice of button.
 */
#include "kessatest.h"
#include "mouseinput.h"
#include "polartestitems.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_panner.h>
#include <qwt_polar_plot.h>

#include <QMouseEvent>

#include <memory>

class tst_QwtPolarPanner : public QObject
{
    Q_OBJECT

private slots:
    void movePlotShiftsTheContent_data();
    void movePlotShiftsTheContent();
    void dragWithItsButtonPans();
};

void tst_QwtPolarPanner::movePlotShiftsTheContent_data()
{
    QTest::addColumn<double>("zoomFactor");
    QTest::addColumn<QPoint>("delta");

    // A factor below 1 zooms in. The delta is in pixels, so the pole must move by all of it
    // whatever the factor.
    QTest::newRow("unzoomed") << 1.0 << QPoint(30, -20);
    QTest::newRow("zoomed in") << 0.5 << QPoint(-40, 10);
    QTest::newRow("zoomed in, twice the way") << 0.25 << QPoint(0, 60);
}

void tst_QwtPolarPanner::movePlotShiftsTheContent()
{
    QFETCH(double, zoomFactor);
    QFETCH(QPoint, delta);

    auto plot = makePlot(PlotAzimuth360 | PlotRadius100);
    QwtPolarPanner *panner = new QwtPolarPanner(plot->canvas());
    QCOMPARE(panner->plot(), plot.get());
    plot->zoom(QwtPointPolar(0.3, 20.0), zoomFactor);

    const QwtPointPolar sample(45.0, 30.0);
    const QPoint before = plot->canvas()->transform(sample);
    // The pole is compared in floating point within 1e-6, the sample in whole pixels and exactly.
    const QPointF poleBefore = plot->plotRect().center();

    panner->movePlot(delta.x(), delta.y());

    QCOMPARE(plot->zoomFactor(), zoomFactor);
    const QPointF poleAfter = plot->plotRect().center();
    QVERIFY(qAbs(poleAfter.x() - poleBefore.x() - delta.x()) < 1e-6);
    QVERIFY(qAbs(poleAfter.y() - poleBefore.y() - delta.y()) < 1e-6);
    QCOMPARE(plot->canvas()->transform(sample), before + delta);
}

void tst_QwtPolarPanner::dragWithItsButtonPans()
{
    auto plot = makePlot(PlotAzimuth360 | PlotRadius100);
    QwtPolarCanvas *canvas = plot->canvas();
    QwtPolarPanner *panner = new QwtPolarPanner(canvas);
    panner->setMouseButton(Qt::RightButton);
    // Serves both drags: the left one must leave the pole here, so the right one starts from the
    // same place and moves it by (150, 120) - (100, 100) = (50, 20).
    const QPointF poleBefore = plot->plotRect().center();

    // Another button does nothing.
    KessaMouse::press(canvas, QPoint(100, 100), Qt::LeftButton);
    KessaMouse::move(canvas, QPoint(150, 120), Qt::LeftButton);
    KessaMouse::release(canvas, QPoint(150, 120), Qt::LeftButton);
    QCOMPARE(plot->plotRect().center(), poleBefore);

    KessaMouse::press(canvas, QPoint(100, 100), Qt::RightButton);
    KessaMouse::move(canvas, QPoint(150, 120), Qt::RightButton);
    KessaMouse::release(canvas, QPoint(150, 120), Qt::RightButton);

    const QPointF poleAfter = plot->plotRect().center();
    QVERIFY(qAbs(poleAfter.x() - poleBefore.x() - 50.0) < 1e-6);
    QVERIFY(qAbs(poleAfter.y() - poleBefore.y() - 20.0) < 1e-6);
}

KESSA_TEST_MAIN(tst_QwtPolarPanner)
#include "tst_qwtpolarpanner.moc"
