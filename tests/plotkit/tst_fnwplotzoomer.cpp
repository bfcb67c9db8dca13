/*
 * Drives the plot's zoomers with simulated mouse and key input and checks what follows in the zoom
 * stack, in the rubber band's geometry and in the pixels on screen. Every test starts on a new 640
 * x 480 plot whose axes both run from 0 to 100, with that range as the sole zoom level. Most drags
 * start at canvas pixel (100, 100), so expected rectangles can be read straight from the end
 * point. The band is checked both through a recording paint device, which yields rectangles and
 * lines, and through grabbed images. Further tests cover who owns the drawing object and how the
 * margin reaches it.
 */
#include "fnwplot.h"
#include "fnwplotzoomeradvanced.h"
#include "fnwqwtpickerdraw.h"
#include "fnwqwtpickerdrawadvanced.h"

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"
#include "plotkittesthelpers.h"
#include "recordingpaintdevice.h"

#include <qwt_scale_map.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

Q_DECLARE_METATYPE(QList<QLine>)

namespace {

// Opens the protected parts of the zoomer that the tests look at.
class OpenZoomer : public FNWPlotZoomerAdvanced
{
public:
    using FNWPlotZoomerAdvanced::FNWPlotZoomerAdvanced;
    using FNWPlotZoomer::accept;
    using FNWPlotZoomer::begin;
    using FNWPlotZoomer::end;
    using FNWPlotZoomer::pickerDraw;
};

// A drawing object that counts its deletions.
class CountedDraw : public FNWQwtPickerDraw
{
public:
    // The counter belongs to the caller and must outlive this object, because the destructor
    // writes to it.
    explicit CountedDraw(QwtPicker *picker, int *deleted)
        : FNWQwtPickerDraw(picker)
        , m_deleted(deleted)
    {
    }
    ~CountedDraw() override { ++*m_deleted; }

private:
    int *m_deleted;
};

// Opens the band's outline drawing.
class OutlineDraw : public FNWQwtPickerDraw
{
public:
    using FNWQwtPickerDraw::drawOutline;
};

QList<QLine> linesOf(const RecordingPaintDevice &device)
{
    // Recorded points are taken in pairs, start and end of each line: four points give two lines.
    // An unpaired last point is left out by the i + 1 bound.
    QList<QLine> lines;
    for (const RecordedPaint &item : device.items(RecordedPaint::Lines)) {
        for (int i = 0; i + 1 < item.points.size(); i += 2)
            lines << QLine(item.points.at(i).toPoint(), item.points.at(i + 1).toPoint());
    }
    return lines;
}

QList<QRect> rectsOf(const RecordingPaintDevice &device)
{
    QList<QRect> rects;
    for (const RecordedPaint &item : device.items(RecordedPaint::Rect))
        rects << item.rect.toRect();
    return rects;
}

// Horizontal position of a canvas pixel in plot units.
double plotX(const FNWPlot &plot, int x)
{
    return plot.canvasMap(QwtPlot::xBottom).invTransform(x);
}

double plotY(const FNWPlot &plot, int y)
{
    // Pixel rows count downwards while the axis grows upwards, so a smaller y gives a larger
    // value: row 0 lies near 100 on the unzoomed plot.
    return plot.canvasMap(QwtPlot::yLeft).invTransform(y);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so no zoom level or half-finished drag
// carries over from one row to the next.
class tst_FNWPlotZoomer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void zoomQuadrant_data();
    void zoomQuadrant();
    void accept_data();
    void accept();
    void dragToUpperLeftGoesBackToZoomBase();
    void dragZooms_data();
    void dragZooms();
    void stillClickDoesNotZoom();
    void mouseButtonsAndKeysDoNotZoom_data();
    void mouseButtonsAndKeysDoNotZoom();
    void rubberBand_data();
    void rubberBand();
    void pressAloneMasksAlmostNothing();
    void plainDrawingDrawsCrossOutsideZoomQuadrant_data();
    void plainDrawingDrawsCrossOutsideZoomQuadrant();
    void nullDrawingIsRefused();
    void marginReachesTheAdvancedDrawing();
    void zoomerOwnsItsDrawing();
    void screenshotShowsRubberBand();
    void bandOnScreenIsTheDrawnBand_data();
    void bandOnScreenIsTheDrawnBand();
    void outlineIsTheStrokedRectangle_data();
    void outlineIsTheStrokedRectangle();

private:
    // Handed to each plot by address; as a member of the test object it outlives them all.
    RecordingStyler m_styler;
    FNWPlot *m_plot = nullptr;
};

void tst_FNWPlotZoomer::init()
{
    m_plot = new FNWPlot(&m_styler, nullptr);
    m_plot->init();
    m_plot->setBackgroundColor(Qt::white);
    fixScales(m_plot, 0, 100, 0, 100);
    QVERIFY(kessaShowExposed(m_plot, QSize(640, 480)));
    m_plot->replot();
    // Comes last because it takes the scales then in force as the base and clears the zoom stack
    // down to it. The index checks in the tests count from this state, index 0.
    m_plot->zoomer->setZoomBase(true);
}

void tst_FNWPlotZoomer::cleanup()
{
    delete m_plot;
    m_plot = nullptr;
}

// Only a drag that goes strictly left and strictly up leaves the zoom quadrant. An equal x or an
// equal y still counts as inside, as does no movement at all.
void tst_FNWPlotZoomer::zoomQuadrant_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("quadrant");

