/*
 * Checks how a curve class turns samples into bars, by looking at what it paints. Samples go
 * through two fixed scale maps and draw() into a recording device, and the recorded polylines are
 * compared with corners written in plot units and converted by pixels(). Where recorded calls do
 * not tell enough, the tests paint on an image or grab a shown plot and look at the pixels. The
 * last test also reads the process's resident memory from /proc, which ties it to Linux.
 */
#include "fnwqwtplothistogram.h"

#include "kessatest.h"
#include "plotkittesthelpers.h"
#include "pointarrayseries.h"
#include "recordingpaintdevice.h"

#include <QFile>
#include <QPainter>

#include <cmath>

#include <unistd.h>

// The data functions pass sample lists and outlines through addColumn and QFETCH, which need the
// type known to Qt's meta type system.
Q_DECLARE_METATYPE(QVector<QPointF>)

namespace {

// Opens the drawing operations to the test.
class OpenHistogram : public FNWQwtPlotHistogram
{
public:
    using FNWQwtPlotHistogram::drawBarCurve;
    using FNWQwtPlotHistogram::drawCurve;
};

// x: 0..10 onto pixels 0..100; y: 0..100 onto pixels 200..0 (10 and 2 pixels a unit).
QwtScaleMap xMap()
{
    QwtScaleMap map;
    map.setScaleInterval(0, 10);
    map.setPaintInterval(0, 100);
    return map;
}

// The paint interval runs backwards because pixel rows grow downward: y = 20 lands on 200 - 20 * 2
// = 160.
QwtScaleMap yMap()
{
    QwtScaleMap map;
    map.setScaleInterval(0, 100);
    map.setPaintInterval(200, 0);
    return map;
}

// Must match the paint intervals of xMap() and yMap() and the device size in draw(). Expected clip
// positions are counted from its top edge at 0.
const QRectF kCanvas(0, 0, 100, 200);

// Corners in plot units, as the bar outline runs: bottom left, top left,
// top right, bottom right.
QPolygonF pixels(const QVector<QPointF> &plotPoints)
{
    // Uses the same maps as draw(), so expected and recorded points come from the same arithmetic:
    // (0.5, 15) becomes (5, 170).
    QPolygonF result;
    for (const QPointF &p : plotPoints)
        result << QPointF(xMap().transform(p.x()), yMap().transform(p.y()));
    return result;
}

// Calls drawCurve directly, so the style argument decides what is drawn and the curve's own
// style() can stay at Lines. The pen likewise comes from the painter, not from the curve. Both
// from and to are inclusive sample indices: 0 to 2 draws three samples.
QList<RecordedPaint> draw(const OpenHistogram &curve, int style, int from, int to, const QPen &pen = QPen())
{
    RecordingPaintDevice device(QSize(100, 200));
    {
        // The inner block destroys the painter, and so ends painting, before the recorded items
        // are read.
        QPainter painter(&device);
        painter.setPen(pen);
        curve.drawCurve(&painter, style, xMap(), yMap(), kCanvas, from, to);
    }
    return device.items();
}

} // namespace

// Qt Test runs each slot as a test. A slot ending in _data is not a test itself: it fills the
// table of rows for the slot named before the suffix, which then runs once a row.
class tst_FNWQwtPlotHistogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAndAlias();
    void barGeometry_data();
    void barGeometry();
    void styleDecidesBars_data();
    void styleDecidesBars();
    void emptyRangeDrawsNothing();
    void clipRectangleGrowsByPenWidth_data();
    void clipRectangleGrowsByPenWidth();
    void brushFillsTheOutline();
    void rasterStrokesOnePolyline_data();
    void rasterStrokesOnePolyline();
    void screenshotShowsBars();
    void linesTouchTheirPolylineOnly();
};

