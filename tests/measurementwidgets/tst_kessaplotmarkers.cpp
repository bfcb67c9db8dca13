/*
 * Checks the point pickers and the mouse tracker that put markers on a cartesian plot. The tests
 * drive them by direct calls or by simulated clicks and hovers, then read back the markers
 * attached to the plot. init() gives every test a fresh, shown plot with one bar curve of ten
 * samples, where sample i is expected at x = i. Pickers and trackers live inside a test function
 * and hold on to that plot, so they have to be gone before cleanup() deletes it.
 */
#include "kessatest.h"

#include "kessaplotfixture.h"

#include "kessaclassicplotstyler.h"

#include <qwt_symbol.h>
#include <qwt_text.h>

typedef FNWQwtPlotCurvePointGetter::PlotCurvePoint Point;

namespace {

// Counts replots, to tell a hidden marker's disable from a real one.
class CountingPlot : public FNWPlot
{
public:
    explicit CountingPlot(FNWPlotStyler *styler)
        : FNWPlot(styler, nullptr)
    {
    }
    // The override is virtual, so a replot that a picker or tracker asks for through a base class
    // pointer is counted along with the test's own calls.
    void replot() override
    {
        ++replots;
        FNWPlot::replot();
    }
    // Runs on from construction and is not reset; init() already raises it, so a test has to
    // compare with a value it read beforehand.
    int replots = 0;
};

// valid is set even with a null curve, which lets the tracker tests pass a bare position with no
// sample behind it.
Point point(double x, double y, QwtPlotCurve *curve = nullptr, unsigned int index = 0)
{
    Point p;
    p.point = QPointF(x, y);
    p.curve = curve;
    p.index = index;
    p.valid = true;
    return p;
}

} // namespace

class tst_KessaPlotMarkers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickerMarkerLook();
    void clickSelectsAndAnnounces();
    void enableMarkerOnlyOnChange();
    void pickerDecimalPlaces();
    void deletedPickerLeavesNoMarker();

    void trackerLabel_data();
    void trackerLabel();
    void trackerShowAndHide();
    void trackerFollowsMouse();

private:
    // Plots get the address of this member, so it has to outlive them; it does, because cleanup()
    // deletes each plot while the test object is still there.
    KessaClassicPlotStyler m_styler;
    CountingPlot *m_plot = nullptr;
    // Not deleted in cleanup(): a Qwt plot by default deletes the items attached to it.
    FNWQwtPlotHistogram *m_curve = nullptr;
};

void tst_KessaPlotMarkers::init()
{
    m_plot = new CountingPlot(&m_styler);
    m_plot->init();
    m_plot->resize(600, 400);
    // The heights rise to 50 at index 4 and fall again, so 40 stands at both index 3 and index 5.
    // A height alone does not identify a sample; index or x has to be checked as well.
    m_curve = kessaBarCurve({10, 20, 30, 40, 50, 40, 30, 20, 10, 0});
    m_plot->addCurve(m_curve, true);
    m_plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_plot));
    // Brings the axis scales up to date with the curve, so that plot positions map to the right
    // pixels for simulated mouse events.
    m_plot->replot();
}

void tst_KessaPlotMarkers::cleanup()
{
    delete m_plot;
}

void tst_KessaPlotMarkers::pickerMarkerLook()
{
    KessaPlotPointPicker picker(QStringLiteral("LEFT"), QColor(Qt::red), m_plot,
                                QwtEventPattern::MouseSelect1);
    // The slot is called directly with a made-up point, so this test does not depend on mouse
    // handling.
    picker.onSelectedPlotPoint(point(3, 40, m_curve, 3));
    FNWQwtPlotMarker *marker = kessaValueMarker(*m_plot, QStringLiteral("LEFT"));
    QVERIFY(marker);
    QCOMPARE(marker->lineStyle(), QwtPlotMarker::Cross);
    QCOMPARE(marker->linePen().style(), Qt::DashLine);
    QCOMPARE(marker->linePen().color(), QColor(Qt::red));
    // Compared with a default pen instead of a number, so the check follows whatever width Qt uses
    // by default.
    QCOMPARE(marker->linePen().widthF(), QPen().widthF());
    QVERIFY(marker->symbol());
    QCOMPARE(marker->symbol()->style(), QwtSymbol::Rect);
    QCOMPARE(marker->symbol()->size(), QSize(4, 4));
    QCOMPARE(marker->value(), QPointF(3, 40));
    // Qwt paints items in ascending z order, so a high value keeps the marker on top of curves and
    // grid.
    QCOMPARE(marker->z(), 1000.0);
    QCOMPARE(marker->label().text(), QStringLiteral("LEFT"));
}

