/*
 * Tests zooming by mouse on a polar plot, from the picked points to the plot's zoom factor and
 * position. The steps are first tried one by one with tables of points: fitting the selection to
 * the canvas aspect, accepting or refusing it, and turning the rectangle's height into a factor.
 * Real mouse drags then run through the whole chain. A drag towards the upper left resets the
 * zoom, while other directions zoom in. The expected numbers rest on the 400 x 300 canvas the
 * helper sets up.
 */
#include "kessatest.h"
#include "mouseinput.h"
#include "messagecapture.h"
#include "polarkittestsupport.h"

#include <fnwpolarzoomer.h>
#include <fnwqwtpickerdraw.h>
#include <fnwqwtpolarpicker.h>

#include <qwt_picker_machine.h>
#include <qwt_polar_canvas.h>
#include <qwt_polar_plot.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

// adjustedPoints is protected in QwtPicker, so a subclass is needed to call it directly.
class ExposedZoomer : public FNWPolarZoomer
{
public:
    using FNWPolarZoomer::FNWPolarZoomer;
    QPolygon adjusted(const QPolygon &points) const { return adjustedPoints(points); }
};

class LoggingPickerDraw : public FNWQwtPickerDraw
{
public:
    // Both pointers are borrowed. The log must live as long as bands are drawn, and the flag, if
    // given, until this object is deleted.
    LoggingPickerDraw(QwtPicker *picker, QStringList *log, bool *deleted = nullptr)
        : FNWQwtPickerDraw(picker)
        , m_log(log)
        , m_deleted(deleted)
    {
    }
    ~LoggingPickerDraw() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    void drawRubberBand(QPainter *painter) const override
    {
        // Logged before the base class draws, so the call counts even with nothing to paint on.
        m_log->append(QStringLiteral("band"));
        FNWQwtPickerDraw::drawRubberBand(painter);
    }

private:
    QStringList *m_log;
    bool *m_deleted;
};

// 400 x 300 canvas, radius 0..100, azimuth 0..360 from east.
std::unique_ptr<FNWPolarPlot> makeZoomPlot(FNWPolarStyler *styler)
{
    auto plot = makePolarPlot(styler, QSize(400, 300));
    // The scales are fixed so that results do not depend on autoscaling.
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    plot->replot();
    return plot;
}

void drag(QWidget *canvas, const QPoint &from, const QPoint &to)
{
    KessaMouse::press(canvas, from, Qt::LeftButton);
    // A stop halfway gives the picker a move before the end point is reached, as in a real drag.
    // From (100, 250) to (260, 130) it is at (180, 190).
    KessaMouse::move(canvas, (from + to) / 2, Qt::LeftButton);
    KessaMouse::move(canvas, to, Qt::LeftButton);
    KessaMouse::release(canvas, to, Qt::LeftButton);
}

} // namespace

class tst_FNWPolarZoomer : public QObject
{
    Q_OBJECT

private slots:
    void adjustedPointsFollowTheAspect_data();
    void adjustedPointsFollowTheAspect();
    void acceptLimits_data();
    void acceptLimits();
    void zoomFactorFollowsRectHeight_data();
    void zoomFactorFollowsRectHeight();
    void dragToUpperRightKeepsZoomingPossible();
    void dragToUpperLeftResets();
    void zoomCentresTheRectangle();
    void pickerDrawDrawsTheBand();
    void isZoomQuadrant_data();
    void isZoomQuadrant();
    void pickerReportsRectanglesOnlyOnItsPlot();
};