    QTest::newRow("left and up") << QPoint(100, 100) << QPoint(40, 60) << false;
    QTest::newRow("left and down") << QPoint(100, 100) << QPoint(40, 160) << true;
    QTest::newRow("right and up") << QPoint(100, 100) << QPoint(160, 40) << true;
    QTest::newRow("same x, up") << QPoint(100, 100) << QPoint(100, 60) << true;
    QTest::newRow("left, same y") << QPoint(100, 100) << QPoint(40, 100) << true;
    QTest::newRow("same point") << QPoint(100, 100) << QPoint(100, 100) << true;
}

void tst_FNWPlotZoomer::zoomQuadrant()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(bool, quadrant);

    QCOMPARE(m_plot->zoomer->isZoomQuadrant(start, end), quadrant);
    // The drawing answers the same question for itself and uses it to decide on the cross. Both
    // answers must agree, or the band would announce something other than what the release does.
    FNWQwtPickerDraw draw(m_plot->zoomer);
    QCOMPARE(draw.isZoomQuadrant(start, end), quadrant);
}

// Extents count pixels inclusively: x = 10 and x = 11 make a selection two pixels wide, which is
// enough, and one such extent suffices. Direction doesn't matter.
void tst_FNWPlotZoomer::accept_data()
{
    QTest::addColumn<QPolygon>("points");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("one point") << QPolygon(QVector<QPoint>{QPoint(10, 10)}) << false;
    QTest::newRow("same pixel twice") << QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(10, 10)}) << false;
    QTest::newRow("two pixels wide") << QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(11, 10)}) << true;
    QTest::newRow("two pixels tall") << QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(10, 11)}) << true;
    QTest::newRow("two pixels wide to the left") << QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(9, 10)}) << true;
    // The detour over (50, 50) doesn't help, since the selection ends on the pixel where it began.
    QTest::newRow("first and last decide") << QPolygon(QVector<QPoint>{QPoint(10, 10), QPoint(50, 50), QPoint(10, 10)}) << false;
}

void tst_FNWPlotZoomer::accept()
{
    QFETCH(QPolygon, points);
    QFETCH(bool, accepted);

    OpenZoomer zoomer(m_plot->canvas(), false);
    // accept() takes its polygon by non-const reference and could alter it, so it gets a copy and
    // the fetched points stay as the reference.
    QPolygon copy = points;
    QCOMPARE(zoomer.accept(copy), accepted);
    QCOMPARE(copy, points);  // no minimum size is imposed
}

void tst_FNWPlotZoomer::dragToUpperLeftGoesBackToZoomBase()
{
    FNWPlotZoomer *zoomer = m_plot->zoomer;
    // Two levels are needed to tell the results apart: one step out would leave index 1, going
    // back to the base gives index 0.
    zoomer->zoom(QRectF(10, 10, 20, 20));
    zoomer->zoom(QRectF(12, 12, 5, 5));
    QCOMPARE(zoomer->zoomRectIndex(), 2u);

    KessaMouse::drag(m_plot->canvas(), QPoint(100, 100), QPoint(40, 60));

    QCOMPARE(zoomer->zoomRectIndex(), 0u);
    QCOMPARE(zoomer->zoomRect(), zoomer->zoomBase());
}

