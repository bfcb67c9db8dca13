/*
 * Checks how the canvas converts between scale values and pixels, and how it keeps a pixmap of its
 * last drawing. The conversion tests compare fixed points on a 400 x 400 plot in both directions.
 * The store tests count item drawings, inspect the commands sent to a recording device, or compare
 * grabbed pixels with the store switched on and off. They depend on the order of calls: a replot
 * drops the store and the next grab fills it again.
 */
#include "kessatest.h"
#include "polartestitems.h"
#include "recordingpaintdevice.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_plot.h>

#include <QImage>
#include <QLinearGradient>
#include <QPixmap>
#include <QVBoxLayout>

#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

// A star of lines around the pole, long enough to leave the canvas.
class StarSeries : public QwtSeriesData<QwtPointPolar>
{
public:
    size_t size() const override { return 200; }
    QwtPointPolar sample(size_t i) const override
    {
        // Even samples lie at radius 30 and odd ones at 150, 1.8 degrees apart. On a 0..100 scale
        // with a 200 pixel radius these are 60 and 300 pixels from the pole, and a corner of the
        // canvas is only about 283 pixels away.
        return QwtPointPolar(i * 360.0 / 200.0, i % 2 ? 150.0 : 30.0);
    }
    // x stands for the azimuth and y for the radius, so this spans radius 30 to 150.
    QRectF boundingRect() const override { return QRectF(0.0, 30.0, 360.0, 120.0); }
};

QImage grabbed(QwtPolarPlot *plot)
{
    // Images of different formats never compare equal, so both sides of a comparison are brought
    // to the same one.
    return plot->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_QwtPolarCanvas : public QObject
{
    Q_OBJECT

private slots:
    void transformAndBack_data();
    void transformAndBack();
    void azimuthStaysInScaleRange_data();
    void azimuthStaysInScaleRange();
    void backingStoreServesScreenPainting();
    void otherDevicesGetItemsDrawn();
    void backingStoreLooksLikeDirectPainting();
    void opaqueBackgroundLooksLikeQtsOwn_data();
    void opaqueBackgroundLooksLikeQtsOwn();
    void backgroundFollowsTheLook();
};

void tst_QwtPolarCanvas::transformAndBack_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("azimuthMin");
    QTest::addColumn<double>("azimuthMax");
    QTest::addColumn<QwtPointPolar>("zoomPos");
    QTest::addColumn<double>("zoomFactor");
    QTest::addColumn<QwtPointPolar>("point");
    QTest::addColumn<QPoint>("expected");

    // The default point is the pole itself; with a factor of 1 the whole circle is in view.
    const QwtPointPolar noZoom;
    // Radius 50 of 100 is 100 of the 200 pixels, counted from the pole at (200, 200).
    QTest::newRow("east") << 0.0 << 0.0 << 360.0 << noZoom << 1.0 << QwtPointPolar(0.0, 50.0)
                          << QPoint(300, 200);
    QTest::newRow("north") << 0.0 << 0.0 << 360.0 << noZoom << 1.0 << QwtPointPolar(90.0, 100.0)
                           << QPoint(200, 0);
    // The scale starts with 24 at the top and falls counterclockwise. 6 is reached after (24 - 6)
    // / 24, three quarters of a turn, which ends in the east.
    QTest::newRow("clockwise from top, a quarter") << M_PI_2 << 24.0 << 0.0 << noZoom << 1.0
                                                   << QwtPointPolar(6.0, 50.0) << QPoint(300, 200);
    // 18 comes after a quarter turn counterclockwise from the top, so it lies in the west; radius
    // 25 is 50 pixels.
    QTest::newRow("clockwise from top, three quarters") << M_PI_2 << 24.0 << 0.0 << noZoom << 1.0
                                                        << QwtPointPolar(18.0, 25.0) << QPoint(150, 200);
    // The zoom position comes to the middle; the radius doubles.
    QTest::newRow("zoomed on a point") << 0.0 << 0.0 << 360.0 << QwtPointPolar(0.0, 50.0) << 0.5
                                       << QwtPointPolar(0.0, 50.0) << QPoint(200, 200);
    // At factor 0.5 one radius unit takes 4 pixels instead of 2, so 75 lies (75 - 50) * 4 = 100
    // pixels right of the middle.
    QTest::newRow("zoomed, farther out") << 0.0 << 0.0 << 360.0 << QwtPointPolar(0.0, 50.0) << 0.5
                                         << QwtPointPolar(0.0, 75.0) << QPoint(300, 200);
    // The zoom position has its azimuth in radians, the point in scale units. The middle is 25
    // units above the pole and the point 25 units east of it, so the point lands 100 pixels right
    // of and 100 pixels below the middle.
    QTest::newRow("zoomed at a right angle") << 0.0 << 0.0 << 360.0 << QwtPointPolar(M_PI_2, 25.0)
                                             << 0.5 << QwtPointPolar(0.0, 25.0) << QPoint(300, 300);
}

