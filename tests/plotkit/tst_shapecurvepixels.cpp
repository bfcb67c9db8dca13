// The shape curve fills the pieces of its polyline that stay in one pixel
// column instead of stroking them: its image must equal, pixel for pixel, the
// one QwtPlotCurve paints from every point.
#include "fnwcolumnlines_p.h"
#include "fnwqwtplothistogram.h"

#include "kessatest.h"

#include <QPainter>

#include <qwt_clipper.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_point_mapper.h>
#include <qwt_series_data.h>

#include <algorithm>
#include <cmath>
#include <random>


namespace {

const QSize kPlotSize(1600, 900);
const int kBars = 24;

enum Order { AsRecorded, Rotated, Flipped };

// A shape recording: bar tops with a runout wave, gaps between the bars, noise.
QVector<QPointF> shape(int count, Order order)
{
    std::mt19937 random(17u);
    std::normal_distribution<double> noise(0.0, 0.4);
    QVector<double> ys(count);
    for (int i = 0; i < count; ++i) {
        const double inBar = std::fmod(double(i) * kBars / count, 1.0);
        const double gap = inBar > 0.92 ? -8.0 : 0.0;
        ys[i] = 12.0 * std::sin(2.0 * M_PI * i / count) + gap + noise(random);
    }
    if (order == Rotated)
        std::rotate(ys.begin(), ys.begin() + count / 3, ys.end());
    else if (order == Flipped)
        std::reverse(ys.begin(), ys.end());
    QVector<QPointF> points(count);
    for (int i = 0; i < count; ++i)
        points[i] = QPointF(double(i) * kBars / count, ys.at(i));
    return points;
}

struct View
{
    QwtInterval x;
    QwtInterval y;
};

QImage render(QwtPlotCurve *curve, const QVector<QPointF> &points, const View &view, const QPen &pen)
{
    QwtPlot plot;
    plot.resize(kPlotSize);
    plot.setAxisScale(QwtPlot::xBottom, view.x.minValue(), view.x.maxValue());
    plot.setAxisScale(QwtPlot::yLeft, view.y.minValue(), view.y.maxValue());
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setPen(pen);
    curve->setSamples(points);
    curve->attach(&plot);
    plot.replot();
    QImage image(kPlotSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    plot.render(&image);
    return image;
}

int pixelsOf(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color.rgb();
    }
    return n;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// The program's pen: the line thickness in the measurement's colour.
QPen programPen(double width = 1.0)
{
    return QPen(QBrush(QColor(0, 85, 170)), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

class tst_ShapeCurvePixels : public QObject
{
    Q_OBJECT

private slots:
    void sameImageAsEveryPoint_data();
    void sameImageAsEveryPoint();
    void columnPiecesAsTheStroker_data();
    void columnPiecesAsTheStroker();
    void appliesToThinOpaquePens_data();
    void appliesToThinOpaquePens();
};

void tst_ShapeCurvePixels::sameImageAsEveryPoint_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");
    // The share of Qwt's pieces that must be filled instead of stroked.
    QTest::addColumn<double>("filled");

    const QList<int> counts{100, 100000, 1000000};
    const QwtInterval whole(0, kBars);
    const QwtInterval all(-25, 15);
    for (int count : counts) {
        const double dense = count >= 100000 ? 0.5 : 0.0;
        const QByteArray name = QByteArray::number(count);
        QTest::newRow(name + " whole") << count << int(AsRecorded) << whole << all << dense;
        QTest::newRow(name + " zoomed out") << count << int(AsRecorded) << QwtInterval(-30, 60)
                                            << QwtInterval(-200, 150) << dense;
        // Peaks and gaps beyond the canvas' top and bottom: pieces cut at the clip edges.
        QTest::newRow(name + " zoomed in") << count << int(AsRecorded) << QwtInterval(3.1, 9.7)
                                           << QwtInterval(-2, 10) << 0.0;
        QTest::newRow(name + " zoomed in deep") << count << int(AsRecorded) << QwtInterval(5.0, 5.05) << all << 0.0;
        QTest::newRow(name + " rotated") << count << int(Rotated) << whole << all << dense;
        QTest::newRow(name + " flipped") << count << int(Flipped) << whole << all << dense;
        QTest::newRow(name + " flipped, zoomed in") << count << int(Flipped) << QwtInterval(14.2, 20.9)
                                                    << QwtInterval(3, 11) << 0.0;
    }
}

void tst_ShapeCurvePixels::sameImageAsEveryPoint()
{
    QFETCH(int, count);
    QFETCH(int, order);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);
    QFETCH(double, filled);

    const QVector<QPointF> points = shape(count, Order(order));
    const View view{x, y};
    // The same points through Qwt's own line drawing.
    const QImage full = render(new QwtPlotCurve, points, view, programPen());
    const QImage ours = render(new FNWQwtPlotHistogram, points, view, programPen());
    QCOMPARE(differingPixels(full, ours), 0);
    QVERIFY(pixelsOf(full, programPen().color()) > 100);

    // And the filling did happen: few pieces were left to the stroker.
    QwtPlot plot;
    plot.resize(kPlotSize);
    plot.setAxisScale(QwtPlot::xBottom, x.minValue(), x.maxValue());
    plot.setAxisScale(QwtPlot::yLeft, y.minValue(), y.maxValue());
    plot.updateLayout();
    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    QwtPointSeriesData series(points);
    const QRectF canvasRect(plot.canvas()->contentsRect());
    const QPolygonF polyline = QwtClipper::clipPolygonF(
        canvasRect.adjusted(-1, -1, 1, 1),
        mapper.toPolygonF(plot.canvasMap(QwtPlot::xBottom), plot.canvasMap(QwtPlot::yLeft), &series, 0,
                          count - 1),
        false);
    QImage image(plot.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(programPen());
    QVERIFY(FNWColumnLines::applies(&painter));
    const int pieces = (polyline.size() + 4) / 6;
    const int stroked = FNWColumnLines::draw(&painter, polyline);
    QVERIFY2(stroked <= pieces * (1.0 - filled), qPrintable(QStringLiteral("%1 of %2").arg(stroked).arg(pieces)));
}

void tst_ShapeCurvePixels::columnPiecesAsTheStroker_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("cap");
    QTest::newRow("width 1, square cap") << 1.0 << int(Qt::SquareCap);
    QTest::newRow("cosmetic, square cap") << 0.0 << int(Qt::SquareCap);
    QTest::newRow("width 1, round cap") << 1.0 << int(Qt::RoundCap);
}

// Every piece of up to five points in one column, with steps up to six
// pixels: Qt strokes it from its top to its bottom row, less its last pixel
// where the rule says so.
void tst_ShapeCurvePixels::columnPiecesAsTheStroker()
{
    QFETCH(double, width);
    QFETCH(int, cap);
    const int values = 7;
    const int first = 5;
    QImage image(3, first + values + 5, QImage::Format_RGB32);
    const QPen pen(QBrush(Qt::black), width, Qt::SolidLine, Qt::PenCapStyle(cap), Qt::BevelJoin);
    int checked = 0;
    for (int n = 2; n <= 5; ++n) {
        int combinations = 1;
        for (int i = 0; i < n; ++i)
            combinations *= values;
        for (int c = 0; c < combinations; ++c) {
            double ys[5];
            QPointF points[5];
            bool steps = true;
            for (int i = 0, rest = c; i < n; ++i, rest /= values) {
                ys[i] = first + rest % values;
                points[i] = QPointF(1, ys[i]);
                steps = steps && (i == 0 || ys[i] != ys[i - 1]);
            }
            if (!steps)
                continue;
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setPen(pen);
                painter.drawPolyline(points, n);
            }
            const double top = *std::min_element(ys, ys + n) + (FNWColumnLines::dropsLastPixel(ys, n) ? 1 : 0);
            const double bottom = *std::max_element(ys, ys + n);
            for (int py = 0; py < image.height(); ++py) {
                for (int px = 0; px < image.width(); ++px) {
                    const bool painted = image.pixel(px, py) != QColor(Qt::white).rgb();
                    const bool expected = px == 1 && py >= top && py <= bottom;
                    if (painted != expected) {
                        QString piece;
                        for (int i = 0; i < n; ++i)
                            piece += QStringLiteral(" %1").arg(ys[i]);
                        QFAIL(qPrintable(QStringLiteral("piece%1: pixel %2,%3").arg(piece).arg(px).arg(py)));
                    }
                }
            }
            ++checked;
        }
    }
    QVERIFY(checked > 10000);
}

void tst_ShapeCurvePixels::appliesToThinOpaquePens_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("applies");
    const QTransform none;
    QTest::newRow("program's pen") << programPen() << false << none << true;
    QTest::newRow("cosmetic pen") << QPen(Qt::red, 0) << false << none << true;
    QTest::newRow("moved by whole pixels") << programPen() << false << QTransform::fromTranslate(3, -2) << true;
    QTest::newRow("wider pen") << programPen(2.0) << false << none << false;
    QTest::newRow("antialiased") << programPen() << true << none << false;
    QTest::newRow("dashes") << QPen(QBrush(Qt::red), 1.0, Qt::DashLine) << false << none << false;
    QTest::newRow("see-through") << QPen(QColor(255, 0, 0, 128), 1.0) << false << none << false;
    QTest::newRow("flat cap") << QPen(QBrush(Qt::red), 1.0, Qt::SolidLine, Qt::FlatCap) << false << none << false;
    QTest::newRow("gradient") << QPen(QBrush(QLinearGradient(0, 0, 10, 10)), 1.0) << false << none << false;
    QTest::newRow("scaled") << programPen() << false << QTransform::fromScale(2, 2) << false;
    QTest::newRow("moved by half a pixel") << programPen() << false << QTransform::fromTranslate(0.5, 0) << false;
}

void tst_ShapeCurvePixels::appliesToThinOpaquePens()
{
    QFETCH(QPen, pen);
    QFETCH(bool, antialiased);
    QFETCH(QTransform, transform);
    QFETCH(bool, applies);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setTransform(transform);
    QCOMPARE(FNWColumnLines::applies(&painter), applies);
}

KESSA_TEST_MAIN(tst_ShapeCurvePixels)
#include "tst_shapecurvepixels.moc"