void tst_FNWPolarZoomer::adjustedPointsFollowTheAspect_data()
{
    QTest::addColumn<QPolygon>("picked");
    QTest::addColumn<QPolygon>("expected");

    auto poly = [](std::initializer_list<QPoint> points) { return QPolygon(QVector<QPoint>(points)); };

    // The canvas is 4:3, so 100 px of width call for 100 * 300 / 400 = 75 px of height. The far
    // corner is start + size - 1, as in QRect: 10 + 100 - 1 = 109 and 10 + 75 - 1 = 84.
    QTest::newRow("width decides") << poly({ { 10, 10 }, { 110, 30 } }) << poly({ { 10, 10 }, { 109, 84 } });
    // Here the height is kept: 100 * 400 / 300 = 133 after cutting the fraction, and 10 + 133 - 1
    // = 142.
    QTest::newRow("height decides") << poly({ { 10, 10 }, { 30, 110 } }) << poly({ { 10, 10 }, { 142, 109 } });
    // The size is signed: a width of -100 ends at 200 - 100 - 1 = 99, one pixel beyond the picked
    // point.
    QTest::newRow("towards the lower left") << poly({ { 200, 100 }, { 100, 130 } })
                                            << poly({ { 200, 100 }, { 99, 174 } });
    QTest::newRow("towards the upper right") << poly({ { 100, 200 }, { 200, 170 } })
                                             << poly({ { 100, 200 }, { 199, 124 } });
    // This direction means a reset, so there is no rectangle to fit and the points stay as picked.
    QTest::newRow("towards the upper left") << poly({ { 100, 100 }, { 60, 70 } })
                                            << poly({ { 100, 100 }, { 60, 70 } });
    // With no extent along one axis there is no direction to grow in, so the selection is left
    // alone. The same goes for equal y.
    QTest::newRow("equal x") << poly({ { 100, 100 }, { 100, 170 } }) << poly({ { 100, 100 }, { 100, 170 } });
    QTest::newRow("equal y") << poly({ { 100, 100 }, { 170, 100 } }) << poly({ { 100, 100 }, { 170, 100 } });
    // Anything but two points is passed through.
    QTest::newRow("three points") << poly({ { 1, 1 }, { 50, 9 }, { 70, 90 } })
                                  << poly({ { 1, 1 }, { 50, 9 }, { 70, 90 } });
}

void tst_FNWPolarZoomer::adjustedPointsFollowTheAspect()
{
    QFETCH(QPolygon, picked);
    QFETCH(QPolygon, expected);

    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    // The expected corners were worked out for 4:3, so another canvas size must fail here and not
    // in the comparison.
    QCOMPARE(plot->canvas()->size(), QSize(400, 300));
    ExposedZoomer *zoomer = new ExposedZoomer(plot.get());
    QCOMPARE(zoomer->adjusted(picked), expected);
}

void tst_FNWPolarZoomer::acceptLimits_data()
{
    QTest::addColumn<double>("zoomFactor");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<bool>("accepted");

    // The horizontal distance decides in these rows; the vertical one is 30 or 70 px throughout.
    // On an unzoomed plot more than 5 px are needed, for a reset as well.
    QTest::newRow("reset drag, 40 px") << 1.0 << QPoint(100, 100) << QPoint(60, 70) << true;
    QTest::newRow("reset drag, 4 px") << 1.0 << QPoint(100, 100) << QPoint(96, 70) << false;
    QTest::newRow("unzoomed, 6 px") << 1.0 << QPoint(100, 100) << QPoint(106, 170) << true;
    QTest::newRow("unzoomed, 5 px") << 1.0 << QPoint(100, 100) << QPoint(105, 170) << false;
    // Once zoomed, the selection must be wider than 50 px.
    QTest::newRow("zoomed, 50 px") << 0.5 << QPoint(100, 100) << QPoint(150, 170) << false;
    QTest::newRow("zoomed, 51 px") << 0.5 << QPoint(100, 100) << QPoint(151, 170) << true;
    // Near the smallest factor no further zoom in is taken, however wide. A reset must still work,
    // or the user could not get out, but it needs the longer distance too.
    QTest::newRow("at the limit, zoom in") << 0.05 << QPoint(100, 100) << QPoint(200, 170) << false;
    QTest::newRow("at the limit, reset") << 0.05 << QPoint(100, 100) << QPoint(40, 70) << true;
    QTest::newRow("at the limit, short reset") << 0.05 << QPoint(100, 100) << QPoint(60, 70) << false;
}

void tst_FNWPolarZoomer::acceptLimits()
{
    QFETCH(double, zoomFactor);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    QFETCH(bool, accepted);

    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    // Sets the factor on the plot itself, so the limits under test play no part in reaching it.
    plot->zoom(QwtPointPolar(), zoomFactor);

    QPolygon points;
    points << first << last;
    QCOMPARE(plot->getZoomer()->accept(points), accepted);
}