void tst_KessaPlotMarkers::clickSelectsAndAnnounces()
{
    KessaPlotPointPicker picker(QStringLiteral("RIGHT"), QColor(Qt::blue), m_plot,
                                QwtEventPattern::MouseSelect2);
    QList<Point> announced;
    QList<KessaPlotPointPicker *> senders;
    connect(&picker, &KessaPlotPointPicker::changed,
            [&](KessaPlotPointPicker *p, Point &pt) {
                // The signal passes the point by reference; append() stores a copy, so later picks
                // do not alter what was recorded.
                senders.append(p);
                announced.append(pt);
            });

    // Sample 4 has the value 50, so the click lands right on it.
    kessaClick(*m_plot, Qt::RightButton, QPointF(4.0, 50.0));
    QCOMPARE(announced.size(), 1);
    QCOMPARE(senders.first(), &picker);
    QCOMPARE(announced.first().index, 4u);
    QCOMPARE(announced.first().curve, static_cast<QwtPlotCurve *>(m_curve));
    QCOMPARE(picker.getCurrentPoint().index, 4u);
    QVERIFY(kessaValueMarker(*m_plot, QStringLiteral("RIGHT")));

    // The other button selects nothing with this picker.
    kessaClick(*m_plot, Qt::LeftButton, QPointF(6.0, 30.0));
    QCOMPARE(announced.size(), 1);

    // Stepping moves the marker too.
    picker.pickNextPlotPoint();
    // Stepping on from index 4 reaches index 5, whose value is 40, and is announced like a click.
    QCOMPARE(announced.size(), 2);
    QCOMPARE(kessaValueMarker(*m_plot, QStringLiteral("RIGHT"))->value(), QPointF(5, 40));
}

void tst_KessaPlotMarkers::enableMarkerOnlyOnChange()
{
    KessaPlotPointPicker picker(QStringLiteral("LEFT"), QColor(Qt::red), m_plot,
                                QwtEventPattern::MouseSelect1);
    // Read after the picker is built, so a replot during construction would not count against the
    // disable below.
    const int before = m_plot->replots;
    picker.enableMarker(false);
    QCOMPARE(m_plot->replots, before);

    picker.enableMarker(true);
    // Enabling twice must not attach a second marker.
    picker.enableMarker(true);
    QCOMPARE(kessaAttachedMarkers(*m_plot).size(), 1);

    picker.enableMarker(false);
    // Asks for some increase instead of an exact count, since both enabling and disabling may
    // replot.
    QVERIFY(m_plot->replots > before);
    QCOMPARE(kessaAttachedMarkers(*m_plot).size(), 0);
    // The current point stays while hidden.
    picker.onSelectedPlotPoint(point(2, 30, m_curve, 2));
    picker.enableMarker(false);
    QCOMPARE(picker.getCurrentPoint().index, 2u);
    QVERIFY(picker.getCurrentPoint().valid);
}

void tst_KessaPlotMarkers::pickerDecimalPlaces()
{
    KessaPlotPointPicker picker(QStringLiteral("LEFT"), QColor(Qt::red), m_plot,
                                QwtEventPattern::MouseSelect1);
    // Both are set before a point is selected, and to different numbers, so a lost setting or a
    // swap of x and y shows.
    picker.setDecimalPlacesForXMarker(3);
    picker.setDecimalPlacesForYMarker(1);
    picker.onSelectedPlotPoint(point(1, 20, m_curve, 1));
    FNWQwtPlotMarker *marker = kessaValueMarker(*m_plot, QStringLiteral("LEFT"));
    QVERIFY(marker);
    QCOMPARE(marker->decimalPlacesForX(), 3);
    QCOMPARE(marker->decimalPlacesForY(), 1);
}

void tst_KessaPlotMarkers::deletedPickerLeavesNoMarker()
{
    // On the heap, unlike in the other tests, so that it can be deleted while the plot lives on.
    KessaPlotPointPicker *picker = new KessaPlotPointPicker(
        QStringLiteral("LEFT"), QColor(Qt::red), m_plot, QwtEventPattern::MouseSelect1);
    picker->onSelectedPlotPoint(point(1, 20, m_curve, 1));
    QCOMPARE(kessaAttachedMarkers(*m_plot).size(), 1);
    delete picker;
    QCOMPARE(kessaAttachedMarkers(*m_plot).size(), 0);
    // Goes through the plot's items once more; a deleted marker still in the list would be touched
    // here.
    m_plot->replot();
}

