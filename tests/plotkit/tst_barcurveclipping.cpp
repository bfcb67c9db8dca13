// The bar curve skips the clipper when its outline lies wholly inside the
// clip rectangle. What it draws must stay what the clipper gives, inside, across
// and on the rectangle's edges.
#include "kessatest.h"

#include "recordingpaintdevice.h"

#include "fnwqwtplothistogram.h"

#include <QPainter>
#include <QtTest>

#include <qwt_clipper.h>
#include <qwt_scale_map.h>

#include <random>

namespace {

const QRectF CanvasRect(0, 0, 400, 300);

QwtScaleMap map(double s1, double s2, double p1, double p2)
{
    QwtScaleMap m;
    m.setScaleInterval(s1, s2);
    m.setPaintInterval(p1, p2);
    return m;
}

// The one polyline the curve draws (all of its pieces, in order).
QPolygonF drawn(FNWQwtPlotHistogram &curve, bool clip, const QwtScaleMap &xMap,
                const QwtScaleMap &yMap)
{
    curve.setPaintAttribute(QwtPlotCurve::ClipPolygons, clip);
    RecordingPaintDevice device(CanvasRect.size().toSize());
    {
        QPainter painter(&device);
        curve.draw(&painter, xMap, yMap, CanvasRect);
    }
    QPolygonF points;
    for (const RecordedPaint &item : device.items(RecordedPaint::Polyline))
        points += item.points;
    return points;
}

void compareWithClipper(const QVector<QPointF> &samples, const QwtScaleMap &xMap,
                        const QwtScaleMap &yMap, qreal penWidth)
{
    FNWQwtPlotHistogram curve;
    curve.setStyle(static_cast<QwtPlotCurve::CurveStyle>(QwtPlotCurve::UserCurve));
    curve.setSamples(samples);
    curve.setPen(QPen(Qt::black, penWidth));
    const QPolygonF outline = drawn(curve, false, xMap, yMap);
    const qreal pw = qMax(qreal(1.0), penWidth);
    const QPolygonF expected =
        QwtClipper::clipPolygonF(CanvasRect.adjusted(-pw, -pw, pw, pw), outline, false);
    QCOMPARE(drawn(curve, true, xMap, yMap), expected);
}

} // namespace

class tst_BarCurveClipping : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheClipper_data();
    void sameAsTheClipper();
    void randomCurvesSameAsTheClipper();
};

void tst_BarCurveClipping::sameAsTheClipper_data()
{
    QTest::addColumn<QVector<QPointF>>("samples");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("penWidth");

    const QVector<QPointF> bars{{1, 20}, {2, 35}, {3, 25}, {4, 30}, {5, 22}};
    QTest::newRow("wholly inside") << bars << 100.0 << 1.0;
    QTest::newRow("tops above the canvas") << bars << 28.0 << 1.0;
    QTest::newRow("wide pen, inside") << bars << 100.0 << 4.0;
    // y 100 maps to paint y 0, one pen width inside the grown rectangle's edge.
    QTest::newRow("top on the canvas edge") << QVector<QPointF>{{1, 100}, {2, 50}, {3, 60}} << 100.0 << 1.0;
    QTest::newRow("top on the grown edge") << QVector<QPointF>{{1, 100}, {2, 50}, {3, 60}} << 99.0 << 0.5;
    QTest::newRow("one bar") << QVector<QPointF>{{3, 40}} << 100.0 << 1.0;
    QTest::newRow("bars left of the canvas") << QVector<QPointF>{{-3, 40}, {-2, 50}, {-1, 45}, {0, 42}, {1, 47}}
                                             << 100.0 << 1.0;
}

void tst_BarCurveClipping::sameAsTheClipper()
{
    QFETCH(QVector<QPointF>, samples);
    QFETCH(double, yMax);
    QFETCH(double, penWidth);
    // x 0 .. 6 over the canvas width, y 0 .. yMax upwards over its height.
    compareWithClipper(samples, map(0, 6, 0, 400), map(0, yMax, 300, 0), penWidth);
}

void tst_BarCurveClipping::randomCurvesSameAsTheClipper()
{
    std::mt19937 random(3105u);
    std::uniform_real_distribution<double> value(-50.0, 150.0);
    for (int n = 0; n < 300; ++n) {
        const int count = 1 + int(random() % 60);
        QVector<QPointF> samples;
        for (int i = 0; i < count; ++i)
            samples.append(QPointF(i, value(random)));
        // Zoomed in, out and shifted views of the same bars.
        const double x1 = value(random) / 5.0;
        const double x2 = x1 + 5.0 + random() % 80;
        const double y1 = value(random) - 60.0;
        const double y2 = y1 + 20.0 + random() % 200;
        compareWithClipper(samples, map(x1, x2, 0, 400), map(y1, y2, 300, 0),
                           0.5 + (random() % 6) * 0.5);
    }
}

KESSA_TEST_MAIN(tst_BarCurveClipping)
#include "tst_barcurveclipping.moc"
