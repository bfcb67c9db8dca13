/*
 * Drives a point picker on a real plot with synthetic mouse and key events and checks which curve
 * points it announces. init() builds a fresh plot for each test, makePicker() puts a picker on its
 * canvas and appends every announced point to m_selected, and the tests compare that list after
 * clicks, drags, keys and direct stepping calls. makePicker() has to come before clickAt(), since
 * nothing fills the list without it.
 */
#include "fnwqwtplotpointpicker.h"

#include "kessatest.h"
#include "mouseinput.h"
#include "plotkittesthelpers.h"

#include <QKeyEvent>

using PlotCurvePoint = FNWQwtPlotCurvePointGetter::PlotCurvePoint;

namespace {

// Sample i lies at x = i, so the x of a click is also the index the tests expect, such as index
// 120 for a click at x = 120.
QVector<QPointF> flatSamples(int count, double y)
{
    QVector<QPointF> samples;
    for (int i = 0; i < count; ++i)
        samples << QPointF(i, y);
    return samples;
}

} // namespace

// Pixel-exact plot (x 0..400, y 0..300): two curves of 400 samples at
// y = 100 (A) and y = 200 (B).
class tst_FNWQwtPlotPointPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void stillClickSelectsOnce();
    void dragSelectsNothing();
    void clickOnNothingKeepsCurrentPoint();
    void onlyThePatternsButtonSelects_data();
    void onlyThePatternsButtonSelects();
    void steppingBeforeFirstSelectionEmitsNothing();
    void steppingAlongAndAcrossCurves();
    void keysHaveNoEffect_data();
    void keysHaveNoEffect();

private:
    FNWQwtPlotPointPicker *makePicker(QwtEventPattern::MousePatternCode pattern);
    void clickAt(const QPointF &plotPos, Qt::MouseButton button = Qt::LeftButton);

    // The plot keeps working with this object's address, so cleanup() deletes the plot while the
    // styler still exists.
    PlainStyler m_styler;
    FNWPlot *m_plot = nullptr;
    // Compared by address to tell which curve was hit; valid only between init() and cleanup().
    QwtPlotCurve *m_a = nullptr;
    QwtPlotCurve *m_b = nullptr;
    QList<PlotCurvePoint> m_selected;
};

void tst_FNWQwtPlotPointPicker::init()
{
    m_plot = new FNWPlot(&m_styler, nullptr);
    m_plot->init();
    // A failure here returns from init(), and Qt Test then skips the test function instead of
    // running it on a plot of the wrong size.
    QVERIFY(showPixelExactPlot(m_plot));
    m_a = makeCurve("A", flatSamples(400, 100));
    m_b = makeCurve("B", flatSamples(400, 200));
    m_plot->addCurve(m_a, false);
    m_plot->addCurve(m_b, false);
    // One test object serves all functions and data rows, so points from the previous run would
    // otherwise be counted again.
    m_selected.clear();
}

void tst_FNWQwtPlotPointPicker::cleanup()
{
    delete m_plot;  // the canvas deletes the pickers
    m_plot = nullptr;
}

FNWQwtPlotPointPicker *tst_FNWQwtPlotPointPicker::makePicker(QwtEventPattern::MousePatternCode pattern)
{
    auto *picker = new FNWQwtPlotPointPicker(QStringLiteral("LEFT"), m_plot, pattern);
    // The point type is not a registered meta type; connections are direct.
    connect(picker, &FNWQwtPlotPointPicker::selectedPlotPoint, this,
            [this](FNWQwtPlotCurvePointGetter::PlotCurvePoint point) { m_selected << point; });
    // The pointer enters near a corner, about 99 units from the nearer curve, so that entering
    // comes before any click and far from every sample.
    KessaMouse::enter(m_plot->canvas(), QPoint(1, 1));
    return picker;
}

void tst_FNWQwtPlotPointPicker::clickAt(const QPointF &plotPos, Qt::MouseButton button)
{
    KessaMouse::click(m_plot->canvas(), pixelOf(*m_plot, plotPos), button);
}

void tst_FNWQwtPlotPointPicker::stillClickSelectsOnce()
{
    FNWQwtPlotPointPicker *picker = makePicker(QwtEventPattern::MouseSelect1);
    // The picker is given the plot but becomes a child of the canvas; cleanup() relies on this to
    // get rid of it.
    QCOMPARE(picker->parent(), static_cast<QObject *>(m_plot->canvas()));

    // 5 below curve B at 200 and 95 above curve A at 100, so B must win, with distance 5.
    clickAt(QPointF(120, 195));

    QCOMPARE(m_selected.size(), 1);
    QCOMPARE(m_selected.first().curve, m_b);
    QCOMPARE(m_selected.first().index, 120u);
    QCOMPARE(m_selected.first().point, QPointF(120, 200));
    QCOMPARE(m_selected.first().distance, 5.0);
    QVERIFY(m_selected.first().valid);
}

void tst_FNWQwtPlotPointPicker::dragSelectsNothing()
{
    makePicker(QwtEventPattern::MouseSelect1);
    const QPoint start = pixelOf(*m_plot, QPointF(120, 195));
    // Starts where a still click does select, so only the 8 pixels of movement can explain the
    // empty list.
    KessaMouse::drag(m_plot->canvas(), start, start + QPoint(8, 0));
    QVERIFY(m_selected.isEmpty());
}

void tst_FNWQwtPlotPointPicker::clickOnNothingKeepsCurrentPoint()
{
    FNWQwtPlotPointPicker *picker = makePicker(QwtEventPattern::MouseSelect1);
    clickAt(QPointF(50, 105));
    QCOMPARE(m_selected.size(), 1);

    clickAt(QPointF(60, 150));  // 50 from both curves: beyond the 30 tolerance
    QCOMPARE(m_selected.size(), 1);

    picker->pickNextPlotPoint();  // steps from the kept point
    QCOMPARE(m_selected.size(), 2);
    QCOMPARE(m_selected.last().curve, m_a);
    // 51 shows that index 50 on A was kept; had the miss at x = 60 replaced it, the step could not
    // land here.
    QCOMPARE(m_selected.last().index, 51u);
}

