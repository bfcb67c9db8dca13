/*
 * Draws a complete polar plot with a grid and two bar curves and checks the result in two ways.
 * The plot is first rendered into a recording device, whose ellipses, lines, texts and polylines
 * are compared with positions worked out from the plot's scales. It is then grabbed as an image,
 * where one pixel of each curve must have the curve's colour. The styler's dash pattern and pens
 * are what tells grid and curves apart in the recording, so changing them means changing the
 * filters in the test.
 */
#include "kessatest.h"
#include "polarkittestsupport.h"
#include "recordingpaintdevice.h"

#include <fnwpointtopolarseriesdataadapter.h>
#include <fnwqwtpolarhistogram.h>

#include <qwt_polar_canvas.h>
#include <qwt_series_data.h>

#include <QDir>
#include <QImage>
#include <QtMath>

namespace {

// A desktop look: dashed grey grid with all five axes, red and blue curves.
class DeskStyler : public FNWPolarStyler
{
public:
    void stylePlot(FNWPolarPlot *plot) override
    {
        plot->setFrameStyle(QFrame::NoFrame);
        plot->setStyleSheet(QStringLiteral("QwtPolarPlot { background-color: white; }"));
        plot->setPlotBackground(QBrush(QColor(239, 239, 239)));
    }
    void styleGrid(QwtPolarGrid *grid) override
    {
        // Width 0 makes a cosmetic pen, one pixel wide under any transformation.
        grid->setPen(QPen(Qt::darkGray, 0, Qt::DashLine));
        // With auto scaling the radial axes follow the visible interval; without it the ticks stay
        // on the scale the test sets.
        grid->setGridAttribute(QwtPolarGrid::AutoScaling, false);
        for (int axisId = 0; axisId < QwtPolar::AxisCount; ++axisId)
            grid->showAxis(axisId);
    }
    void styleCurve(QwtPolarCurve *curve, int index) override
    {
        // The index follows the order of adding, so the first curve is red and the second blue.
        curve->setPen(QPen(index == 0 ? Qt::red : Qt::blue, 2));
    }
};

// One bar per unit of azimuth, centred at i + 0.5, around radius 80.
FNWQwtPolarHistogram *barCurve(const QString &title, double amplitude, double phase)
{
    QVector<QPointF> bars;
    double sum = 0.0;
    for (int i = 0; i < 24; ++i) {
        // The angle grows by 30 degrees a bar, so 24 bars make two full sine waves. With amplitude
        // 12 and phase 0, bar 3 has sin(90 degrees) = 1 and the value 1012.
        const double value = 1000.0 + amplitude * std::sin(phase + i * M_PI / 6.0);
        bars.append(QPointF(i + 0.5, value));
        sum += value;
    }
    FNWPointToPolarSeriesDataAdapter *adapter =
        new FNWPointToPolarSeriesDataAdapter(new QwtPointSeriesData(bars), 80.0);
    // The mean serves as the zero level. The sine waves cancel out over whole periods, so it is
    // 1000 but for rounding.
    adapter->setZeroLevel(sum / bars.size());

    FNWQwtPolarHistogram *curve = new FNWQwtPolarHistogram;
    curve->setTitle(title);
    // Qwt reserves this style for derived classes and draws nothing for it itself; the histogram
    // class has to do the drawing.
    curve->setStyle(QwtPolarCurve::UserCurve);
    curve->setData(adapter);
    return curve;
}

double distance(const QPointF &a, const QPointF &b)
{
    // A QPoint converts to QPointF, so canvas pixels can be passed here too.
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

class tst_FNWPolarPlotRendering : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gridScalesAndTwoBarCurves();
};

void tst_FNWPolarPlotRendering::init()
{
    // QtTest runs init before each test function. The remembered step is static and would
    // otherwise carry over from earlier plots.
    FNWQwtPolarHistogram::resetRememberedAzimuthStep();
}

void tst_FNWPolarPlotRendering::gridScalesAndTwoBarCurves()
{
    DeskStyler styler;
    auto plot = makePolarPlot(&styler, QSize(500, 500));
    // In radians: the azimuth scale starts at the top and not in the east.
    plot->setAzimuthOrigin(M_PI_2);
    // Qwt counts azimuth anticlockwise, so the scale runs backwards from 24 to 0 to make the
    // values grow clockwise. Ticks come every 6 units, and 0 and 24 meet at the top.
    plot->setScale(QwtPolar::Azimuth, 24.0, 0.0, 6.0);
    plot->setScale(QwtPolar::Radius, 0.0, 120.0, 40.0);
    plot->addCurve(barCurve("first", 12.0, 0.0));
    plot->addCurve(barCurve("second", 8.0, 1.0));
    plot->replot();

    const QRectF rect = plot->plotRect();
    const QPointF pole = rect.center();
    const double radius = 0.5 * rect.width();
    QVERIFY(radius > 150.0);

    // As large as the plot, since recorded positions are compared directly with the plot's own
    // coordinates.
    RecordingPaintDevice device(QSize(500, 500));
    plot->render(&device);

    // Scale circles at 40, 80 and 120, dashed.
    int circles = 0;
    for (const RecordedPaint &ellipse : device.items(RecordedPaint::Ellipse)) {
        if (ellipse.pen.style() != Qt::DashLine)
            continue;
        ++circles;
        QVERIFY(distance(ellipse.rect.center(), pole) < 1e-6);
        // Turns pixels back into scale units. With an outer radius of 210 px, a circle 140 px wide
        // gives 70 / 210 * 120 = 40.
        const double r = 0.5 * ellipse.rect.width() / radius * 120.0;
        QVERIFY2(qAbs(r - 40.0) < 1e-6 || qAbs(r - 80.0) < 1e-6 || qAbs(r - 120.0) < 1e-6,
                 qPrintable(QString::number(r)));
    }
    QCOMPARE(circles, 3);

    // Spokes to the four azimuth ticks (the right and bottom axes run along two of them).
    const QList<QPointF> expectedEnds{ pole + QPointF(0, -radius), pole + QPointF(radius, 0),
                                       pole + QPointF(0, radius), pole + QPointF(-radius, 0) };
    QList<QPointF> spokeEnds;
    for (const RecordedPaint &line : device.items(RecordedPaint::Lines)) {
        if (line.pen.style() != Qt::DashLine || line.points.size() != 2 || line.points.at(0) != pole)
            continue;
        for (const QPointF &end : expectedEnds) {
            // Each end is counted once, even if the spoke shared by 0 and 24 is drawn twice.
            if (distance(line.points.at(1), end) < 1e-6 && !spokeEnds.contains(end))
                spokeEnds.append(end);
        }
    }
    QCOMPARE(spokeEnds.size(), 4);

    // Azimuth labels round the circle, 0 at the top; radial labels on the four axes.
    const QStringList texts = device.texts();
    for (const char *label : { "0", "6", "12", "18" })
        QVERIFY2(texts.contains(QLatin1String(label)), label);
    // 24 would fall on the same spot as 0 and must be left out.
    QVERIFY(!texts.contains("24"));
    for (const char *label : { "40", "80", "120" })
        QCOMPARE(texts.count(QLatin1String(label)), 4);
    for (const RecordedPaint &text : device.items(RecordedPaint::Text)) {
        // 6 of 24 is a quarter turn clockwise from the top, so this label stands level with the
        // pole and beyond the right edge.
        if (text.text == "6" && text.rect.center().x() > pole.x())
            QVERIFY(qAbs(text.rect.center().y() - pole.y()) < 2.0 && text.rect.left() > rect.right());
    }

    // Two rings of 24 bars, five points each, in the curves' pens.
    const QList<RecordedPaint> rings = device.items(RecordedPaint::Polyline);
    QCOMPARE(rings.size(), 2);
    QCOMPARE(rings.at(0).pen, QPen(Qt::red, 2));
    QCOMPARE(rings.at(1).pen, QPen(Qt::blue, 2));
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(rings.at(c).points.size(), 120);
        const QwtPolarCurve *curve = plot->getCurves().at(c);
        // Each bar's arc starts half a bar before its sample, at the sample's radius.
        for (int i = 0; i < 24; ++i) {
            const QwtPointPolar s = curve->sample(i);
            // The sample lies at i + 0.5, so the arc starts at i. transform rounds to whole
            // pixels, up to about 0.71 px off diagonally, hence the tolerance of 1.
            const QPoint expected = plot->canvas()->transform(QwtPointPolar(s.azimuth() - 0.5, s.radius()));
            QVERIFY2(distance(rings.at(c).points.at(5 * i), expected) <= 1.0,
                     qPrintable(QStringLiteral("curve %1 bar %2").arg(c).arg(i)));
        }
    }

    const QImage image = plot->grab().toImage();
    // Saved before the colours are checked, so the picture is there even when a check fails.
    kessaSaveScreenshot(image, QStringLiteral("fnwpolarplot.png"));

    // The first bar's arc mid point shows the curve colour on screen.
    for (int c = 0; c < 2; ++c) {
        const QPointF mid = (rings.at(c).points.at(1) + rings.at(c).points.at(2)) / 2.0;
        const QColor pixel = image.pixelColor(mid.toPoint());
        // Limits instead of exact colours leave room for blended edges, yet rule out the
        // background, whose red and blue are both 239.
        if (c == 0)
            QVERIFY2(pixel.red() > 200 && pixel.blue() < 100, qPrintable(pixel.name()));
        else
            QVERIFY2(pixel.blue() > 200 && pixel.red() < 100, qPrintable(pixel.name()));
    }
}

KESSA_TEST_MAIN(tst_FNWPolarPlotRendering)
#include "tst_fnwpolarplotrendering.moc"