void tst_FNWPlotZoomer::dragZooms_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("zooms");  // "x", "y" or "xy"
    QTest::addColumn<QRect>("pixels");   // the zoomed rectangle in canvas pixels, for the zoomed ranges

    QTest::newRow("left and down: free rectangle") << 50 << QPoint(40, 160) << "xy" << QRect(QPoint(40, 100), QPoint(100, 160));
    // From (100, 100) the drag covers 200 columns but just 30 rows, less than the margin of 50, so
    // y is left unzoomed. The band is 200 pixels wide and thus ends at column 299. The zeros for y
    // are placeholders that dragZooms() doesn't compare.
    QTest::newRow("flat drag: x band") << 50 << QPoint(300, 130) << "x" << QRect(QPoint(100, 0), QPoint(299, 0));
    // With dy = 50 and a margin of 50 the drag no longer counts as flat: the comparison with the
    // margin is strict.
    QTest::newRow("dy equal to margin: free rectangle") << 50 << QPoint(300, 150) << "xy" << QRect(QPoint(100, 100), QPoint(300, 150));
    QTest::newRow("steep drag: y band") << 50 << QPoint(120, 300) << "y" << QRect(QPoint(0, 100), QPoint(0, 299));
    // Both distances are 30 and lie under the margin, yet neither direction is preferred and no
    // band results.
    QTest::newRow("diagonal under margin: free rectangle") << 50 << QPoint(130, 130) << "xy" << QRect(QPoint(100, 100), QPoint(130, 130));
    // The same drag as in the row where dy equals the margin; with 100 in place of 50 its 50 rows
    // now fall below it.
    QTest::newRow("wider margin makes a band") << 100 << QPoint(300, 150) << "x" << QRect(QPoint(100, 0), QPoint(299, 0));
}

void tst_FNWPlotZoomer::dragZooms()
{
    QFETCH(int, margin);
    QFETCH(QPoint, to);
    QFETCH(QString, zooms);
    QFETCH(QRect, pixels);

    FNWPlotZoomerAdvanced *zoomer = m_plot->zoomer;
    // Must precede the drag, because the margin decides whether the selection becomes a band.
    zoomer->setMargin(margin);
    const QRectF base = zoomer->zoomBase();
    // Expected ranges, read from the scale maps before they change.
    const double left = plotX(*m_plot, pixels.left());
    const double right = plotX(*m_plot, pixels.right());
    const double lower = plotY(*m_plot, pixels.bottom());  // y grows upwards
    const double upper = plotY(*m_plot, pixels.top());
    // One and a half pixels in plot units, as slack for the pixel edges.
    const double px = 1.5 * base.width() / m_plot->canvas()->width();
    const double py = 1.5 * base.height() / m_plot->canvas()->height();

    KessaMouse::drag(m_plot->canvas(), QPoint(100, 100), to);

    QCOMPARE(zoomer->zoomRectIndex(), 1u);
    const QRectF zoomed = zoomer->zoomRect();
    if (zooms.contains('x')) {
        QVERIFY(qAbs(zoomed.left() - left) < px);
        QVERIFY(qAbs(zoomed.right() - right) < px);
    } else {
        // The axis that wasn't selected must still show at least its whole base range.
        QVERIFY(zoomed.left() <= base.left() && zoomed.right() >= base.right());
    }
    if (zooms.contains('y')) {
        // In plot units QRectF's top() is the smaller y value, so it is compared with the lower
        // edge of the pixel rectangle, and bottom() with the upper one.
        QVERIFY(qAbs(zoomed.top() - lower) < py);
        QVERIFY(qAbs(zoomed.bottom() - upper) < py);
    } else {
        QVERIFY(zoomed.top() <= base.top() && zoomed.bottom() >= base.bottom());
    }
}

void tst_FNWPlotZoomer::stillClickDoesNotZoom()
{
    // Press and release on one pixel make a selection that accept() refuses, so nothing is pushed
    // and the stack keeps just the base.
    KessaMouse::click(m_plot->canvas(), QPoint(100, 100));
    QCOMPARE(m_plot->zoomer->zoomRectIndex(), 0u);
    QCOMPARE(m_plot->zoomer->zoomStack().size(), 1);
}

