/*
 * Checks how QwtPlotMover shifts a plot axis, in whole periods through its methods and freely by
 * dragging the canvas. init() shows 0 to 7 with a period of 7 and a valid interval of -21 to 7, so
 * the whole periods start at 0, -7, -14 and -21. The newest period is at the upper end, and a step
 * to the previous one goes to lower values. Results are read back from the plot through view(), so
 * the tests see what the plot really shows.
 */
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"

namespace {
// The one axis that init() leaves enabled in the mover.
const int kX = QwtPlot::xBottom;
}

class tst_QwtPlotMover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void steps_data();
    void steps();
    void periodTests_data();
    void periodTests();
    void firstPeriod();
    void dragFollowsFinger();
    void dragPins_data();
    void dragPins();
    void withoutValidInterval();
    void zeroPeriodAndBadAxis();
    void withoutSnapping();

private:
    QwtInterval view() const;
    void stepTo(double pos);
    QwtPlotCanvas *canvas() const { return static_cast<QwtPlotCanvas *>(m_plot->canvas()); }

    QwtPlot *m_plot = nullptr;
    QwtPlotMover *m_mover = nullptr;
};

void tst_QwtPlotMover::init()
{
    m_plot = new QwtPlot;
    m_plot->setAxisScale(kX, 0, 7, 1);
    m_mover = new QwtPlotMover(canvas());
    // With the other axes off, a drag or step concerns kX alone, and the signal counts below refer
    // to that axis.
    m_mover->setAxisEnabled(QwtPlot::yLeft, false);
    m_mover->setAxisEnabled(QwtPlot::yRight, false);
    m_mover->setAxisEnabled(QwtPlot::xTop, false);
    m_mover->setAxisPeriod(kX, 7);
    m_mover->setAxisValidInterval(kX, QwtInterval(-21, 7));
    QVERIFY(kessaShowExposed(m_plot, QSize(400, 300)));
}

void tst_QwtPlotMover::cleanup()
{
    // The mover was built on the canvas and goes with the plot.
    delete m_plot;
    m_plot = nullptr;
}

QwtInterval tst_QwtPlotMover::view() const
{
    return m_plot->axisScaleDiv(kX).interval();
}

// Drags the canvas so that the view starts at pos (approximately).
void tst_QwtPlotMover::stepTo(double pos)
{
    const QwtScaleMap map = m_plot->canvasMap(kX);
    // Dragging to the right brings lower values into view, so the distance is the pixel of the
    // current start minus the pixel of pos. From 0 to -3.5 that is half the width of a view of 7,
    // to the right. Rounding to whole pixels makes the result approximate.
    const int dx = qRound(map.transform(view().minValue()) - map.transform(pos));
    // Centres the path on the canvas, so that both ends stay inside it: a drag of half the width
    // runs from one quarter to three quarters.
    const QPoint from(canvas()->width() / 2 - dx / 2, 50);
    KessaMouse::drag(canvas(), from, from + QPoint(dx, 0), Qt::LeftButton, 1);
}

void tst_QwtPlotMover::steps_data()
{
    QTest::addColumn<int>("prevSteps");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("back from the newest") << 0 << false << -7.0 << 0.0;
    // A step that would leave the valid interval is pinned, so 0 + 7 stays at 0.
    QTest::newRow("forward at the newest stays") << 0 << true << 0.0 << 7.0;
    QTest::newRow("back at the oldest stays") << 3 << false << -21.0 << -14.0;
    QTest::newRow("forward from the oldest") << 3 << true << -14.0 << -7.0;
}

void tst_QwtPlotMover::steps()
{
    QFETCH(int, prevSteps);
    QFETCH(bool, forward);
    QFETCH(double, from);
    QFETCH(double, to);
    // Three steps lead from 0 over -7 and -14 to -21. They come before the spy is made and are not
    // counted.
    for (int i = 0; i < prevSteps; ++i)
        m_mover->moveAxisPrevPeriod(kX);
    QSignalSpy changed(m_mover, &QwtPlotMover::axisChanged);
    if (forward)
        m_mover->moveAxisNextPeriod(kX);
    else
        m_mover->moveAxisPrevPeriod(kX);
    QCOMPARE(view(), QwtInterval(from, to));
    // The signal comes once per call, also in the rows where the view stays where it was.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), kX);
    // Moving the axis must keep the tick distance that init() set.
    QCOMPARE(m_plot->axisStepSize(kX), 1.0);
}

void tst_QwtPlotMover::periodTests_data()
{
    QTest::addColumn<int>("prevSteps");
    QTest::addColumn<bool>("hasPrev");
    QTest::addColumn<bool>("hasNext");
    QTest::newRow("newest") << 0 << true << false;
    QTest::newRow("middle") << 1 << true << true;
    // At -21 a further step back would begin at -28, outside the valid interval.
    QTest::newRow("oldest") << 3 << false << true;
}

void tst_QwtPlotMover::periodTests()
{
    QFETCH(int, prevSteps);
    QFETCH(bool, hasPrev);
    QFETCH(bool, hasNext);
    for (int i = 0; i < prevSteps; ++i)
        m_mover->moveAxisPrevPeriod(kX);
    QCOMPARE(m_mover->hasAxisPrevPeriod(kX), hasPrev);
    QCOMPARE(m_mover->hasAxisNextPeriod(kX), hasNext);
}