void tst_FNWQwtPlotHistogram::defaultsAndAlias()
{
    FNWQwtPlotHistogram curve;
    QCOMPARE(curve.barHeight, 5.0);
    QCOMPARE(FNWQwtPlotHistogram::kDefaultTailLength, 5.0);
    QVERIFY(curve.title().isEmpty());
    QCOMPARE(curve.style(), QwtPlotCurve::Lines);

    // Both names must reach one stored value, so a write through either one is read back through
    // the other, in both directions.
    curve.tailLength = 2.0;
    QCOMPARE(curve.barHeight, 2.0);
    curve.barHeight = 0.1;
    QCOMPARE(curve.tailLength, 0.1);
}

void tst_FNWQwtPlotHistogram::barGeometry_data()
{
    QTest::addColumn<QVector<QPointF>>("samples");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QVector<QPointF>>("outline");  // plot units

    // A bar is as wide as the distance to the next sample and centred on its own: for sample 0
    // that is 2 - 1 = 1, so x runs from 0.5 to 1.5. The top is the sample's value 20 and the
    // bottom lies the default barHeight of 5 below it, at 15.
    QTest::newRow("three even samples")
        << QVector<QPointF>{{1, 20}, {2, 30}, {3, 40}} << 0 << 2
        << QVector<QPointF>{{0.5, 15}, {0.5, 20}, {1.5, 20}, {1.5, 15},
                            {1.5, 25}, {1.5, 30}, {2.5, 30}, {2.5, 25},
                            {2.5, 35}, {2.5, 40}, {3.5, 40}, {3.5, 35}};
    // With no neighbour there is no spacing to take, yet the four corners are still written, in
    // two coinciding pairs.
    QTest::newRow("one sample: zero-width bar")
        << QVector<QPointF>{{2, 20}} << 0 << 0
        << QVector<QPointF>{{2, 15}, {2, 20}, {2, 20}, {2, 15}};
    // The first bar still gets its width from the next sample. The last one does not fall back on
    // that spacing of 1 when the series has just two samples.
    QTest::newRow("two samples: last bar has zero width")
        << QVector<QPointF>{{1, 20}, {2, 30}} << 0 << 1
        << QVector<QPointF>{{0.5, 15}, {0.5, 20}, {1.5, 20}, {1.5, 15},
                            {2, 25}, {2, 30}, {2, 30}, {2, 25}};
    // The uneven spacing tells the two rules apart. Bar 1 takes 3 - 1 = 2 and spans 0 to 2; the
    // last bar has no next sample and takes 1 - 0 = 1, spanning 2.5 to 3.5.
    QTest::newRow("last bar takes the spacing of samples 0 and 1")
        << QVector<QPointF>{{0, 20}, {1, 30}, {3, 40}} << 0 << 2
        << QVector<QPointF>{{-0.5, 15}, {-0.5, 20}, {0.5, 20}, {0.5, 15},
                            {0, 25}, {0, 30}, {2, 30}, {2, 25},
                            {2.5, 35}, {2.5, 40}, {3.5, 40}, {3.5, 35}};
    // The last bar's width comes from the start of the series, not from the start of the drawn
    // range. Had it used samples 1 and 2, its width would be 2 and it would span 2 to 4.
    QTest::newRow("part of the series")
        << QVector<QPointF>{{0, 20}, {1, 30}, {3, 40}} << 1 << 2
        << QVector<QPointF>{{0, 25}, {0, 30}, {2, 30}, {2, 25},
                            {2.5, 35}, {2.5, 40}, {3.5, 40}, {3.5, 35}};
}

void tst_FNWQwtPlotHistogram::barGeometry()
{
    QFETCH(QVector<QPointF>, samples);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QVector<QPointF>, outline);

    OpenHistogram curve;
    curve.setPaintAttribute(QwtPlotCurve::ClipPolygons, false);  // bars may reach left of the canvas
    curve.setSamples(samples);
    const QList<RecordedPaint> items = draw(curve, QwtPlotCurve::UserCurve, from, to);

    // The bars must arrive as a single polyline: the bottom right corner of one bar is followed
    // directly by the bottom left corner of the next, with no break between them.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().kind, RecordedPaint::Polyline);
    QCOMPARE(items.first().points, pixels(outline));
}