void tst_FNWPlotZoomer::mouseButtonsAndKeysDoNotZoom_data()
{
    // A row sets either a button or a key and leaves the other at 0; the test picks the kind of
    // input by whether button is nonzero.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");

    // Qwt's zoomer would go back to the base, one step out, one step in.
    QTest::newRow("MouseSelect2 release") << int(Qt::RightButton) << int(Qt::NoModifier) << 0;
    QTest::newRow("MouseSelect3 release") << int(Qt::MiddleButton) << int(Qt::NoModifier) << 0;
    QTest::newRow("MouseSelect6 release") << int(Qt::MiddleButton) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("home key") << 0 << int(Qt::NoModifier) << int(Qt::Key_Escape);
    QTest::newRow("undo key") << 0 << int(Qt::NoModifier) << int(Qt::Key_Minus);
    QTest::newRow("redo key") << 0 << int(Qt::NoModifier) << int(Qt::Key_Plus);
    QTest::newRow("arrow key") << 0 << int(Qt::NoModifier) << int(Qt::Key_Left);
}

void tst_FNWPlotZoomer::mouseButtonsAndKeysDoNotZoom()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, key);

    FNWPlotZoomer *zoomer = m_plot->zoomer;
    zoomer->zoom(QRectF(10, 10, 20, 20));
    zoomer->zoom(QRectF(12, 12, 5, 5));
    // Steps back from index 2 to 1, which leaves a level on either side. Going home, one step out
    // or one step in would then each change the index.
    zoomer->zoom(-1);
    QCOMPARE(zoomer->zoomRectIndex(), 1u);
    const QRectF before = zoomer->zoomRect();

    QWidget *canvas = m_plot->canvas();
    if (button) {
        KessaMouse::click(canvas, QPoint(200, 200), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    } else {
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
        // Sent straight to the canvas, the widget whose events the zoomer filters, and handled
        // before the call returns; no keyboard focus is needed.
        QApplication::sendEvent(canvas, &press);
        QApplication::sendEvent(canvas, &release);
    }

    QCOMPARE(zoomer->zoomRectIndex(), 1u);
    QCOMPARE(zoomer->zoomRect(), before);
}

void tst_FNWPlotZoomer::rubberBand_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QList<QLine>>("lines");

    // The ticks cross the far edge at column 299, ten pixels to each side (289 to 309), at rows 50
    // and 150, which is 50 above and below the start row.
    QTest::newRow("x band with ticks at its far edge")
        << QPoint(300, 130) << QRect(QPoint(100, 0), QPoint(299, -1))
        << QList<QLine>({QLine(289, 50, 309, 50), QLine(289, 150, 309, 150)});
    QTest::newRow("y band with ticks at its far edge")
        << QPoint(120, 300) << QRect(QPoint(0, 100), QPoint(-1, 299))
        << QList<QLine>({QLine(50, 289, 50, 309), QLine(150, 289, 150, 309)});
    // Dragged leftwards, the band runs from column 59 to 100, one column past the pointer at 60.
    // The ticks follow that edge: 59 - 10 = 49 to 59 + 10 = 69.
    QTest::newRow("x band dragged to the left")
        << QPoint(60, 110) << QRect(QPoint(59, 0), QPoint(100, -1))
        << QList<QLine>({QLine(49, 50, 69, 50), QLine(49, 150, 69, 150)});
    QTest::newRow("free rectangle, no ticks")
        << QPoint(300, 150) << QRect(QPoint(100, 100), QPoint(300, 150)) << QList<QLine>();
    // The two lines are the diagonals of the rectangle between start and end point, the sign that
    // releasing here won't zoom in.
    QTest::newRow("toward the upper left: a cross")
        << QPoint(40, 60) << QRect(QPoint(40, 60), QPoint(100, 100))
        << QList<QLine>({QLine(40, 60, 100, 100), QLine(100, 60, 40, 100)});
}

void tst_FNWPlotZoomer::rubberBand()
{
    QFETCH(QPoint, to);
    QFETCH(QRect, band);
    QFETCH(QList<QLine>, lines);

    QWidget *canvas = m_plot->canvas();
    // A -1 in the expected band stands for the last canvas row or column.
    if (band.right() == -1)
        band.setRight(canvas->width() - 1);
    if (band.bottom() == -1)
        band.setBottom(canvas->height() - 1);

    // The button stays down because the band exists only during a selection; a release would end
    // it before it could be drawn.
    KessaMouse::dragWithoutRelease(canvas, QPoint(100, 100), to);
    QVERIFY(m_plot->zoomer->isActive());

    RecordingPaintDevice device(canvas->size());
    {
        // The inner scope ends the painter before the recorded items are read.
        QPainter painter(&device);
        m_plot->zoomer->drawRubberBand(&painter);
    }
    QCOMPARE(rectsOf(device), QList<QRect>({band}));
    QCOMPARE(linesOf(device), lines);

    // Ends the selection, so the plot isn't deleted in the middle of a drag.
    KessaMouse::release(canvas, to);
}