void tst_QwtPlotMover::firstPeriod()
{
    m_mover->moveAxisPrevPeriod(kX);
    m_mover->moveAxisPrevPeriod(kX);
    m_mover->moveAxisFirstPeriod(kX);
    // The first period is the newest one, at the upper end of the valid interval, and not the
    // oldest.
    QCOMPARE(view(), QwtInterval(0, 7));
    QVERIFY(!m_mover->hasAxisNextPeriod(kX));
}

void tst_QwtPlotMover::dragFollowsFinger()
{
    QSignalSpy changed(m_mover, &QwtPlotMover::axisChanged);
    stepTo(-3.5);
    QVERIFY(changed.count() > 0);
    // One pixel is about 0.02 on a plot 400 pixels wide, so 0.05 leaves room for rounding in
    // stepTo().
    QVERIFY2(qAbs(view().minValue() + 3.5) < 0.05, qPrintable(QString::number(view().minValue())));
    QCOMPARE(view().width(), 7.0);
    // The drag does not snap; the next step does, in either direction.
    m_mover->moveAxisNextPeriod(kX);
    // From about -3.5 a step goes to the nearest period border in its direction, 0 or -7, and not
    // a full 7 further.
    QCOMPARE(view(), QwtInterval(0, 7));
    stepTo(-3.5);
    m_mover->moveAxisPrevPeriod(kX);
    QCOMPARE(view(), QwtInterval(-7, 0));
}

void tst_QwtPlotMover::dragPins_data()
{
    QTest::addColumn<int>("prevSteps");
    QTest::addColumn<int>("dx");
    QTest::addColumn<double>("from");
    // A negative dx drags to the left, towards higher values. Either drag would pass a limit, so
    // the view must stop there and keep its width of 7.
    QTest::newRow("beyond the newest") << 0 << -120 << 0.0;
    QTest::newRow("beyond the oldest") << 3 << 120 << -21.0;
}

void tst_QwtPlotMover::dragPins()
{
    QFETCH(int, prevSteps);
    QFETCH(int, dx);
    QFETCH(double, from);
    for (int i = 0; i < prevSteps; ++i)
        m_mover->moveAxisPrevPeriod(kX);
    const QPoint start(canvas()->width() / 2, 50);
    KessaMouse::drag(canvas(), start, start + QPoint(dx, 0));
    QCOMPARE(view(), QwtInterval(from, from + 7));
}

void tst_QwtPlotMover::withoutValidInterval()
{
    // Without a valid interval there is no next or previous period to report, but dragging has no
    // limits any more.
    m_mover->setAxisValidInterval(kX, QwtInterval());
    QVERIFY(!m_mover->hasAxisPrevPeriod(kX));
    QVERIFY(!m_mover->hasAxisNextPeriod(kX));
    const QPoint start(canvas()->width() / 2, 50);
    KessaMouse::drag(canvas(), start, start + QPoint(-120, 0));
    // 120 pixels on a plot 400 wide are at least 2 units, well over the 1.0 asked for here.
    QVERIFY(view().minValue() > 1.0);
}

void tst_QwtPlotMover::zeroPeriodAndBadAxis()
{
    // A period of zero turns stepping off: the three calls below neither move the view nor send a
    // signal.
    m_mover->setAxisPeriod(kX, 0);
    QVERIFY(!m_mover->hasAxisPrevPeriod(kX));
    QVERIFY(!m_mover->hasAxisNextPeriod(kX));
    QSignalSpy changed(m_mover, &QwtPlotMover::axisChanged);
    m_mover->moveAxisPrevPeriod(kX);
    m_mover->moveAxisNextPeriod(kX);
    m_mover->moveAxisFirstPeriod(kX);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(view(), QwtInterval(0, 7));

    // Qwt numbers its axes 0 to 3, so 7, -1 and 4 do not exist. Setters ignore such an axis, and
    // getters answer with enabled, an invalid interval and a size of 0.
    m_mover->setAxisEnabled(7, false);
    QVERIFY(m_mover->isAxisEnabled(7));
    QVERIFY(!m_mover->axisValidInterval(-1).isValid());
    QCOMPARE(m_mover->axisPeriodSize(4), 0.0);
    m_mover->moveAxisPrevPeriod(4);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_mover->plot(), m_plot);
}

void tst_QwtPlotMover::withoutSnapping()
{
    m_mover->setScaleToPeriodSize(false);
    stepTo(-3.5);
    const double pos = view().minValue();
    // Without snapping the step is one full period from wherever the drag ended, so about -3.5
    // becomes about -10.5.
    m_mover->moveAxisPrevPeriod(kX);
    QVERIFY(qFuzzyCompare(view().minValue(), pos - 7));
    QVERIFY(qFuzzyCompare(view().maxValue(), pos));
}

KESSA_TEST_MAIN(tst_QwtPlotMover)
#include "tst_qwtplotmover.moc"