void tst_FNWQwtPlotHistogram::styleDecidesBars_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("points");  // of the one polyline; 0: nothing drawn

    // The styles on both sides of 100, the value of UserCurve, fix the boundary: bars start at 100
    // itself. Three samples give 3 * 4 = 12 corners.
    QTest::newRow("lines: through the samples") << int(QwtPlotCurve::Lines) << 3;
    QTest::newRow("99: a Qwt style that draws nothing") << 99 << 0;
    QTest::newRow("100: bars") << 100 << 12;
    QTest::newRow("above 100: bars") << 150 << 12;
}

void tst_FNWQwtPlotHistogram::styleDecidesBars()
{
    QFETCH(int, style);
    QFETCH(int, points);

    OpenHistogram curve;
    // Qwt's filter may merge points that fall close together, which would make the point count of
    // the Lines row depend on the pixel positions.
    curve.setPaintAttribute(QwtPlotCurve::FilterPoints, false);
    curve.setSamples(QVector<QPointF>{{1, 20}, {2, 30}, {3, 40}});
    const QList<RecordedPaint> items = draw(curve, style, 0, 2);

    if (points == 0) {
        QVERIFY(items.isEmpty());
    } else {
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().points.size(), points);
    }
    if (style == QwtPlotCurve::Lines)
        QCOMPARE(items.first().points, pixels({{1, 20}, {2, 30}, {3, 40}}));
}

void tst_FNWQwtPlotHistogram::emptyRangeDrawsNothing()
{
    OpenHistogram curve;
    // With a brush set, a stray fill would be recorded as well as a stray outline.
    curve.setBrush(Qt::red);
    curve.setSamples(QVector<QPointF>{{1, 20}, {2, 30}, {3, 40}});

    RecordingPaintDevice device(QSize(100, 200));
    {
        QPainter painter(&device);
        // The range 2 to 1 holds no sample. drawBarCurve is called directly so that the result
        // does not rest on any handling of the range in drawCurve.
        curve.drawBarCurve(&painter, QwtPlotCurve::UserCurve, xMap(), yMap(), kCanvas, 2, 1);
    }
    QVERIFY(device.items().isEmpty());
}

void tst_FNWQwtPlotHistogram::clipRectangleGrowsByPenWidth_data()
{
    QTest::addColumn<bool>("clip");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("topEdge");  // where the outline meets the canvas top

    // The clip rectangle grows by the larger of 1 and the pen width, so the stroke along the cut
    // edge stays outside the canvas. The canvas top is 0, which puts the cut at -1 for widths 0
    // and 0.5 and at -3 for width 3.
    QTest::newRow("hairline: grown by 1") << true << 0.0 << -1.0;
    QTest::newRow("narrow pen: grown by 1") << true << 0.5 << -1.0;
    QTest::newRow("wide pen: grown by its width") << true << 3.0 << -3.0;
    // Unclipped, the top stays where the map puts it: 200 - 150 * 2 = -100.
    QTest::newRow("clipping off") << false << 1.0 << -100.0;
}

void tst_FNWQwtPlotHistogram::clipRectangleGrowsByPenWidth()
{
    QFETCH(bool, clip);
    QFETCH(double, penWidth);
    QFETCH(double, topEdge);

    OpenHistogram curve;
    curve.setPaintAttribute(QwtPlotCurve::ClipPolygons, clip);
    // Puts the bar's bottom at y = 50, pixel 100, so the bar crosses the canvas top and part of it
    // is left after clipping.
    curve.barHeight = 100.0;
    // One bar whose top (y = 150) lies 100 pixels above the canvas.
    curve.setSamples(QVector<QPointF>{{4, 150}, {5, 150}, {6, 150}});
    const QList<RecordedPaint> items = draw(curve, QwtPlotCurve::UserCurve, 1, 1, QPen(Qt::black, penWidth));

    QCOMPARE(items.size(), 1);
    // Starts above any pixel value in use; the smallest y is the topmost point.
    double top = 1e9;
    for (const QPointF &p : items.first().points)
        top = qMin(top, p.y());
    QCOMPARE(top, topEdge);
}