// A press begins the band before it appends its points: the band then paints
// nothing, and its empty mask laid Qwt's overlay over the whole canvas, which each
// press painted again.
void tst_FNWPlotZoomer::pressAloneMasksAlmostNothing()
{
    OpenZoomer zoomer(m_plot->canvas(), false);
    zoomer.setRubberBandPen(QPen(Qt::black));
    QCOMPARE(zoomer.rubberBand(), QwtPicker::RectRubberBand);
    zoomer.begin();
    QVERIFY(zoomer.isActive());
    QVERIFY(zoomer.selection().isEmpty());
    const QRegion mask = zoomer.rubberBandMask();
    // Ends the selection before the checks on the mask, because a failing check returns from the
    // function at once.
    zoomer.end(false);
    QVERIFY(!mask.isEmpty());
    const QRect bounds = mask.boundingRect();
    const QWidget *canvas = m_plot->canvas();
    // The mask's bounding box may take up at most one percent of the canvas: on a canvas of 600 x
    // 400 that is 2400 pixels.
    QVERIFY2(qint64(bounds.width()) * bounds.height() * 100 <= qint64(canvas->width()) * canvas->height(),
             qPrintable(QStringLiteral("mask %1 x %2").arg(bounds.width()).arg(bounds.height())));
}

void tst_FNWPlotZoomer::plainDrawingDrawsCrossOutsideZoomQuadrant_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("lineCount");

    QTest::newRow("left and up: cross") << QPoint(40, 60) << 2;
    QTest::newRow("left and down: no cross") << QPoint(40, 160) << 0;
}

void tst_FNWPlotZoomer::plainDrawingDrawsCrossOutsideZoomQuadrant()
{
    QFETCH(QPoint, to);
    QFETCH(int, lineCount);

    // A plain zoomer: no band adjustment, the plain drawing.
    FNWPlotZoomer zoomer(m_plot->canvas(), false);
    // Both zoomers watch the same canvas. With the plot's own one disabled, the drag reaches the
    // plain zoomer alone.
    m_plot->zoomer->setEnabled(false);
    KessaMouse::dragWithoutRelease(m_plot->canvas(), QPoint(100, 100), to);

    RecordingPaintDevice device(m_plot->canvas()->size());
    {
        QPainter painter(&device);
        zoomer.drawRubberBand(&painter);
    }
    // The rectangle spans start and end point as they are, with no widening to a band: for (40,
    // 160) it runs from (40, 100) to (100, 160).
    const QRect expected(QPoint(qMin(100, to.x()), qMin(100, to.y())),
                         QPoint(qMax(100, to.x()), qMax(100, to.y())));
    QCOMPARE(rectsOf(device), QList<QRect>({expected}));
    QCOMPARE(linesOf(device).size(), lineCount);
    KessaMouse::release(m_plot->canvas(), to);
}

void tst_FNWPlotZoomer::nullDrawingIsRefused()
{
    OpenZoomer zoomer(m_plot->canvas(), false);
    FNWQwtPickerDraw *current = zoomer.pickerDraw();
    QVERIFY(dynamic_cast<FNWQwtPickerDrawAdvanced *>(current));

    // Has to be announced before the call. It keeps the message out of the log and fails the test
    // if exactly this text doesn't appear.
    QTest::ignoreMessage(QtDebugMsg, "Error: NULL pickerDraw provided");
    zoomer.setPickerDraw(nullptr);
    QCOMPARE(zoomer.pickerDraw(), current);
}