void tst_FNWQwtPlotPointPicker::onlyThePatternsButtonSelects_data()
{
    // The enums travel as int, which needs no meta type registration, and the test casts them
    // back.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("selects");

    QTest::newRow("first pattern, left button") << int(QwtEventPattern::MouseSelect1) << int(Qt::LeftButton) << true;
    QTest::newRow("first pattern, right button") << int(QwtEventPattern::MouseSelect1) << int(Qt::RightButton) << false;
    QTest::newRow("second pattern, right button") << int(QwtEventPattern::MouseSelect2) << int(Qt::RightButton) << true;
    QTest::newRow("second pattern, left button") << int(QwtEventPattern::MouseSelect2) << int(Qt::LeftButton) << false;
}

void tst_FNWQwtPlotPointPicker::onlyThePatternsButtonSelects()
{
    QFETCH(int, pattern);
    QFETCH(int, button);
    QFETCH(bool, selects);

    makePicker(QwtEventPattern::MousePatternCode(pattern));
    // Only 1 away from curve A, so a missing selection can come from the button alone and not from
    // the distance.
    clickAt(QPointF(30, 101), Qt::MouseButton(button));
    QCOMPARE(m_selected.size(), selects ? 1 : 0);
}

void tst_FNWQwtPlotPointPicker::steppingBeforeFirstSelectionEmitsNothing()
{
    FNWQwtPlotPointPicker *picker = makePicker(QwtEventPattern::MouseSelect1);
    // All four directions are tried, as each needs a current point to start from and there is none
    // yet.
    picker->pickNextPlotPoint();
    picker->pickPrevPlotPoint();
    picker->pickNextCurve();
    picker->pickPrevCurve();
    QVERIFY(m_selected.isEmpty());

    // An invalid point handed in directly changes nothing either.
    picker->updateCurrentPoint(PlotCurvePoint());
    QVERIFY(m_selected.isEmpty());
}

void tst_FNWQwtPlotPointPicker::steppingAlongAndAcrossCurves()
{
    FNWQwtPlotPointPicker *picker = makePicker(QwtEventPattern::MouseSelect1);
    // Next to the last sample, 399, so that a single step reaches the end of the curve.
    clickAt(QPointF(398, 99));
    QCOMPARE(m_selected.size(), 1);
    QCOMPARE(m_selected.last().index, 398u);

    picker->pickNextPlotPoint();
    QCOMPARE(m_selected.last().index, 399u);
    // The click was 1 away from its sample; a step lands on the sample itself, so no distance is
    // carried over.
    QCOMPARE(m_selected.last().distance, 0.0);

    // On the last sample the same point is announced again.
    picker->pickNextPlotPoint();
    QCOMPARE(m_selected.size(), 3);
    QCOMPARE(m_selected.last().index, 399u);
    QCOMPARE(m_selected.last().curve, m_a);

    picker->pickNextCurve();
    QCOMPARE(m_selected.last().curve, m_b);
    // Changing curves keeps the index: sample 399 of A at y = 100 leads to sample 399 of B at y =
    // 200.
    QCOMPARE(m_selected.last().point, QPointF(399, 200));

    // On the last curve: the same index on the same curve, distance 0.
    picker->pickNextCurve();
    // The click, two steps along the curve and two across: each call announces a point, even when
    // it cannot move on.
    QCOMPARE(m_selected.size(), 5);
    QCOMPARE(m_selected.last().curve, m_b);
    QCOMPARE(m_selected.last().index, 399u);
    QCOMPARE(m_selected.last().distance, 0.0);

    picker->pickPrevCurve();
    QCOMPARE(m_selected.last().curve, m_a);
    picker->pickPrevPlotPoint();
    // One step back from 399 gives 398, so the repeated step at the end did not push the index
    // past the last sample.
    QCOMPARE(m_selected.last().index, 398u);
}

void tst_FNWQwtPlotPointPicker::keysHaveNoEffect_data()
{
    // A plain QwtPicker moves its cursor with the arrow keys and treats Escape as its abort key,
    // so each row is a key the base class would act on.
    QTest::addColumn<int>("key");
    QTest::newRow("right arrow") << int(Qt::Key_Right);
    QTest::newRow("up arrow") << int(Qt::Key_Up);
    QTest::newRow("return (Qwt's first select key)") << int(Qt::Key_Return);
    QTest::newRow("space (Qwt's second select key)") << int(Qt::Key_Space);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void tst_FNWQwtPlotPointPicker::keysHaveNoEffect()
{
    QFETCH(int, key);
    FNWQwtPlotPointPicker *picker = makePicker(QwtEventPattern::MouseSelect1);
    clickAt(QPointF(50, 100));
    QCOMPARE(m_selected.size(), 1);

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // sendEvent() delivers at once, so the list can be checked right after it without running an
    // event loop.
    QApplication::sendEvent(m_plot->canvas(), &press);
    QApplication::sendEvent(m_plot->canvas(), &release);
    QCOMPARE(m_selected.size(), 1);
    // A select key that got through could have left a selection begun without announcing a point;
    // this catches that case.
    QVERIFY(!picker->isActive());

    picker->pickNextPlotPoint();  // the current point is still the clicked one
    QCOMPARE(m_selected.last().index, 51u);
}

KESSA_TEST_MAIN(tst_FNWQwtPlotPointPicker)
#include "tst_fnwqwtplotpointpicker.moc"