void tst_FNWQwtPlotHistogram::brushFillsTheOutline()
{
    OpenHistogram curve;
    curve.setBrush(QBrush(Qt::green));
    curve.setSamples(QVector<QPointF>{{1, 20}, {2, 30}, {3, 40}});
    const QList<RecordedPaint> items = draw(curve, QwtPlotCurve::UserCurve, 0, 2);

    QCOMPARE(items.size(), 2);
    // The order counts: the outline is recorded before the fill.
    QCOMPARE(items.at(0).kind, RecordedPaint::Polyline);
    QCOMPARE(items.at(1).kind, RecordedPaint::Polygon);
    QCOMPARE(items.at(1).brush.color(), QColor(Qt::green));
    // The fill starts with the outline's corners, closed toward the baseline.
    QCOMPARE(items.at(1).points.mid(0, 12), items.at(0).points);
}

void tst_FNWQwtPlotHistogram::rasterStrokesOnePolyline_data()
{
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("topValue");  // of every other bar

    QTest::newRow("program pen, inside") << 1.0 << 60.0;
    QTest::newRow("wide pen, inside") << 3.0 << 60.0;
    QTest::newRow("wide pen, clipped at the top") << 3.0 << 150.0;
}

// On an image the outline is stroked as one polyline, with joins at every
// corner: the pixels of one drawPolyline of the same points under the same pen.
void tst_FNWQwtPlotHistogram::rasterStrokesOnePolyline()
{
    QFETCH(double, penWidth);
    QFETCH(double, topValue);

    OpenHistogram curve;
    // The top value decides whether the odd bars are cut: at 60 they span pixels 80 to 140, while
    // at 150 they span -100 to -40 and lie wholly above the canvas.
    curve.barHeight = 30.0;
    QVector<QPointF> samples;
    // Even bars have tops rising from 40 to 64, odd ones share topValue. With a spacing of 1, the
    // nine bars touch and cover x from 0 to 9.
    for (int i = 0; i < 9; ++i)
        samples << QPointF(0.5 + i, i % 2 ? topValue : 40.0 + 3 * i);
    curve.setSamples(samples);
    // Caps and joins of different shape make a split visible: an outline stroked in pieces would
    // end in square caps where a single polyline has bevel joins.
    const QPen pen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

    // This drawing supplies the points for the reference image. Its pen, canvas and range must
    // equal those of the drawing on the image below, since the pen width also moves the clip edge.
    const QList<RecordedPaint> items = draw(curve, QwtPlotCurve::UserCurve, 0, 8, pen);
    QCOMPARE(items.size(), 1);
    QVERIFY(items.first().points.size() > 7);

    QImage ours(100, 200, QImage::Format_ARGB32_Premultiplied);
    ours.fill(Qt::white);
    // A QImage copy shares its pixels until one side is painted on, so both start out white and
    // then separate.
    QImage reference = ours;
    {
        QPainter painter(&ours);
        painter.setPen(pen);
        curve.drawCurve(&painter, QwtPlotCurve::UserCurve, xMap(), yMap(), kCanvas, 0, 8);
    }
    {
        QPainter painter(&reference);
        painter.setPen(pen);
        painter.drawPolyline(items.first().points);
    }
    QCOMPARE(ours, reference);
}