void tst_QwtPolarCanvas::transformAndBack()
{
    QFETCH(double, origin);
    QFETCH(double, azimuthMin);
    QFETCH(double, azimuthMax);
    QFETCH(QwtPointPolar, zoomPos);
    QFETCH(double, zoomFactor);
    QFETCH(QwtPointPolar, point);
    QFETCH(QPoint, expected);

    auto plot = makePlot(PlotRadius100);
    plot->setAzimuthOrigin(origin);
    plot->setScale(QwtPolar::Azimuth, azimuthMin, azimuthMax);
    plot->zoom(zoomPos, zoomFactor);

    const QwtPolarCanvas *canvas = plot->canvas();
    QCOMPARE(canvas->transform(point), expected);

    // The expected pixels are exact positions, not rounded ones, so the way back must return the
    // original values within the small tolerance.
    const QwtPointPolar back = canvas->invTransform(expected);
    QVERIFY2(fuzzyEqual(back.azimuth(), point.azimuth()) && fuzzyEqual(back.radius(), point.radius()),
             qPrintable(QStringLiteral("%1, %2").arg(back.azimuth()).arg(back.radius())));
}

void tst_QwtPolarCanvas::azimuthStaysInScaleRange_data()
{
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("azimuthMin");
    QTest::addColumn<double>("azimuthMax");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<double>("expectedAzimuth");

    // Both 0 and 360 lie on this ray; the answer must be 0.
    QTest::newRow("increasing, on the origin") << 0.0 << 0.0 << 360.0 << QPoint(300, 200) << 0.0;
    // One pixel down at 100 pixels out is an angle of atan(0.01), about 0.573 degrees, so the
    // value is about 359.427 and not -0.573.
    QTest::newRow("increasing, just below the origin") << 0.0 << 0.0 << 360.0 << QPoint(300, 201)
                                                       << 360.0 - qRadiansToDegrees(qAtan(0.01));
    // Here the scale begins with 24 and ends with 0 on the same ray, and again 0 is the expected
    // answer.
    QTest::newRow("decreasing, on the origin") << M_PI_2 << 24.0 << 0.0 << QPoint(200, 100) << 0.0;
    // Just left of the top is the beginning of the falling scale: 24 less a small part of a turn,
    // about 23.962.
    QTest::newRow("decreasing, just left of the origin") << M_PI_2 << 24.0 << 0.0 << QPoint(199, 100)
                                                         << 24.0 - 24.0 * qAtan(0.01) / (2.0 * M_PI);
}

void tst_QwtPolarCanvas::azimuthStaysInScaleRange()
{
    QFETCH(double, origin);
    QFETCH(double, azimuthMin);
    QFETCH(double, azimuthMax);
    QFETCH(QPoint, pos);
    QFETCH(double, expectedAzimuth);

    auto plot = makePlot(PlotRadius100);
    plot->setAzimuthOrigin(origin);
    plot->setScale(QwtPolar::Azimuth, azimuthMin, azimuthMax);

    const double azimuth = plot->canvas()->invTransform(pos).azimuth();
    QVERIFY2(fuzzyEqual(azimuth, expectedAzimuth), qPrintable(QString::number(azimuth)));
}

void tst_QwtPolarCanvas::backingStoreServesScreenPainting()
{
    auto plot = makePlot(PlotRadius100);
    QStringList log;
    // The plot takes the item over on attach, so the test does not delete it. The log only has to
    // last through the drawings.
    LoggingItem *item = new LoggingItem(QStringLiteral("item"), &log);
    item->attach(plot.get());
    QwtPolarCanvas *canvas = plot->canvas();
    QVERIFY(canvas->testPaintAttribute(QwtPolarCanvas::BackingStore));

    plot->replot();
    plot->grab();
    plot->grab();
    // Of the two grabs only the first drew the item and filled the store; the second was served
    // from it.
    QCOMPARE(log.size(), 1);
    QVERIFY(canvas->backingStore());

    plot->replot();
    // A replot discards the store at once and leaves the drawing to the next paint, which brings
    // the count to 2.
    QVERIFY(!canvas->backingStore());
    plot->grab();
    QCOMPARE(log.size(), 2);

    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
    // Switching the attribute off also releases the pixmap that is already there.
    QVERIFY(!canvas->backingStore());
    plot->grab();
    plot->grab();
    // Without a store each of the two grabs draws the item: 2 + 2.
    QCOMPARE(log.size(), 4);
    QVERIFY(!canvas->backingStore());
}