void tst_FNWPolarZoomer::zoomFactorFollowsRectHeight_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("factor");

    // QRect counts both edges: 224 - 75 + 1 = 150 px of 300 give 0.5.
    QTest::newRow("half the height") << QRect(QPoint(100, 75), QPoint(299, 224)) << 0.5;
    QTest::newRow("the whole height") << QRect(QPoint(0, 0), QPoint(399, 299)) << 1.0;
    // Dragged upwards: a negative height, but the same size.
    QTest::newRow("towards the upper right") << QRect(QPoint(100, 224), QPoint(299, 75)) << 148.0 / 300.0;
    // The width is negative, but the height of 134 - 75 + 1 = 60 gives 60 / 300 = 0.2.
    QTest::newRow("towards the lower left") << QRect(QPoint(299, 75), QPoint(100, 134)) << 0.2;
}

void tst_FNWPolarZoomer::zoomFactorFollowsRectHeight()
{
    QFETCH(QRect, rect);
    QFETCH(double, factor);

    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    // Starts zoomed to show that factors multiply: half the height leads to 0.8 * 0.5 = 0.4.
    plot->zoom(QwtPointPolar(), 0.8);
    // Turned on beforehand, because zooming must leave this setting as it found it.
    plot->setAutoReplot(true);

    MessageCapture debug;
    plot->getZoomer()->zoom(rect);

    QVERIFY(qAbs(plot->zoomFactor() - 0.8 * factor) < 1e-12);
    QVERIFY(plot->autoReplot());
    QCOMPARE(debug.texts(QtDebugMsg).size(), 1);
    QVERIFY(debug.texts(QtDebugMsg).first().startsWith(QStringLiteral("QRect(")));
}

void tst_FNWPolarZoomer::dragToUpperRightKeepsZoomingPossible()
{
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    QwtPolarCanvas *canvas = plot->canvas();

    // Dragged upwards, the rectangle has a negative height. The factor must still lie between 0
    // and 1.
    drag(canvas, QPoint(100, 250), QPoint(260, 130));
    const double afterFirst = plot->zoomFactor();
    QVERIFY2(afterFirst > 0.0 && afterFirst < 1.0, qPrintable(QString::number(afterFirst)));

    // Later zooms in are still taken.
    drag(canvas, QPoint(100, 100), QPoint(300, 250));
    QVERIFY(plot->zoomFactor() > 0.0);
    QVERIFY(plot->zoomFactor() < afterFirst);
}

void tst_FNWPolarZoomer::dragToUpperLeftResets()
{
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    plot->zoom(QwtPointPolar(1.0, 20.0), 0.25);

    // The 100 px to the left exceed the 50 px limit, so the reset is accepted. Factor and position
    // both go back.
    drag(plot->canvas(), QPoint(300, 250), QPoint(200, 180));
    QCOMPARE(plot->zoomFactor(), 1.0);
    QCOMPARE(plot->zoomPos(), QwtPointPolar(0.0, 0.0));

    plot->zoom(QwtPointPolar(1.0, 20.0), 0.25);
    plot->getZoomer()->resetZoom();
    QCOMPARE(plot->zoomFactor(), 1.0);
}

void tst_FNWPolarZoomer::zoomCentresTheRectangle()
{
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    FNWPolarZoomer *zoomer = plot->getZoomer();
    const QwtPolarCanvas *canvas = plot->canvas();

    const QRect rect(QPoint(220, 40), QPoint(299, 99));
    const QwtPointPolar centre = zoomer->getZoomCenter(rect);
    // QRect::center works in whole numbers: (220 + 299) / 2 = 259 and (40 + 99) / 2 = 69.
    const QwtPointPolar expected = canvas->invTransform(QPoint(259, 69));
    QCOMPARE(centre, expected);
    // A scale value becomes an angle in radians: 90 of 360 is a quarter turn.
    QCOMPARE(zoomer->getAzimuthForZooming(90.0), M_PI_2);

    zoomer->zoom(rect);
    // The rectangle is 99 - 40 + 1 = 60 px high, and 60 / 300 = 0.2.
    QCOMPARE(plot->zoomFactor(), 0.2);
    // The point from the middle of the rectangle must now be in the middle of the canvas; one
    // pixel is left for rounding.
    const QPoint shown = canvas->transform(centre);
    QVERIFY2((shown - QPoint(200, 150)).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(shown.x()).arg(shown.y())));
}