void tst_FNWPlotZoomer::marginReachesTheAdvancedDrawing()
{
    // The margin given to the constructor must arrive in the drawing without a call to
    // setMargin().
    OpenZoomer zoomer(80, m_plot->canvas(), false);
    QCOMPARE(zoomer.margin(), 80);
    auto *draw = dynamic_cast<FNWQwtPickerDrawAdvanced *>(zoomer.pickerDraw());
    QVERIFY(draw);
    QCOMPARE(draw->margin(), 80);
    QCOMPARE(draw->direction(), int(FNWQwtPickerDrawAdvanced::FullWidth));
    QCOMPARE(draw->origin(), QPoint(0, 0));

    zoomer.setMargin(30);
    // Read through the pointer fetched earlier: setMargin() has to update the existing drawing,
    // not put another in its place.
    QCOMPARE(draw->margin(), 30);
}

void tst_FNWPlotZoomer::zoomerOwnsItsDrawing()
{
    // Declared outside the block so that the count can still be read after the zoomer is gone. It
    // goes to 1 when the second drawing replaces the first, and to 2 when the zoomer's destruction
    // takes the second with it.
    int deleted = 0;
    {
        OpenZoomer zoomer(m_plot->canvas(), false);
        auto *first = new CountedDraw(&zoomer, &deleted);
        zoomer.setPickerDraw(first);
        zoomer.setPickerDraw(first);  // setting the current one again keeps it
        QCOMPARE(deleted, 0);
        zoomer.setPickerDraw(new CountedDraw(&zoomer, &deleted));
        QCOMPARE(deleted, 1);
        zoomer.setMargin(80);  // no advanced drawing to pass the margin to
        QCOMPARE(zoomer.margin(), 80);
    }
    QCOMPARE(deleted, 2);
}

void tst_FNWPlotZoomer::screenshotShowsRubberBand()
{
    m_plot->zoomer->setRubberBandPen(QPen(Qt::blue, 1));
    QWidget *canvas = m_plot->canvas();
    const QPoint from(100, 100);
    const QPoint to(300, 220);  // a free rectangle
    KessaMouse::dragWithoutRelease(canvas, from, to);
    // Lets pending layout and paint events run, so the overlay has its geometry and mask before it
    // is examined.
    QCoreApplication::processEvents();

    // The grab includes child widgets, and so the overlay with the band.
    const QImage shot = canvas->grab().toImage();
    kessaSaveScreenshot(shot, QStringLiteral("plotkit-zoomer-band.png"));

    // On screen the band is an overlay widget; its mask must let the band through.
    // (QwtWidgetOverlay has no meta object of its own: find it by Qwt's name.)
    auto *overlay = canvas->findChild<QWidget *>(QStringLiteral("PickerRubberBand"));
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    const QRegion mask = overlay->mask();
    // An empty region means that no mask is set and the whole widget shows, so there is nothing to
    // check in that case.
    if (!mask.isEmpty()) {
        int bandPixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == QColor(Qt::blue)) {
                    ++bandPixels;
                    QVERIFY2(mask.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // The outline of a 200 x 120 rectangle has about 2 * (200 + 120) = 640 pixels. The limit
        // of 600 makes sure that the loop above really met the band and didn't pass for want of
        // blue pixels.
        QVERIFY(bandPixels > 600);
    }
    KessaMouse::release(canvas, to);

    // Accepts blue on the pixel itself or on one of its four direct neighbours, so an edge may lie
    // one pixel off. The screenshot is a copy and stays valid after the release.
    const auto blueNear = [&](const QPoint &p) {
        for (int d = -1; d <= 1; ++d) {
            if (shot.pixelColor(p + QPoint(d, 0)) == QColor(Qt::blue)
                || shot.pixelColor(p + QPoint(0, d)) == QColor(Qt::blue))
                return true;
        }
        return false;
    };
    QVERIFY(blueNear(QPoint(200, from.y())));   // top edge
    QVERIFY(blueNear(QPoint(200, to.y())));     // bottom edge
    QVERIFY(blueNear(QPoint(from.x(), 160)));   // left edge
    QVERIFY(blueNear(QPoint(to.x(), 160)));     // right edge
    QVERIFY(!blueNear(QPoint(200, 160)));       // inside stays clear
}

void tst_FNWPlotZoomer::bandOnScreenIsTheDrawnBand_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("penWidth");

    QTest::newRow("free rectangle") << QPoint(300, 220) << 1.0;
    QTest::newRow("x band with ticks") << QPoint(300, 130) << 1.0;
    QTest::newRow("y band with ticks") << QPoint(120, 300) << 1.0;
    QTest::newRow("toward the upper left: a cross") << QPoint(40, 60) << 1.0;
    // Pens wider than one pixel reach beyond the band's rectangle, so a mask cut to the rectangle
    // alone would trim them.
    QTest::newRow("wide pen") << QPoint(310, 240) << 3.0;
    QTest::newRow("wide pen, x band") << QPoint(20, 110) << 5.0;
}

