/*
 * Checks when a plot tracker shows, moves and hides itself as the mouse passes near a curve or
 * away from it. A recording subclass overrides the two virtual hooks and writes each call down as
 * a short string, so that a test compares the whole sequence at once. Tests enter the canvas
 * before they move, because the first position after entering is not recorded.
 */
#include "fnwqwtplottracker.h"

#include "kessatest.h"
#include "mouseinput.h"
#include "plotkittesthelpers.h"

#include <QKeyEvent>

namespace {

// Writes down what the tracker base tells it.
class RecordingTracker : public FNWQwtPlotTracker
{
public:
    explicit RecordingTracker(FNWPlot *plot)
        : FNWQwtPlotTracker(plot)
    {
    }

    // Only writes to the list and does not call the base class, so the tests see the decisions and
    // not their effect on screen.
    void enableTracker(bool enable) override
    {
        calls << (enable ? QStringLiteral("show") : QStringLiteral("hide"));
    }
    void updateTrackerPosition(FNWQwtPlotCurvePointGetter::PlotCurvePoint point) override
    {
        // Keeps the index alone; the expected lists say nothing about the curve or the distance.
        calls << QStringLiteral("at %1").arg(point.index);
    }

    QStringList calls;
};

} // namespace

class tst_FNWQwtPlotTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void switchesMouseTrackingOn();
    void followsSamplesAndReportsChangesOnce();
    void firstPositionAfterEnterIsLeftToQwt();
    void keysHaveNoEffect();

private:
    void moveTo(const QPointF &plotPos);

    PlainStyler m_styler;
    FNWPlot *m_plot = nullptr;
    // Not deleted here: it is a child of the canvas and goes with the plot.
    RecordingTracker *m_tracker = nullptr;
};

void tst_FNWQwtPlotTracker::init()
{
    m_plot = new FNWPlot(&m_styler, nullptr);
    m_plot->init();
    QVERIFY(showPixelExactPlot(m_plot));
    QVector<QPointF> samples;
    for (int i = 0; i < 400; ++i)
        samples << QPointF(i, 100);
    m_plot->addCurve(makeCurve("A", samples), false);
    // Has to be switched off before the tracker is made; otherwise switchesMouseTrackingOn() could
    // pass without the constructor doing anything.
    m_plot->canvas()->setAttribute(Qt::WA_MouseTracking, false);
    m_tracker = new RecordingTracker(m_plot);
}

void tst_FNWQwtPlotTracker::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

void tst_FNWQwtPlotTracker::moveTo(const QPointF &plotPos)
{
    KessaMouse::move(m_plot->canvas(), pixelOf(*m_plot, plotPos));
}

void tst_FNWQwtPlotTracker::switchesMouseTrackingOn()
{
    QVERIFY(m_plot->canvas()->testAttribute(Qt::WA_MouseTracking));
    QCOMPARE(m_tracker->parent(), static_cast<QObject *>(m_plot->canvas()));
}

void tst_FNWQwtPlotTracker::followsSamplesAndReportsChangesOnce()
{
    KessaMouse::enter(m_plot->canvas(), pixelOf(*m_plot, QPointF(10, 250)));
    moveTo(QPointF(20, 250));   // nothing near
    moveTo(QPointF(30, 110));   // near sample 30
    moveTo(QPointF(31, 95));    // still near one
    moveTo(QPointF(32, 250));   // away
    moveTo(QPointF(33, 260));   // still away
    moveTo(QPointF(40, 100));   // near again

    // "show" and "hide" appear only when nearness changes: the move to 31 adds just its position,
    // and the second move away, to 33, adds nothing.
    QCOMPARE(m_tracker->calls, QStringList({"show", "at 30", "at 31", "hide", "show", "at 40"}));
}

void tst_FNWQwtPlotTracker::firstPositionAfterEnterIsLeftToQwt()
{
    // The entering position begins Qwt's tracking; moves are ours from then on.
    KessaMouse::enter(m_plot->canvas(), pixelOf(*m_plot, QPointF(30, 100)));
    QVERIFY(m_tracker->calls.isEmpty());
    moveTo(QPointF(31, 100));
    QCOMPARE(m_tracker->calls, QStringList({"show", "at 31"}));

    KessaMouse::leave(m_plot->canvas());
    KessaMouse::move(m_plot->canvas(), pixelOf(*m_plot, QPointF(35, 100)));  // begins again
    // Unchanged although (35, 100) lies on the curve: leaving adds no "hide", and the next move
    // only begins the tracking again.
    QCOMPARE(m_tracker->calls, QStringList({"show", "at 31"}));
}

void tst_FNWQwtPlotTracker::keysHaveNoEffect()
{
    // Enters 150 away from the curve, so no call can come from the mouse.
    KessaMouse::enter(m_plot->canvas(), pixelOf(*m_plot, QPointF(10, 250)));
    for (int key : {int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Up), int(Qt::Key_Return)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_plot->canvas(), &press);
    }
    QVERIFY(m_tracker->calls.isEmpty());
}

KESSA_TEST_MAIN(tst_FNWQwtPlotTracker)
#include "tst_fnwqwtplottracker.moc"
