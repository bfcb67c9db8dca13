/*
 * Checks two event filters that decide through the widget's context menu policy whether a right
 * click may open a menu. A right press sets the policy, a move while that button is down turns the
 * click into a drag and prevents the menu, and the release ends the drag. The linear filter also
 * prevents the menu when the press hits a sample. Most tests hand events straight to eventFilter()
 * and expect false, so that the plot still gets them; the others send clicks through the installed
 * filter.
 */
#include "kessatest.h"

#include "kessaplotfixture.h"

#include "kessaclassicplotstyler.h"
#include "kessaplotcontextmenueventfilter.h"
#include "kessapolarplotcontextmenueventfilter.h"

// Both context-menu filters. The linear one runs on a plain kit plot so that nothing
// else (tracker, pickers) touches the policy.
class tst_KessaPlotContextMenuEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightClick_data();
    void rightClick();
    void dragPrevents();
    void otherButtonsAndMoves();
    void otherObjectsIgnored();
    void clickOnTheCanvas_data();
    void clickOnTheCanvas();
    void polarFilter();

private:
    QMouseEvent mouse(QEvent::Type type, Qt::MouseButton button, QPoint pos) const;
    // The position as the plot receives it from its canvas.
    QPoint onPlot(QPointF plotPos) const;

    KessaClassicPlotStyler m_styler;
    FNWPlot *m_plot = nullptr;
    // Has no parent, so the fixture deletes it.
    KessaPlotContextMenuEventFilter *m_filter = nullptr;
};

void tst_KessaPlotContextMenuEventFilter::init()
{
    m_plot = new FNWPlot(&m_styler, nullptr);
    m_plot->init();
    m_plot->resize(600, 400);
    m_plot->addCurve(kessaBarCurve({10, 20, 30, 40, 50, 40, 30, 20, 10, 0}), true);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
    m_plot->replot();
    m_filter = new KessaPlotContextMenuEventFilter(m_plot);
    QVERIFY(!m_filter->parent());
    m_plot->installEventFilter(m_filter);
    // A right press sets one of the two other policies, so finding this one after an event proves
    // that the filter left the policy alone.
    m_plot->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::cleanup()
{
    // Qt takes a destroyed object off the plot's filter list by itself, so the filter can go
    // first.
    delete m_filter;
    delete m_plot;
}

QMouseEvent tst_KessaPlotContextMenuEventFilter::mouse(QEvent::Type type, Qt::MouseButton button,
                                                       QPoint pos) const
{
    // The second button argument is the state after the event: on a release the button is no
    // longer down, and a move made with NoButton reports nothing held.
    return QMouseEvent(type, pos, m_plot->mapToGlobal(pos), button,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                       Qt::NoModifier);
}

QPoint tst_KessaPlotContextMenuEventFilter::onPlot(QPointF plotPos) const
{
    // The canvas lies to the right of the left axis, so its pixels have to be shifted by its place
    // in the plot.
    return m_plot->canvas()->mapTo(m_plot, kessaCanvasPixel(*m_plot, plotPos));
}

void tst_KessaPlotContextMenuEventFilter::rightClick_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("policy");
    // Sample 4 has the value 50. The second position has the same x but lies at 5, far below the
    // sample.
    QTest::newRow("on a sample") << QPointF(4.0, 50.0) << int(Qt::PreventContextMenu);
    QTest::newRow("empty part") << QPointF(4.0, 5.0) << int(Qt::CustomContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::rightClick()
{
    QFETCH(QPointF, pos);
    QFETCH(int, policy);

    QMouseEvent press = mouse(QEvent::MouseButtonPress, Qt::RightButton, onPlot(pos));
    QVERIFY(!m_filter->eventFilter(m_plot, &press));
    QCOMPARE(int(m_plot->contextMenuPolicy()), policy);
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, Qt::RightButton, onPlot(pos));
    QVERIFY(!m_filter->eventFilter(m_plot, &release));
    // The release must not change the policy, which is still needed when the menu is asked for.
    QCOMPARE(int(m_plot->contextMenuPolicy()), policy);
}

void tst_KessaPlotContextMenuEventFilter::dragPrevents()
{
    QMouseEvent press = mouse(QEvent::MouseButtonPress, Qt::RightButton, onPlot({4.0, 5.0}));
    m_filter->eventFilter(m_plot, &press);
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::CustomContextMenu);
    // The event names no held button, so the filter has to remember the right press to know that
    // this is a drag.
    QMouseEvent move = mouse(QEvent::MouseMove, Qt::NoButton, onPlot({5.0, 5.0}));
    QVERIFY(!m_filter->eventFilter(m_plot, &move));
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::PreventContextMenu);

    // After the release a move changes nothing.
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, Qt::RightButton, onPlot({5.0, 5.0}));
    m_filter->eventFilter(m_plot, &release);
    // Set by hand, because the drag left the policy at prevent and a wrong change by the next move
    // would not show.
    m_plot->setContextMenuPolicy(Qt::CustomContextMenu);
    m_filter->eventFilter(m_plot, &move);
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::CustomContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::otherButtonsAndMoves()
{
    // Pressed right on a sample, where the right button would change the policy. The left one must
    // not.
    QMouseEvent press = mouse(QEvent::MouseButtonPress, Qt::LeftButton, onPlot({4.0, 50.0}));
    QMouseEvent move = mouse(QEvent::MouseMove, Qt::NoButton, onPlot({5.0, 40.0}));
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, Qt::LeftButton, onPlot({5.0, 40.0}));
    QVERIFY(!m_filter->eventFilter(m_plot, &press));
    QVERIFY(!m_filter->eventFilter(m_plot, &move));
    QVERIFY(!m_filter->eventFilter(m_plot, &release));
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::DefaultContextMenu);

    // A left press while the right button is held does not end the drag.
    QMouseEvent right = mouse(QEvent::MouseButtonPress, Qt::RightButton, onPlot({4.0, 5.0}));
    m_filter->eventFilter(m_plot, &right);
    // Only the release of the right button ends the drag, so the move after this left release
    // still prevents the menu.
    m_filter->eventFilter(m_plot, &release);
    m_filter->eventFilter(m_plot, &move);
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::PreventContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::otherObjectsIgnored()
{
    QWidget other;
    QMouseEvent press = mouse(QEvent::MouseButtonPress, Qt::RightButton, onPlot({4.0, 5.0}));
    QVERIFY(!m_filter->eventFilter(&other, &press));
    // Neither a foreign widget nor a null one may change the policy of the plot the filter was
    // made for.
    QVERIFY(!m_filter->eventFilter(nullptr, &press));
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(other.contextMenuPolicy(), Qt::DefaultContextMenu);

    // Installed, it lets the events through to the plot.
    QTest::mouseClick(m_plot, Qt::RightButton, Qt::NoModifier, onPlot({4.0, 5.0}));
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::CustomContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::clickOnTheCanvas_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("policy");
    QTest::newRow("on a sample") << QPointF(2.0, 30.0) << int(Qt::PreventContextMenu);
    // Close to the left edge of the canvas, where mixing up canvas and plot positions would show:
    // the shift by the axis, checked to be over 10 pixels, would move the click away from sample
    // 0.
    QTest::newRow("on a sample near the left axis") << QPointF(0.2, 10.0)
                                                     << int(Qt::PreventContextMenu);
    QTest::newRow("below the samples") << QPointF(2.0, 5.0) << int(Qt::CustomContextMenu);
}