void tst_QwtPolarCanvas::otherDevicesGetItemsDrawn()
{
    auto plot = makePlot(PlotRadius100);
    plot->setPlotBackground(QBrush(Qt::blue));
    plot->replot();
    plot->grab();
    // The store has to exist before rendering, or the missing pixmap below would prove nothing.
    QVERIFY(plot->canvas()->backingStore());

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    QVERIFY(device.items(RecordedPaint::Pixmap).isEmpty());
    // No item is attached, so the one ellipse is the plot background.
    QCOMPARE(device.items(RecordedPaint::Ellipse).size(), 1);
    // The canvas tells Qt it is opaque, so it paints the window's background itself.
    QVERIFY(plot->canvas()->testAttribute(Qt::WA_OpaquePaintEvent));
    // Other rectangles may be recorded as well, so it is enough that one covers the whole canvas
    // with the window brush.
    const QList<RecordedPaint> fills = device.items(RecordedPaint::Rect);
    QVERIFY(std::any_of(fills.begin(), fills.end(), [&](const RecordedPaint &fill) {
        return fill.rect == QRectF(0, 0, 400, 400) && fill.brush == plot->palette().brush(QPalette::Window);
    }));
}

// The kept pixmap is cleared for every replot and gives the same pixels as
// painting the items straight onto the widget.
void tst_QwtPolarCanvas::backingStoreLooksLikeDirectPainting()
{
    auto plot = makePlot(PlotRadius100);
    plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    QwtPolarGrid *grid = new QwtPolarGrid;
    grid->setMajorGridPen(QPen(Qt::darkGray, 0, Qt::DashLine));
    grid->attach(plot.get());
    QwtPolarCurve *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::red, 1.0));
    curve->setData(new StarSeries);
    curve->attach(plot.get());
    QwtPolarCanvas *canvas = plot->canvas();

    plot->replot();
    const QImage stored = grabbed(plot.get());
    QVERIFY(canvas->backingStore());
    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
    // With the store off the same scene is painted straight onto the widget.
    QCOMPARE(grabbed(plot.get()), stored);

    curve->setVisible(false);
    plot->replot();
    // Painted without the store and without the curve, this is the reference for the second half.
    const QImage direct = grabbed(plot.get());
    // Makes sure that the curve is visible in the pixels at all; otherwise the last comparison
    // could not notice leftovers.
    QVERIFY(direct != stored);
    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, true);
    curve->setVisible(true);
    plot->replot();
    // The image is not needed. This grab fills the store with the curve, whose lines would shine
    // through the last image if the next replot did not clear them.
    grabbed(plot.get());
    curve->setVisible(false);
    plot->replot();
    QCOMPARE(grabbed(plot.get()), direct);
}

void tst_QwtPolarCanvas::opaqueBackgroundLooksLikeQtsOwn_data()
{
    QTest::addColumn<QString>("plotStyle");
    QTest::addColumn<QString>("canvasStyle");
    QTest::addColumn<bool>("inGradientParent");
    QTest::addColumn<bool>("opaque");

    QTest::newRow("window palette") << QString() << QString() << false << true;
    QTest::newRow("plot style sheet") << QStringLiteral("QwtPolarPlot { background-color: white; }")
                                      << QString() << false << true;
    QTest::newRow("gradient style sheet")
        << QStringLiteral("QwtPolarPlot { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                          "stop: 0 white, stop: 1 blue); }")
        << QString() << false << true;
    QTest::newRow("canvas style sheet") << QString() << QStringLiteral("QwtPolarCanvas { background-color: yellow; }")
                                        << false << true;
    // The only case in which neither the plot nor the canvas has a background of its own, so the
    // parent's gradient must show through and the canvas may not claim to be opaque.
    QTest::newRow("plain plot in a gradient") << QString() << QString() << true << false;
    // The plot's own white hides the gradient, so the canvas can be opaque again in spite of the
    // parent.
    QTest::newRow("styled plot in a gradient") << QStringLiteral("QwtPolarPlot { background-color: white; }")
                                               << QString() << true << true;
}