void tst_KessaPlotMarkers::trackerLabel_data()
{
    QTest::addColumn<int>("xPlaces");
    QTest::addColumn<int>("yPlaces");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QString>("label");
    QTest::newRow("defaults") << 0 << 2 << QPointF(3, 0.5) << "3 : 0.50";
    // With no decimal places x is cut, not rounded: 12.9 gives 12.
    QTest::newRow("x truncated") << 0 << 2 << QPointF(12.9, -1.0) << "12 : -1.00";
    // Cutting goes towards zero, and the result carries no minus sign: -0.7 gives "0", not "-0" or
    // "-1".
    QTest::newRow("small negative x") << 0 << 2 << QPointF(-0.7, 2.0) << "0 : 2.00";
    // With one place or more x is rounded as usual: 12.96 gives 13.0. y is rounded even without
    // places, so 7.2 gives 7.
    QTest::newRow("x one place") << 1 << 0 << QPointF(12.96, 7.2) << "13.0 : 7";
    QTest::newRow("x two places") << 2 << 3 << QPointF(3, 0.5) << "3.00 : 0.500";
}

void tst_KessaPlotMarkers::trackerLabel()
{
    QFETCH(int, xPlaces);
    QFETCH(int, yPlaces);
    QFETCH(QPointF, pos);
    QFETCH(QString, label);

    KessaPlotTracker tracker(QColor(Qt::black), m_plot);
    tracker.setDecimalPlacesForXMarker(xPlaces);
    tracker.setDecimalPlacesForYMarker(yPlaces);
    tracker.enableTracker(true);
    tracker.updateTrackerPosition(point(pos.x(), pos.y()));
    const QwtPlotMarker *marker = kessaTrackerMarker(*m_plot);
    QVERIFY(marker);
    QCOMPARE(marker->label().text(), label);
    // Only the text is shortened; the marker itself stays at the exact position, 12.9 in the
    // truncated row.
    QCOMPARE(marker->value(), pos);
}

void tst_KessaPlotMarkers::trackerShowAndHide()
{
    KessaPlotTracker tracker(QColor(Qt::black), m_plot);
    // Building a tracker alone must not show anything.
    QVERIFY(!kessaTrackerMarker(*m_plot));

    tracker.enableTracker(true);
    const QwtPlotMarker *marker = kessaTrackerMarker(*m_plot);
    QVERIFY(marker);
    QCOMPARE(marker->lineStyle(), QwtPlotMarker::Cross);
    QCOMPARE(marker->linePen().style(), Qt::DashLine);
    QCOMPARE(marker->linePen().color(), QColor(Qt::black));
    QCOMPARE(marker->labelAlignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!marker->symbol());
    // The policy goes along with the tracker: context menus are held back while it is on and
    // handed to the custom handler once it is off.
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::PreventContextMenu);

    // Hidden over the canvas' kept image: nothing is drawn again.
    const int before = m_plot->replots;
    tracker.enableTracker(false);
    QVERIFY(!kessaTrackerMarker(*m_plot));
    QCOMPARE(m_plot->replots, before);
    QCOMPARE(m_plot->contextMenuPolicy(), Qt::CustomContextMenu);
}

void tst_KessaPlotMarkers::trackerFollowsMouse()
{
    KessaPlotTracker tracker(QColor(Qt::black), m_plot);
    // enableTracker() is not called here; the hover itself has to bring up the marker.
    kessaHover(*m_plot, QPointF(4.0, 50.0));
    const QwtPlotMarker *marker = kessaTrackerMarker(*m_plot);
    QVERIFY(marker);
    QCOMPARE(marker->value(), QPointF(4, 50));
    QCOMPARE(marker->label().text(), QStringLiteral("4 : 50.00"));

    // Past the last sample nothing is near: hidden again.
    kessaHover(*m_plot, QPointF(9.5, 25.0));
    // The last sample is at x = 9, so 9.5 lies beyond the curve.
    QVERIFY(!kessaTrackerMarker(*m_plot));
}

// The moc include that follows is needed because the class with Q_OBJECT is declared in a source
// file, not in a header.
KESSA_TEST_MAIN(tst_KessaPlotMarkers)
#include "tst_kessaplotmarkers.moc"