void tst_KessaPlotContextMenuEventFilter::clickOnTheCanvas()
{
    QFETCH(QPointF, pos);
    QFETCH(int, policy);

    // A real click lands on the canvas and travels on to the plot.
    QVERIFY(m_plot->canvas()->pos().x() > 10);
    const QPoint pixel = kessaCanvasPixel(*m_plot, pos);
    // Checked between press and release, because the policy has to be right as soon as the button
    // goes down.
    QTest::mousePress(m_plot->canvas(), Qt::RightButton, Qt::NoModifier, pixel);
    QCOMPARE(int(m_plot->contextMenuPolicy()), policy);
    QTest::mouseRelease(m_plot->canvas(), Qt::RightButton, Qt::NoModifier, pixel);
}

void tst_KessaPlotContextMenuEventFilter::polarFilter()
{
    QWidget plot;
    plot.setContextMenuPolicy(Qt::DefaultContextMenu);
    // Unlike the linear filter this one becomes a child of the plot and is deleted with it. A bare
    // widget is enough, since the filter is not asked about samples here.
    KessaPolarPlotContextMenuEventFilter *filter = new KessaPolarPlotContextMenuEventFilter(&plot);
    QCOMPARE(filter->parent(), &plot);

    const QPoint pos(20, 20);
    QMouseEvent left(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, pos + QPoint(5, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QVERIFY(!filter->eventFilter(&plot, &left));
    QVERIFY(!filter->eventFilter(&plot, &move));
    QCOMPARE(plot.contextMenuPolicy(), Qt::DefaultContextMenu);

    // A right press alone allows the menu; the move by 5 pixels that follows prevents it.
    QMouseEvent right(QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QVERIFY(!filter->eventFilter(&plot, &right));
    QCOMPARE(plot.contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!filter->eventFilter(&plot, &move));
    QCOMPARE(plot.contextMenuPolicy(), Qt::PreventContextMenu);

    QMouseEvent release(QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    filter->eventFilter(&plot, &release);
    // As for the linear filter, the policy is set back by hand so that the move after the release
    // would show a change.
    plot.setContextMenuPolicy(Qt::CustomContextMenu);
    filter->eventFilter(&plot, &move);
    QCOMPARE(plot.contextMenuPolicy(), Qt::CustomContextMenu);

    QWidget other;
    // The press that worked on the plot changes nothing when it comes from another widget or from
    // none.
    QVERIFY(!filter->eventFilter(&other, &right));
    QVERIFY(!filter->eventFilter(nullptr, &right));
    QCOMPARE(other.contextMenuPolicy(), Qt::DefaultContextMenu);
}

KESSA_TEST_MAIN(tst_KessaPlotContextMenuEventFilter)
#include "tst_kessaplotcontextmenueventfilter.moc"