void tst_FNWPolarZoomer::pickerDrawDrawsTheBand()
{
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    FNWPolarZoomer *zoomer = plot->getZoomer();
    QStringList log;
    bool firstDeleted = false;
    // The zoomer takes over the drawing object and deletes it when another one replaces it.
    zoomer->setPickerDraw(new LoggingPickerDraw(zoomer, &log, &firstDeleted));

    QPainter *noPainter = nullptr;
    zoomer->drawRubberBand(noPainter);
    QCOMPARE(log, QStringList{ "band" });

    {
        MessageCapture debug;
        // Null is refused with a message and the current object stays in use, as the second log
        // entry below proves.
        zoomer->setPickerDraw(nullptr);
        QCOMPARE(debug.texts(QtDebugMsg), QStringList{ "Error: NULL pickerDraw provided" });
    }
    zoomer->drawRubberBand(noPainter);
    QCOMPARE(log.size(), 2);

    // No flag this time: this object may live until the plot goes, and by then locals declared
    // after the plot are gone.
    zoomer->setPickerDraw(new LoggingPickerDraw(zoomer, &log));
    QVERIFY(firstDeleted);

    // Qwt's own bands do not go through the picker drawing.
    zoomer->setRubberBand(QwtPicker::RectRubberBand);
    QImage image(400, 300, QImage::Format_ARGB32);
    // Qwt's own band does paint, so it needs a real painter. Declared after the image, it ends
    // before the image does.
    QPainter painter(&image);
    zoomer->drawRubberBand(&painter);
    QCOMPARE(log.size(), 2);
}

void tst_FNWPolarZoomer::isZoomQuadrant_data()
{
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("zoom");
    QTest::newRow("upper left") << QPoint(40, 60) << false;
    QTest::newRow("lower right") << QPoint(140, 160) << true;
    QTest::newRow("lower left") << QPoint(40, 160) << true;
    QTest::newRow("upper right") << QPoint(140, 60) << true;
    // Only a point both left of and above the start is a reset; on the same column or row it still
    // counts as a zoom.
    QTest::newRow("same x") << QPoint(100, 60) << true;
    QTest::newRow("same y") << QPoint(40, 100) << true;
}

void tst_FNWPolarZoomer::isZoomQuadrant()
{
    QFETCH(QPoint, end);
    QFETCH(bool, zoom);
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    QCOMPARE(plot->getZoomer()->isZoomQuadrant(QPoint(100, 100), end), zoom);
}

void tst_FNWPolarZoomer::pickerReportsRectanglesOnlyOnItsPlot()
{
    LoggingPolarStyler styler;
    auto plot = makeZoomPlot(&styler);
    // A plain QwtPolarPlot, so a picker on its canvas finds no plot of the type it looks for and
    // plot() is null.
    QwtPolarPlot foreign;
    foreign.resize(400, 300);
    foreign.show();
    QCoreApplication::processEvents();

    FNWQwtPolarPicker *own = new FNWQwtPolarPicker(plot->canvas());
    own->setStateMachine(new QwtPickerDragRectMachine);
    // The middle button keeps this picker clear of the plot's zoomer on the left button and its
    // panner on the right.
    own->setMousePattern(QwtEventPattern::MouseSelect1, Qt::MiddleButton);
    FNWQwtPolarPicker *stranger = new FNWQwtPolarPicker(foreign.canvas());
    stranger->setStateMachine(new QwtPickerDragRectMachine);
    QCOMPARE(stranger->plot(), nullptr);
    QCOMPARE(own->plot(), plot.get());

    // The signature in SIGNAL picks the rectangle version among the overloads of selected.
    QSignalSpy ownSpy(own, SIGNAL(selected(QRect)));
    QSignalSpy strangerSpy(stranger, SIGNAL(selected(QRect)));

    auto middleDrag = [](QWidget *canvas) {
        KessaMouse::press(canvas, QPoint(300, 200), Qt::MiddleButton);
        KessaMouse::move(canvas, QPoint(250, 150), Qt::MiddleButton);
        KessaMouse::release(canvas, QPoint(250, 150), Qt::MiddleButton);
    };
    middleDrag(plot->canvas());
    middleDrag(foreign.canvas());

    QCOMPARE(strangerSpy.count(), 0);
    QCOMPARE(ownSpy.count(), 1);
    const QRect rect = ownSpy.first().first().toRect();
    // Press and release points become the corners as they are, without sorting. The width is 250 -
    // 300 + 1 = -49, and receivers must cope with that.
    QCOMPARE(rect.topLeft(), QPoint(300, 200));
    QCOMPARE(rect.bottomRight(), QPoint(250, 150));
}

KESSA_TEST_MAIN(tst_FNWPolarZoomer)
#include "tst_fnwpolarzoomer.moc"