void tst_FNWQwtPlotHistogram::screenshotShowsBars()
{
    PlainStyler styler;
    FNWPlot plot(&styler, nullptr);
    plot.init();
    plot.setBackgroundColor(Qt::white);
    QVERIFY(showPixelExactPlot(&plot));

    auto *curve = new FNWQwtPlotHistogram;
    curve->setStyle(QwtPlotCurve::UserCurve);
    curve->setPen(QPen(Qt::blue, 1));
    // The search below compares with pure blue, which blended edge pixels would not match.
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, false);
    curve->barHeight = 40.0;
    QVector<QPointF> samples;
    for (int i = 1; i <= 7; ++i)
        samples << QPointF(i * 50, 100 + i * 20);
    curve->setSamples(samples);
    plot.addCurve(curve, false);
    plot.replot();

    const QImage shot = plot.canvas()->grab().toImage();
    kessaSaveScreenshot(shot, QStringLiteral("plotkit-bars.png"));

    // Accepts a match within one pixel in any direction, to absorb rounding between plot positions
    // and pixels. For the negated checks this means the whole 3 by 3 square must be free of blue.
    const auto blueNear = [&](const QPointF &plotPos) {
        const QPoint p = pixelOf(plot, plotPos);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (shot.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::blue))
                    return true;
            }
        }
        return false;
    };
    // Bar 2 (x = 100, top at y = 140) spans x 75..125 and y 100..140.
    QVERIFY(blueNear(QPointF(100, 140)));  // its top
    QVERIFY(blueNear(QPointF(75, 120)));   // its left side
    QVERIFY(blueNear(QPointF(125, 130)));  // its right side
    QVERIFY(!blueNear(QPointF(100, 120))); // inside: outline only
    QVERIFY(!blueNear(QPointF(100, 60)));  // below the bar
}

// The memory the process holds in RAM, in bytes.
static qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The fields of statm are counted in pages and the second is the resident size, hence the
    // factor of the page size. Failure gives -1, which the caller's check for a positive start
    // value catches.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A view of millions of samples whose clipped polyline has a few hundred
// points: the room made for every sample of the view is not cleared, so a
// first drawing holds in memory no more than the polyline written into it.
void tst_FNWQwtPlotHistogram::linesTouchTheirPolylineOnly()
{
    constexpr int kSamples = 4000000;
    QVector<QPointF> points(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        // The factor 10.0 comes first so that the product is a double; x then runs from 0 to just
        // under 10, the width of xMap().
        const double x = 10.0 * i / kSamples;
        points[i] = QPointF(x, 50.0 + 20.0 * std::sin(x));
    }
    auto *series = new PointArraySeries(points);
    OpenHistogram curve;
    // The curve takes ownership of the series. The plain pointer is kept to read its ranges
    // afterwards, which is valid as long as the curve lives and keeps this data.
    curve.setData(series);
    curve.setStyle(QwtPlotCurve::Lines);
    QImage image(100, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));

    // Measured after the samples, the image and the painter exist, so that just the memory taken
    // by the drawing is counted.
    const qint64 before = residentBytes();
    QVERIFY(before > 0);
    curve.drawCurve(&painter, QwtPlotCurve::Lines, xMap(), yMap(), kCanvas, 0, kSamples - 1);
    const qint64 grown = residentBytes() - before;
    painter.end();
    QVERIFY(!series->ranges.isEmpty());
    // Makes sure the curve was really painted, as a drawing that did nothing would also use no
    // memory. Column 50 is x = 5, where the sine puts the line near y = 30.8, row 138.
    QVERIFY(image.pixel(50, int(yMap().transform(50.0 + 20.0 * std::sin(5.0)))) != QColor(Qt::white).rgb());
    // The samples' room is 64 MB.
    QVERIFY2(grown < 8 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes more in RAM").arg(grown)));
}

KESSA_TEST_MAIN(tst_FNWQwtPlotHistogram)
#include "tst_fnwqwtplothistogram.moc"