// Whether the canvas paints the background into its store itself (opaque) or
// lets Qt paint it beneath (see-through), the pixels are those of painting the
// items straight onto what Qt paints.
void tst_QwtPolarCanvas::opaqueBackgroundLooksLikeQtsOwn()
{
    QFETCH(QString, plotStyle);
    QFETCH(QString, canvasStyle);
    QFETCH(bool, inGradientParent);
    QFETCH(bool, opaque);

    QWidget parent;
    // The widget that is shown and grabbed: the parent if there is a gradient, otherwise the plot
    // itself.
    QWidget *top = &parent;
    QwtPolarPlot *plot = nullptr;
    // Owns the plot only when it has no parent. In the gradient case the layout makes it a child
    // of the parent widget, which deletes it.
    std::unique_ptr<QwtPolarPlot> ownPlot;
    if (inGradientParent) {
        QLinearGradient gradient(0, 0, 400, 400);
        gradient.setColorAt(0, Qt::green);
        gradient.setColorAt(1, Qt::darkBlue);
        QPalette palette = parent.palette();
        palette.setBrush(QPalette::Window, gradient);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&parent);
        layout->setContentsMargins(0, 0, 0, 0);
        plot = new QwtPolarPlot;
        layout->addWidget(plot);
        parent.resize(400, 400);
    } else {
        ownPlot.reset(new QwtPolarPlot);
        plot = ownPlot.get();
        plot->resize(400, 400);
        top = plot;
    }
    plot->setScale(QwtPolar::Radius, 0.0, 100.0);
    plot->setScale(QwtPolar::Azimuth, 0.0, 360.0);
    plot->setPlotBackground(QBrush(QColor(200, 200, 255)));
    plot->setStyleSheet(plotStyle);
    // Both sheets are set before the first show and replot, so the first store is already built
    // with them.
    plot->canvas()->setStyleSheet(canvasStyle);
    QwtPolarGrid *grid = new QwtPolarGrid;
    grid->setMajorGridPen(QPen(Qt::darkGray, 0, Qt::DashLine));
    // Text antialiased into a transparent store comes out a shade apart from
    // text drawn on its background, in a few edge pixels.
    for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId)
        grid->showAxis(axisId, opaque);
    grid->attach(plot);
    QwtPolarCurve *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::red, 1.0));
    curve->setData(new StarSeries);
    curve->attach(plot);
    top->show();
    QCoreApplication::processEvents();

    QwtPolarCanvas *canvas = plot->canvas();
    plot->replot();
    const QImage stored = top->grab().toImage();
    QVERIFY(canvas->backingStore());
    // Tells which of the two ways the canvas chose, as the pixel comparison alone would pass for
    // either.
    QCOMPARE(canvas->testAttribute(Qt::WA_OpaquePaintEvent), opaque);

    canvas->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
    // Without a store the canvas leaves its background to Qt in every row, also in the opaque
    // ones.
    QVERIFY(!canvas->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(top->grab().toImage(), stored);
}

// The kept background follows the plot's style sheet, its palette and its size.
void tst_QwtPolarCanvas::backgroundFollowsTheLook()
{
    auto plot = makePlot(PlotRadius100);
    plot->setPlotBackground(QBrush(Qt::blue));
    // Replots, grabs and reads a pixel close to the lower right corner. It lies outside the plot
    // circle, so the blue plot background cannot cover it. The position comes from the image, so
    // it still fits after a resize.
    const auto corner = [&]() {
        plot->replot();
        const QImage image = plot->grab().toImage();
        return image.pixelColor(image.width() - 2, image.height() - 2);
    };

    plot->setStyleSheet(QStringLiteral("QwtPolarPlot { background-color: white; }"));
    QCOMPARE(corner(), QColor(Qt::white));
    QVERIFY(plot->canvas()->testAttribute(Qt::WA_OpaquePaintEvent));
    // Going from one sheet to another shows that the background kept for white is not used again.
    plot->setStyleSheet(QStringLiteral("QwtPolarPlot { background-color: red; }"));
    QCOMPARE(corner(), QColor(Qt::red));

    plot->setStyleSheet(QString());
    QPalette palette = plot->palette();
    palette.setColor(QPalette::Window, Qt::green);
    plot->setPalette(palette);
    QCOMPARE(corner(), QColor(Qt::green));

    // The gradient runs over 600 pixels while the plot is still 400 high. Only after the resize
    // does the corner reach the yellow end.
    QLinearGradient gradient(0, 0, 0, 600);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::yellow);
    palette.setBrush(QPalette::Window, gradient);
    plot->setPalette(palette);
    plot->resize(600, 600);
    QCoreApplication::processEvents();
    // Near the gradient's yellow end.
    const QColor end = corner();
    // At y = 598 red and green are about 254. A background kept from the old size would end near
    // 398 / 600 of the way, at about 169, and fail.
    QVERIFY2(end.red() > 240 && end.green() > 240 && end.blue() < 20, qPrintable(end.name()));
}

KESSA_TEST_MAIN(tst_QwtPolarCanvas)
#include "tst_qwtpolarcanvas.moc"