// The band as the window shows it while it is dragged: the canvas as it was,
// with the band drawn over it.
void tst_FNWPlotZoomer::bandOnScreenIsTheDrawnBand()
{
    QFETCH(QPoint, to);
    QFETCH(double, penWidth);

    const QPen pen(Qt::blue, penWidth);
    m_plot->zoomer->setRubberBandPen(pen);
    QWidget *canvas = m_plot->canvas();
    // Taken before the press; it is the background on which the expected picture is painted.
    const QImage before = kessaShownPixels(canvas);
    KessaMouse::dragWithoutRelease(canvas, QPoint(100, 100), to);
    QVERIFY(m_plot->zoomer->isActive());
    const QImage shown = kessaShownPixels(canvas);

    QImage expected = before;
    {
        // The canvas's frame stays over the band.
        QPainter painter(&expected);
        painter.setClipRect(canvas->contentsRect());
        // drawRubberBand() is given a painter that already carries the band's pen, so the test has
        // to set it here.
        painter.setPen(pen);
        m_plot->zoomer->drawRubberBand(&painter);
    }
    // Guards against a band that draws nothing, for which the comparison below would hold
    // trivially.
    QVERIFY(expected != before);
    QCOMPARE(shown, expected);
    KessaMouse::release(canvas, to);
}

void tst_FNWPlotZoomer::outlineIsTheStrokedRectangle_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("shift");

    const QRect rect(10, 12, 40, 25);
    // A pen of width 0 is cosmetic: it is drawn one pixel wide whatever the painter's
    // transformation.
    QTest::newRow("cosmetic") << QPen(Qt::red, 0) << rect << QPoint();
    QTest::newRow("width 1") << QPen(Qt::blue, 1) << rect << QPoint();
    QTest::newRow("width 1, round cap") << QPen(Qt::blue, 1, Qt::SolidLine, Qt::RoundCap) << rect << QPoint();
    QTest::newRow("width 1, flat cap") << QPen(Qt::blue, 1, Qt::SolidLine, Qt::FlatCap) << rect << QPoint();
    // A one-pixel stroke of a rectangle covers one row more than its height, here rows 5 and 6.
    // The two long sides touch and nothing is left between them.
    QTest::newRow("one row high") << QPen(Qt::red, 1) << QRect(5, 5, 30, 1) << QPoint();
    QTest::newRow("one column wide") << QPen(Qt::red, 1) << QRect(5, 5, 1, 30) << QPoint();
    QTest::newRow("translated") << QPen(Qt::red, 1) << rect << QPoint(7, -3);
    QTest::newRow("width 3") << QPen(Qt::darkGreen, 3) << rect << QPoint();
    // With a translucent pen a pixel painted twice turns darker, so corners drawn once for each
    // adjoining side would show up here.
    QTest::newRow("translucent") << QPen(QColor(0, 0, 255, 100), 1) << rect << QPoint();
    // Dashes depend on where the stroke starts and which way it runs, so the outline must follow
    // Qt's order as well as its shape.
    QTest::newRow("dashed") << QPen(Qt::black, 1, Qt::DashLine) << rect << QPoint();
}

// The band's outline, however it is painted, has the pixels of Qt's stroke.
void tst_FNWPlotZoomer::outlineIsTheStrokedRectangle()
{
    QFETCH(QPen, pen);
    QFETCH(QRect, rect);
    QFETCH(QPoint, shift);

    QImage stroked(80, 60, QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::white);
    // Starts as a shared copy of the white image; opening a painter on either one separates them.
    QImage outlined = stroked;
    for (QImage *image : {&stroked, &outlined}) {
        QPainter painter(image);
        painter.translate(shift);
        painter.setPen(pen);
        if (image == &stroked)
            painter.drawRect(rect);
        else
            OutlineDraw::drawOutline(&painter, rect);
    }
    QVERIFY(stroked != QImage(stroked.size(), stroked.format()));
    QCOMPARE(outlined, stroked);
}

KESSA_TEST_MAIN(tst_FNWPlotZoomer)
#include "tst_fnwplotzoomer.moc"
