// The shape curve fills the pieces of its polyline that stay in one pixel
// column instead of stroking them: its image must equal, pixel for pixel, the
// one QwtPlotCurve paints from every point; a wide pen's steps between columns
// are drawn as lines, within half a percent of the curve's pixels.
#include "fnwcolumnlines_p.h"
#include "fnwpointarray.h"
#include "fnwpolygonclip_p.h"
#include "fnwqwtplothistogram.h"

#include "kessatest.h"

#include <QPainter>

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_point_mapper.h>
#include <qwt_scale_map.h>
#include <qwt_series_data.h>
#include <qwt_transform.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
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

// A series of its own kind: the curve reads it point by point.
class PointByPoint : public QwtSeriesData<QPointF>
{
public:
    explicit PointByPoint(const QVector<QPointF> &points)
        : points(points)
    {
    }
    size_t size() const override { return size_t(points.size()); }
    QPointF sample(size_t i) const override { return points.at(int(i)); }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }

private:
    QVector<QPointF> points;
};

enum Series { Array, Generic };

// A series that hands out its points at once, stamped as they change.
class StampedArray : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    void setPoints(const QVector<QPointF> &points)
    {
        array = points;
        stamp = newStamp();
    }
    size_t size() const override { return size_t(array.size()); }
    QPointF sample(size_t i) const override { return array.at(int(i)); }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
    const QPointF *points() const override { return array.constData(); }
    quint64 pointsStamp() const override { return stamp; }

private:
    QVector<QPointF> array;
    quint64 stamp = 0;
};

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// A series that makes its points only as asked, in order along x by the way
// it makes them: counts what the curve asks of it.
class MadeAsAsked : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    explicit MadeAsAsked(const QVector<QPointF> &points)
        : array(points)
    {
    }
    size_t size() const override { return size_t(array.size()); }
    QPointF sample(size_t i) const override { return array.at(int(i)); }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
    const QPointF *points() const override
    {
        ++allAsked;
        return array.constData();
    }
    quint64 pointsStamp() const override { return 1; }
    const QPointF *pointRange(int from, int to) const override
    {
        made += to - from + 1;
        range = array.mid(from, to - from + 1);
        return range.constData();
    }
    double pointX(int i) const override { return array.at(i).x(); }
    bool ascendsInX() const override { return true; }

    mutable int allAsked = 0;
    mutable int made = 0;

private:
    QVector<QPointF> array;
    mutable QVector<QPointF> range;
};

// A shape recording kept as the program's shape series keeps it: each
// sample's height a code into a table of values, bars of uneven widths (one
// empty), heights a quantum apart (a hundred thousandth where the codes are
// wide, so that most differ), NaN in the gaps of every fourth bar.
struct CodedRecording
{
    QVector<int> starts; // each bar's first sample, and the count at the end
    QVector<quint16> codes;
    QVector<quint32> wideCodes;
    QVector<double> values;
    int size() const { return starts.last(); }
    quint32 code(int i) const { return wideCodes.isEmpty() ? codes.at(i) : wideCodes.at(i); }
};

CodedRecording codedRecording(int count, bool wide, bool withNaN)
{
    CodedRecording r;
    double weights = 0.0;
    for (int b = 0; b < kBars; ++b)
        weights += b == 7 ? 0.0 : 1.0 + (b % 3) * 0.5;
    double at = 0.0;
    for (int b = 0; b < kBars; ++b) {
        r.starts.append(int(at / weights * count));
        at += b == 7 ? 0.0 : 1.0 + (b % 3) * 0.5;
    }
    r.starts.append(count);
    std::mt19937 random(23u);
    std::normal_distribution<double> noise(0.0, 0.4);
    const double quantum = wide ? 1e-5 : 0.02;
    std::map<qint64, quint32> known;
    int bar = 0;
    for (int i = 0; i < count; ++i) {
        while (r.starts.at(bar + 1) <= i)
            ++bar;
        const double inBar = double(i - r.starts.at(bar)) / (r.starts.at(bar + 1) - r.starts.at(bar));
        const bool gap = inBar > 0.92;
        double y = 12.0 * std::sin(2.0 * M_PI * i / count) + (gap ? -8.0 : 0.0) + noise(random);
        qint64 key = std::llround(y / quantum);
        if (withNaN && gap && bar % 4 == 0)
            key = std::numeric_limits<qint64>::min();
        auto found = known.find(key);
        if (found == known.end()) {
            found = known.emplace(key, quint32(r.values.size())).first;
            r.values.append(key == std::numeric_limits<qint64>::min() ? std::nan("") : key * quantum);
        }
        if (wide)
            r.wideCodes.append(found->second);
        else
            r.codes.append(quint16(found->second));
    }
    return r;
}

// The recording's points read from origin on (backwards where flipped), the
// heights less shift, handed out as points and as coded points alike; counts
// which the curve asks for.
class CodedShape : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    CodedShape(const CodedRecording &recording, int origin, bool flipped, double shift)
        : r(recording)
        , origin(origin)
        , direction(flipped ? -1 : 1)
        , shift(shift)
    {
        for (int i = 0; i < r.size(); ++i)
            array.append(point(i));
    }
    size_t size() const override { return size_t(array.size()); }
    QPointF sample(size_t i) const override { return array.at(int(i)); }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
    const QPointF *points() const override { return array.constData(); }
    quint64 pointsStamp() const override { return stamp; }
    const QPointF *pointRange(int from, int to) const override
    {
        ranges += to - from + 1;
        return array.constData() + from;
    }
    double pointX(int i) const override { return array.at(i).x(); }
    bool ascendsInX() const override { return true; }
    bool codedPoints(int from, int to, FNWCodedPoints &coded) const override
    {
        ++codedAsked;
        coded.runs.clear();
        for (int i = from; i <= to; ++i) {
            const int b = barOf(i);
            const int index = indexOf(i);
            FNWCodedPoints::Run *run = coded.runs.isEmpty() ? nullptr : &coded.runs.last();
            if (run && run->bar == b && index == run->codeAt + run->count * direction) {
                ++run->count;
                continue;
            }
            coded.runs.append(FNWCodedPoints::Run{1, double(b), double(i - r.starts.at(b)), stepOf(b), index,
                                                  direction});
        }
        coded.codes = r.wideCodes.isEmpty() ? r.codes.constData() : nullptr;
        coded.wideCodes = r.wideCodes.isEmpty() ? nullptr : r.wideCodes.constData();
        coded.values = r.values.constData();
        coded.valueCount = r.values.size();
        coded.shift = shift;
        return true;
    }

    mutable int ranges = 0;
    mutable int codedAsked = 0;

private:
    int barOf(int i) const { return int(std::upper_bound(r.starts.cbegin(), r.starts.cend(), i) - r.starts.cbegin()) - 1; }
    double stepOf(int b) const { return 1.0 / (r.starts.at(b + 1) - r.starts.at(b)); }
    int indexOf(int i) const { return int(((qint64(origin) + qint64(direction) * i) % r.size() + r.size()) % r.size()); }
    QPointF point(int i) const
    {
        const int b = barOf(i);
        return QPointF(b + (i - r.starts.at(b)) * stepOf(b), r.values.at(int(r.code(indexOf(i)))) - shift);
    }

    const CodedRecording r;
    const int origin;
    const int direction;
    const double shift;
    QVector<QPointF> array;
    const quint64 stamp = newStamp();
};

// The plot replotted and rendered on white.
QImage renderedOnWhite(QwtPlot &plot)
{
    plot.replot();
    QImage rendered(plot.size(), QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::white);
    plot.render(&rendered);
    return rendered;
}

QImage render(QwtPlotCurve *curve, const QVector<QPointF> &points, const View &view, const QPen &pen,
              Series kind = Array)
{
    QwtPlot plot;
    plot.resize(kPlotSize);
    plot.setAxisScale(QwtPlot::xBottom, view.x.minValue(), view.x.maxValue());
    plot.setAxisScale(QwtPlot::yLeft, view.y.minValue(), view.y.maxValue());
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setPen(pen);
    if (kind == Array)
        curve->setSamples(points);
    else
        curve->setData(new PointByPoint(points));
    curve->attach(&plot);
    return renderedOnWhite(plot);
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
    if (a == b)
        return 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// The pixels either image paints in colour.
int paintedPixels(const QImage &a, const QImage &b, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) == color.rgb() || b.pixel(x, y) == color.rgb();
    }
    return n;
}

// The share of the curve's pixels a wide pen's steps between columns may
// paint otherwise than Qwt's stroker.
constexpr double kNearShare = 0.005;

// Qwt's curve, its polyline (QwtPlotCurve::drawLines' own, with its default
// ClipPolygons and FilterPoints) drawn as ours draws a wide pen's: what our
// curve must paint exactly.
class NearWideCurve : public QwtPlotCurve
{
protected:
    void drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
                   int from, int to) const override
    {
        if (!FNWColumnLines::appliesWide(painter)) {
            QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
            return;
        }
        QwtPointMapper mapper;
        mapper.setFlag(QwtPointMapper::RoundPoints, QwtPainter::roundingAlignment(painter));
        mapper.setFlag(QwtPointMapper::WeedOutPoints, testPaintAttribute(QwtPlotCurve::FilterPoints));
        mapper.setBoundingRect(canvasRect);
        QPolygonF polyline = mapper.toPolygonF(xMap, yMap, data(), from, to);
        const qreal pw = qMax(qreal(1.0), painter->pen().widthF());
        polyline = QwtClipper::clipPolygonF(canvasRect.adjusted(-pw, -pw, pw, pw), polyline, false);
        FNWColumnLines::drawWideNear(painter, polyline.constData(), polyline.size());
    }
};

// What draw paints into an image of clip's size on white, its painter moved
// by offset, clipped to clip and given pen.
QImage paintedAt(const QRect &clip, const QPoint &offset, const QPen &pen,
                 const std::function<void(QPainter &)> &draw, const QRect &painterClip = QRect())
{
    QImage image(clip.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    painter.setClipRect((painterClip.isValid() ? painterClip : clip).translated(-offset));
    painter.setPen(pen);
    draw(painter);
    return image;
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
    void mapsAsQwtsMapper_data();
    void mapsAsQwtsMapper();
    void sameImageAsEveryPoint_data();
    void sameImageAsEveryPoint();
    void sameImageAtEveryPen_data();
    void sameImageAtEveryPen();
    void keptPolylineFollowsEveryChange();
    void curvesDrawnInTurnKeepTheirOwnPolylines();
    void makesOnlyTheViewsPoints_data();
    void makesOnlyTheViewsPoints();
    void clipsAsQwtsClipper_data();
    void clipsAsQwtsClipper();
    void codedPointsAsQwtsMapperAndClipper_data();
    void codedPointsAsQwtsMapperAndClipper();
    void sameImageFromCodedPoints_data();
    void sameImageFromCodedPoints();
    void columnsOfCodedPointsAsQwt_data();
    void columnsOfCodedPointsAsQwt();
    void columnsFollowTheirPolyline();
    void columnPiecesAsTheStroker_data();
    void columnPiecesAsTheStroker();
    void appliesToThinOpaquePens_data();
    void appliesToThinOpaquePens();
    void widePiecesAsTheStroker_data();
    void widePiecesAsTheStroker();
    void wideStepsNearTheStroker_data();
    void wideStepsNearTheStroker();
    void appliesToWideOpaquePens_data();
    void appliesToWideOpaquePens();
};

void tst_ShapeCurvePixels::mapsAsQwtsMapper_data()
{
    QTest::addColumn<QVector<QPointF>>("samples");
    QTest::addColumn<int>("from");
    // Scale maps as large as the plot's canvas, else mapping each value to itself.
    QTest::addColumn<bool>("canvas");

    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("halves, either side of zero")
        << QVector<QPointF>{{-2.5, 0.5}, {2.5, -0.5}, {-3.5, 1.5}, {-0.5, -1.5}, {-0.3, 0.3},
                            {0.49999999999999994, -0.49999999999999994}, {-2.4999999999999996, 7.5}}
        << 0 << false;
    QTest::newRow("repeats, from inside")
        << QVector<QPointF>{{1, 1}, {2, 2}, {2.2, 1.9}, {2, 2}, {2.4, 2.4}, {3, 2}, {3, 2}} << 1 << false;
    QTest::newRow("not finite") << QVector<QPointF>{{nan, 2}, {nan, 2}, {2, inf}, {2, inf}, {-inf, 0}, {0, 0}}
                                << 0 << false;
    // QPointF compares fuzzily: a step of 1 is no step this far out.
    QTest::newRow("far out") << QVector<QPointF>{{1e13, 0}, {1e13 + 1, 0}, {1e11, 3}, {1e11 + 1, 3},
                                                 {-1e12, 5}, {-1e12 - 1, 5}, {0, 0}}
                             << 0 << false;

    std::mt19937 random(5u);
    std::uniform_int_distribution<int> steps(-1000, 1000);
    for (int scale = -3; scale <= 13; scale += 4) {
        QVector<QPointF> samples(5000);
        for (QPointF &p : samples)
            p = QPointF(steps(random) * 0.5 * std::pow(10.0, scale), steps(random) * 0.25 * std::pow(10.0, scale));
        QTest::newRow(qPrintable(QStringLiteral("random, 1e%1").arg(scale))) << samples << 0 << false;
    }
    QTest::newRow("a shape on the canvas") << shape(100000, AsRecorded) << 0 << true;
}

// The curve maps an array of samples itself: exactly the points Qwt's mapper
// makes from them.
void tst_ShapeCurvePixels::mapsAsQwtsMapper()
{
    QFETCH(QVector<QPointF>, samples);
    QFETCH(int, from);
    QFETCH(bool, canvas);
    QwtScaleMap xMap;
    QwtScaleMap yMap;
    if (canvas) {
        xMap.setScaleInterval(0, kBars);
        xMap.setPaintInterval(0, kPlotSize.width() - 1);
        yMap.setScaleInterval(-25, 15);
        yMap.setPaintInterval(kPlotSize.height() - 1, 0);
    }
    const int to = samples.size() - 1;
    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    const QwtPointSeriesData series(samples);
    const QPolygonF expected = mapper.toPolygonF(xMap, yMap, &series, from, to);
    QPolygonF mapped(3); // what was in the buffer before does not matter
    const QRectF clip(-1, -1, kPlotSize.width() + 2, kPlotSize.height() + 2);
    const bool inside = FNWColumnLines::map(samples.constData(), from, to, xMap, yMap, clip, mapped);
    QCOMPARE(inside, fnwLiesInside(expected, clip));
    QCOMPARE(mapped.size(), expected.size());
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int i = 0; i < mapped.size(); ++i) {
        if (!same(mapped.at(i).x(), expected.at(i).x()) || !same(mapped.at(i).y(), expected.at(i).y()))
            QFAIL(qPrintable(QStringLiteral("point %1: %2,%3 instead of %4,%5").arg(i)
                                 .arg(mapped.at(i).x()).arg(mapped.at(i).y())
                                 .arg(expected.at(i).x()).arg(expected.at(i).y())));
    }
}

void tst_ShapeCurvePixels::sameImageAsEveryPoint_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");
    // The share of Qwt's pieces that must be filled instead of stroked.
    QTest::addColumn<double>("filled");
    QTest::addColumn<int>("kind");

    const QList<int> counts{100, 100000, 1000000};
    const QwtInterval whole(0, kBars);
    const QwtInterval all(-25, 15);
    for (int count : counts) {
        const double dense = count >= 100000 ? 0.5 : 0.0;
        const QByteArray name = QByteArray::number(count);
        QTest::newRow(name + " whole") << count << int(AsRecorded) << whole << all << dense << int(Array);
        QTest::newRow(name + " zoomed out") << count << int(AsRecorded) << QwtInterval(-30, 60)
                                            << QwtInterval(-200, 150) << dense << int(Array);
        // Peaks and gaps beyond the canvas' top and bottom: pieces cut at the clip edges.
        QTest::newRow(name + " zoomed in") << count << int(AsRecorded) << QwtInterval(3.1, 9.7)
                                           << QwtInterval(-2, 10) << 0.0 << int(Array);
        QTest::newRow(name + " zoomed in deep") << count << int(AsRecorded) << QwtInterval(5.0, 5.05) << all
                                                << 0.0 << int(Array);
        // The middle of both scales: the curve stays beyond the top and the bottom for long stretches.
        QTest::newRow(name + " zoomed in on both scales") << count << int(AsRecorded) << QwtInterval(4.8, 19.2)
                                                          << QwtInterval(-17, 7) << 0.0 << int(Array);
        QTest::newRow(name + " rotated") << count << int(Rotated) << whole << all << dense << int(Array);
        QTest::newRow(name + " flipped") << count << int(Flipped) << whole << all << dense << int(Array);
        QTest::newRow(name + " flipped, zoomed in") << count << int(Flipped) << QwtInterval(14.2, 20.9)
                                                    << QwtInterval(3, 11) << 0.0 << int(Array);
    }
    // A series that is no array: the points come through Qwt's mapper.
    QTest::newRow("100000 whole, point by point") << 100000 << int(AsRecorded) << whole << all << 0.5
                                                  << int(Generic);
    QTest::newRow("100000 zoomed in, point by point") << 100000 << int(AsRecorded) << QwtInterval(3.1, 9.7)
                                                      << QwtInterval(-2, 10) << 0.0 << int(Generic);
}

void tst_ShapeCurvePixels::sameImageAsEveryPoint()
{
    QFETCH(int, count);
    QFETCH(int, order);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);
    QFETCH(double, filled);
    QFETCH(int, kind);

    const QVector<QPointF> points = shape(count, Order(order));
    const View view{x, y};
    // The same points through Qwt's own line drawing.
    const QImage full = render(new QwtPlotCurve, points, view, programPen());
    const QImage ours = render(new FNWQwtPlotHistogram, points, view, programPen(), Series(kind));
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

void tst_ShapeCurvePixels::sameImageAtEveryPen_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("order");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");

    const QList<int> counts{100, 1000000, 100000};
    const QwtInterval whole(0, kBars);
    const QwtInterval all(-25, 15);
    for (int count : counts) {
        const QByteArray name = QByteArray::number(count);
        QTest::newRow(name + " zoomed in") << count << int(AsRecorded) << QwtInterval(3.1, 9.7)
                                           << QwtInterval(-2, 10);
        // A quarter of the width on, the samples on both sides cut off.
        QTest::newRow(name + " panned") << count << int(AsRecorded) << QwtInterval(4.75, 11.35)
                                        << QwtInterval(-2, 10);
        QTest::newRow(name + " rotated") << count << int(Rotated) << whole << all;
        QTest::newRow(name + " flipped, zoomed in") << count << int(Flipped) << QwtInterval(14.2, 20.9)
                                                    << QwtInterval(3, 11);
        if (count == 1000000)
            QTest::newRow(name + " zoomed in on both scales") << count << int(AsRecorded) << QwtInterval(4.8, 19.2)
                                                              << QwtInterval(-17, 7);
    }
}

// Every pen the program draws a shape with (the stylers' 0.3, the default
// 0.5, the line thicknesses 1 to 10 of the settings, the cosmetic 0), with and
// without antialiasing: the curve that maps only the samples of the view, and
// fills columns where the pen allows, paints Qwt's pixels, and a wide pen's
// those of Qwt's points drawn near.
void tst_ShapeCurvePixels::sameImageAtEveryPen()
{
    QFETCH(int, count);
    QFETCH(int, order);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);

    const QVector<QPointF> points = shape(count, Order(order));
    auto *series = new StampedArray;
    series->setPoints(points);
    FNWQwtPlotHistogram ours;
    ours.setData(series);
    QwtPlotCurve full;
    full.setSamples(points);
    NearWideCurve near;
    near.setSamples(points);
    QwtPlotCurve *curves[3] = {&ours, &full, &near};

    // The maps and canvas of a plot of that view; each curve is drawn as the
    // plot's canvas draws it.
    QwtPlot plot;
    plot.resize(kPlotSize);
    plot.setAxisScale(QwtPlot::xBottom, x.minValue(), x.maxValue());
    plot.setAxisScale(QwtPlot::yLeft, y.minValue(), y.maxValue());
    plot.updateLayout();
    const QwtScaleMap xMap = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot.canvasMap(QwtPlot::yLeft);
    const QRectF canvasRect(plot.canvas()->contentsRect());

    QList<double> widths{0.0, 0.3, 0.5};
    for (int thickness = 1; thickness <= 10; ++thickness)
        widths.append(thickness);
    for (double width : widths) {
        for (bool antialiased : {false, true}) {
            QImage images[3];
            for (int i = 0; i < 3; ++i) {
                curves[i]->setStyle(QwtPlotCurve::Lines);
                curves[i]->setPen(programPen(width));
                images[i] = QImage(plot.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
                images[i].fill(Qt::white);
                QPainter painter(&images[i]);
                painter.setClipRect(canvasRect);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                curves[i]->draw(&painter, xMap, yMap, canvasRect);
            }
            const QString pen = QStringLiteral("width %1%2").arg(width).arg(
                antialiased ? QStringLiteral(", antialiased") : QString());
            const int differing = differingPixels(images[0], images[2]);
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(pen).arg(differing)));
            // Only a wide pen's steps, drawn near, differ from Qwt's stroker.
            const bool drawnNear = width >= 2.0 && !antialiased;
            const int fromQwt = differingPixels(images[0], images[1]);
            const int painted = paintedPixels(images[0], images[1], programPen().color());
            QVERIFY2(drawnNear ? fromQwt <= kNearShare * painted : fromQwt == 0,
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels differ from Qwt's").arg(pen).arg(fromQwt).arg(painted)));
            QVERIFY(pixelsOf(images[1], Qt::white) < images[1].width() * images[1].height());
        }
    }
}

// The curve keeps its mapped polyline between replots: each change of what
// the polyline depends on draws it anew, as Qwt's curve draws every point.
void tst_ShapeCurvePixels::keptPolylineFollowsEveryChange()
{
    QwtPlot plots[2];
    auto *series = new StampedArray;
    series->setPoints(shape(100000, AsRecorded));
    auto *ours = new FNWQwtPlotHistogram;
    ours->setData(series);
    auto *full = new QwtPlotCurve;
    full->setSamples(shape(100000, AsRecorded));
    QwtPlotCurve *curves[2] = {ours, full};
    for (int i = 0; i < 2; ++i) {
        curves[i]->setStyle(QwtPlotCurve::Lines);
        curves[i]->setPen(programPen());
        curves[i]->attach(&plots[i]);
        plots[i].resize(kPlotSize);
        plots[i].setAxisScale(QwtPlot::xBottom, 0, kBars);
        plots[i].setAxisScale(QwtPlot::yLeft, -25, 15);
    }

    const QList<QPair<QString, std::function<void(QwtPlot &, QwtPlotCurve *)>>> changes{
        {QStringLiteral("nothing"), [](QwtPlot &, QwtPlotCurve *) {}},
        {QStringLiteral("x scale"), [](QwtPlot &plot, QwtPlotCurve *) { plot.setAxisScale(QwtPlot::xBottom, 2, 20); }},
        {QStringLiteral("y scale"), [](QwtPlot &plot, QwtPlotCurve *) { plot.setAxisScale(QwtPlot::yLeft, -20, 30); }},
        {QStringLiteral("size"), [](QwtPlot &plot, QwtPlotCurve *) { plot.resize(kPlotSize - QSize(300, 200)); }},
        {QStringLiteral("points"), [&](QwtPlot &, QwtPlotCurve *curve) {
             const QVector<QPointF> rotated = shape(100000, Rotated);
             if (curve == ours)
                 series->setPoints(rotated);
             else
                 curve->setSamples(rotated);
         }},
        {QStringLiteral("points beyond the canvas"), [&](QwtPlot &plot, QwtPlotCurve *) {
             plot.setAxisScale(QwtPlot::yLeft, -2, 10);
         }},
        // The clipped polyline of the steps before must not be drawn again.
        {QStringLiteral("every point inside again"), [&](QwtPlot &plot, QwtPlotCurve *) {
             plot.setAxisScale(QwtPlot::xBottom, -1, kBars + 1);
             plot.setAxisScale(QwtPlot::yLeft, -30, 30);
         }},
    };
    QImage before;
    for (const auto &change : changes) {
        for (int i = 0; i < 2; ++i)
            change.second(plots[i], curves[i]);
        const QImage kept = renderedOnWhite(plots[0]);
        QVERIFY2(differingPixels(kept, renderedOnWhite(plots[1])) == 0, qPrintable(change.first));
        if (change.first != QLatin1String("nothing"))
            QVERIFY2(kept != before, qPrintable(change.first));
        before = kept;
    }
}

// Curves of several plots drawn one after another, replotted with nothing
// changed and with one plot's scale changed: each draws its own points, as
// plain Qwt curves of the same points do.
void tst_ShapeCurvePixels::curvesDrawnInTurnKeepTheirOwnPolylines()
{
    const QVector<QPointF> points[2] = {shape(100000, AsRecorded), shape(100000, Rotated)};
    const QColor colors[2] = {QColor(0, 85, 170), QColor(170, 0, 0)};
    // Two plots of ours and two of plain curves, each with both shapes.
    QwtPlot plots[4];
    for (int p = 0; p < 4; ++p) {
        plots[p].resize(p % 2 ? kPlotSize - QSize(200, 100) : kPlotSize);
        plots[p].setAxisScale(QwtPlot::xBottom, 0, kBars);
        plots[p].setAxisScale(QwtPlot::yLeft, -25, 15);
        for (int c = 0; c < 2; ++c) {
            QwtPlotCurve *curve = nullptr;
            if (p < 2) {
                auto *series = new StampedArray;
                series->setPoints(points[c]);
                curve = new FNWQwtPlotHistogram;
                curve->setData(series);
            } else {
                curve = new QwtPlotCurve;
                curve->setSamples(points[c]);
            }
            curve->setStyle(QwtPlotCurve::Lines);
            QPen pen = programPen();
            pen.setColor(colors[c]);
            curve->setPen(pen);
            curve->attach(&plots[p]);
        }
    }
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            plots[1].setAxisScale(QwtPlot::xBottom, 3, 9);
            plots[3].setAxisScale(QwtPlot::xBottom, 3, 9);
        }
        for (int p = 0; p < 2; ++p) {
            const QImage ours = renderedOnWhite(plots[p]);
            QVERIFY2(differingPixels(ours, renderedOnWhite(plots[p + 2])) == 0,
                     qPrintable(QStringLiteral("round %1, plot %2").arg(round).arg(p)));
            QVERIFY(pixelsOf(ours, colors[0]) > 0 && pixelsOf(ours, colors[1]) > 0);
        }
    }
}

void tst_ShapeCurvePixels::makesOnlyTheViewsPoints_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");
    QTest::newRow("zoomed in") << int(AsRecorded) << QwtInterval(3.1, 9.7) << QwtInterval(-25, 15);
    QTest::newRow("zoomed in deep, rotated") << int(Rotated) << QwtInterval(5.0, 5.05) << QwtInterval(-25, 15);
    QTest::newRow("panned, flipped, cut at the top")
        << int(Flipped) << QwtInterval(14.2, 20.9) << QwtInterval(3, 11);
}

// A series whose points ascend by the way it makes them is asked only for
// the view's samples (and one on either side), never for all of them or to
// be checked for order: a rotation of a million samples makes only those.
void tst_ShapeCurvePixels::makesOnlyTheViewsPoints()
{
    QFETCH(int, order);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);
    const int count = 1000000;
    const QVector<QPointF> points = shape(count, Order(order));
    const View view{x, y};
    auto *series = new MadeAsAsked(points);
    auto *ours = new FNWQwtPlotHistogram;
    ours->setData(series);
    const QImage full = render(new QwtPlotCurve, points, view, programPen());
    QwtPlot plot;
    plot.resize(kPlotSize);
    plot.setAxisScale(QwtPlot::xBottom, x.minValue(), x.maxValue());
    plot.setAxisScale(QwtPlot::yLeft, y.minValue(), y.maxValue());
    ours->setStyle(QwtPlotCurve::Lines);
    ours->setPen(programPen());
    ours->attach(&plot);
    QCOMPARE(differingPixels(full, renderedOnWhite(plot)), 0);
    QCOMPARE(series->allAsked, 0);
    // The view's share of the samples, and a few pixel columns more: the clip
    // reaches a pixel beyond the canvas.
    const double shown = (x.width() / kBars) * count;
    QVERIFY2(series->made > 0 && series->made <= 1.02 * shown + 4, qPrintable(QString::number(series->made)));
}

void tst_ShapeCurvePixels::clipsAsQwtsClipper_data()
{
    QTest::addColumn<QPolygonF>("polyline");
    const QPolygonF inner = polygon({{10, 10}, {11, 12}, {12, 9}, {13, 13}});
    QTest::newRow("empty") << QPolygonF();
    QTest::newRow("one point outside") << polygon({{-5, 10}});
    QTest::newRow("wholly inside") << inner;
    QTest::newRow("ends beyond left and right") << QPolygonF(polygon({{-7.5, 3}}) + inner + polygon({{130, 17}}));
    QTest::newRow("ends beyond corners")
        << QPolygonF(polygon({{-40, -30}, {-3, 50}}) + inner + polygon({{150, 90}, {140, -70}}));
    QTest::newRow("on the edges") << QPolygonF(polygon({{0, 10}}) + inner + polygon({{100, 12}, {100, 0}}));
    QTest::newRow("a point outside between") << QPolygonF(inner + polygon({{50, 120}}) + inner);
    QTest::newRow("one point inside") << polygon({{-3, 4}, {20, 20}, {120, 30}});
    QTest::newRow("none inside") << polygon({{-3, 4}, {-20, 20}, {120, -30}});
    QPolygonF random;
    std::mt19937 generator(3u);
    std::uniform_real_distribution<double> inside(1, 99);
    std::uniform_real_distribution<double> anywhere(-300, 400);
    for (int i = 0; i < 2000; ++i)
        random << QPointF(i < 3 || i > 1996 ? anywhere(generator) : inside(generator), inside(generator));
    QTest::newRow("random ends") << random;
    // A zoomed view that the curve leaves and enters again, over an edge and a corner.
    QPolygonF wandering;
    std::uniform_int_distribution<int> stretch(0, 5);
    for (int i = 0; i < 2000; ++i) {
        const bool outside = (i / 7) % 3 == 0 && stretch(generator) > 1;
        wandering << QPointF(inside(generator), outside ? anywhere(generator) : inside(generator));
        if (i % 50 == 0)
            wandering << QPointF(anywhere(generator), anywhere(generator));
    }
    QTest::newRow("leaves and enters often") << wandering;
    // Long stretches beyond the top or the bottom alone, and ones that pass
    // beyond the sides and corners, of whole and of fractional points, with
    // repeats and single points out; starting and ending outside.
    std::uniform_int_distribution<int> runs(1, 120);
    std::uniform_int_distribution<int> kinds(0, 9);
    std::uniform_real_distribution<double> above(-300, -0.2);
    std::uniform_real_distribution<double> below(100.2, 400);
    QPolygonF stretches;
    for (int r = 0; r < 200; ++r) {
        const int kind = kinds(generator);
        const int n = runs(generator);
        for (int i = 0; i < n; ++i) {
            const double x = i % 9 == 0 ? std::round(inside(generator)) : inside(generator);
            double y = inside(generator);
            if (kind < 3)
                y = above(generator);
            else if (kind < 6)
                y = below(generator);
            else if (kind == 6)
                stretches << QPointF(anywhere(generator), anywhere(generator));
            else if (kind == 7 && i % 2 == 0)
                y = i % 4 == 0 ? 100 : 0; // on the edges
            stretches << QPointF(x, i % 5 == 1 ? stretches.last().y() : y);
            if (i % 17 == 3)
                stretches << stretches.last();
        }
    }
    QTest::newRow("long stretches beyond the top and bottom") << stretches;
    QPolygonF high;
    for (int i = 0; i < 500; ++i)
        high << QPointF(inside(generator), above(generator));
    QTest::newRow("wholly beyond the top") << high;
    // Beyond the top or the bottom, touching the edge, then on into a corner and back.
    QTest::newRow("beyond the top and bottom into the corners")
        << QPolygonF(inner
                     + polygon({{50, -10}, {45, -12}, {40, -3}, {35, 0}, {30, -20}, {10, -30}, {-5, -40}, {-10, -35},
                                {5, -20}, {20, -5}})
                     + inner
                     + polygon({{60, 110}, {80, 130}, {85, 100}, {90, 125}, {95, 120}, {105, 140}, {120, 150}, {99, 170},
                                {70, 104}})
                     + inner);
    QTest::newRow("far out beyond the bottom")
        << QPolygonF(inner + polygon({{50, 1e13}, {51, 2e13}, {52, 1e13 + 1}, {53, 500}, {60, 1e12}}) + inner);
}

// Mapped (each value to itself, rounded and weeded) and clipped in one pass,
// into a buffer that held more before: what Qwt's mapper and clipper make of
// the same points. Only the stretches outside go through Qwt's clipper.
void tst_ShapeCurvePixels::clipsAsQwtsClipper()
{
    QFETCH(QPolygonF, polyline);
    const QRectF clip(0, 0, 100, 100);
    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    const QwtPointSeriesData series(polyline);
    const QPolygonF mappedExpected = polyline.isEmpty()
        ? QPolygonF()
        : QwtClipper::clipPolygonF(clip, mapper.toPolygonF(QwtScaleMap(), QwtScaleMap(), &series, 0, polyline.size() - 1),
                                   false);
    QPolygonF mapped(QVector<QPointF>(7000, QPointF(-1, -1)));
    if (!polyline.isEmpty())
        FNWColumnLines::mapClipped(polyline.constData(), 0, polyline.size() - 1, QwtScaleMap(), QwtScaleMap(), clip,
                                   mapped);
    else
        mapped.clear();
    // And handed over in parts of one to a hundred points.
    QPolygonF inParts(QVector<QPointF>(7000, QPointF(-1, -1)));
    {
        FNWColumnLines::MapClipper clipper(QwtScaleMap(), QwtScaleMap(), clip, inParts, polyline.size());
        std::mt19937 parts(11u);
        std::uniform_int_distribution<int> part(1, 100);
        for (int at = 0; at < polyline.size();) {
            const int n = qMin(part(parts), polyline.size() - at);
            clipper.add(polyline.constData() + at, n);
            at += n;
        }
        clipper.finish();
    }
    if (polyline.isEmpty())
        inParts.clear();
    for (const QPolygonF &result : {mapped, inParts}) {
        QCOMPARE(result.size(), mappedExpected.size());
        for (int i = 0; i < result.size(); ++i) {
            QVERIFY2(result.at(i).x() == mappedExpected.at(i).x() && result.at(i).y() == mappedExpected.at(i).y(),
                     qPrintable(QStringLiteral("mapped, point %1: %2,%3 instead of %4,%5")
                                    .arg(i)
                                    .arg(result.at(i).x())
                                    .arg(result.at(i).y())
                                    .arg(mappedExpected.at(i).x())
                                    .arg(mappedExpected.at(i).y())));
        }
    }
}

enum XScale { Plain, Reversed, Logarithmic };

void tst_ShapeCurvePixels::codedPointsAsQwtsMapperAndClipper_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("withNaN");
    // Where the view starts among the values (a share of them), and which way it runs.
    QTest::addColumn<double>("origin");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("shift");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");
    QTest::addColumn<int>("xScale");
    // Only the samples of bars 5 to 8.
    QTest::addColumn<bool>("cutAtBars");

    const QwtInterval whole(0, kBars);
    const QwtInterval all(-25, 15);
    const QwtInterval middle(4.8, 19.2);
    const QwtInterval cut(-17, 7);
    QTest::newRow("whole") << 100000 << false << false << 0.0 << false << 0.0 << whole << all << int(Plain) << false;
    QTest::newRow("zoomed out") << 100000 << false << false << 0.0 << false << 0.0 << QwtInterval(-30, 60)
                                << QwtInterval(-200, 150) << int(Plain) << false;
    QTest::newRow("zoomed in on both scales")
        << 1000000 << false << false << 0.0 << false << 0.0 << middle << cut << int(Plain) << false;
    QTest::newRow("zoomed in deep") << 100000 << false << false << 0.0 << false << 0.0 << QwtInterval(5.0, 5.05)
                                    << all << int(Plain) << false;
    QTest::newRow("rotated, flipped, zoomed in") << 100000 << false << false << 0.37 << true << 0.0
                                                 << QwtInterval(14.2, 20.9) << QwtInterval(-10, 0) << int(Plain)
                                                 << false;
    QTest::newRow("relative, rotated") << 100000 << false << false << 0.2 << false << 7.25 << middle << cut
                                       << int(Plain) << false;
    QTest::newRow("NaN heights, zoomed in") << 100000 << false << true << 0.0 << false << 0.0
                                            << QwtInterval(3.1, 9.7) << QwtInterval(-2, 10) << int(Plain) << false;
    QTest::newRow("NaN heights, flipped, relative") << 100000 << false << true << 0.5 << true << -3.5 << whole << all
                                                    << int(Plain) << false;
    QTest::newRow("wide codes, zoomed in on both scales")
        << 200000 << true << false << 0.0 << false << 0.0 << middle << cut << int(Plain) << false;
    QTest::newRow("wide codes, rotated, flipped, NaN heights")
        << 200000 << true << true << 0.61 << true << 1.5 << QwtInterval(3.1, 9.7) << QwtInterval(-2, 10)
        << int(Plain) << false;
    QTest::newRow("cut at bar edges") << 100000 << false << false << 0.0 << false << 0.0 << QwtInterval(5, 9)
                                      << QwtInterval(-2, 10) << int(Plain) << true;
    QTest::newRow("cut at bar edges, view beyond them, rotated")
        << 100000 << false << false << 0.45 << false << 0.0 << QwtInterval(3, 11) << all << int(Plain) << true;
    QTest::newRow("x axis reversed") << 100000 << false << true << 0.1 << false << 0.0 << middle << cut
                                     << int(Reversed) << false;
    QTest::newRow("x on a logarithmic scale") << 100000 << false << false << 0.0 << false << 0.0
                                              << QwtInterval(0.5, 20) << cut << int(Logarithmic) << false;
}

// Coded points mapped (each value once) and clipped in one pass, into a
// buffer that held something before, whole or handed over in parts that cut
// runs: what Qwt's mapper and clipper make of the same points.
void tst_ShapeCurvePixels::codedPointsAsQwtsMapperAndClipper()
{
    QFETCH(int, count);
    QFETCH(bool, wide);
    QFETCH(bool, withNaN);
    QFETCH(double, origin);
    QFETCH(bool, flipped);
    QFETCH(double, shift);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);
    QFETCH(int, xScale);
    QFETCH(bool, cutAtBars);

    const CodedRecording recording = codedRecording(count, wide, withNaN);
    const CodedShape series(recording, int(origin * count), flipped, shift);
    QwtScaleMap xMap;
    QwtScaleMap yMap;
    if (xScale == Logarithmic)
        xMap.setTransformation(new QwtLogTransform);
    xMap.setScaleInterval(x.minValue(), x.maxValue());
    const double right = kPlotSize.width() - 1;
    xMap.setPaintInterval(xScale == Reversed ? right : 0, xScale == Reversed ? 0 : right);
    yMap.setScaleInterval(y.minValue(), y.maxValue());
    yMap.setPaintInterval(kPlotSize.height() - 1, 0);
    const QRectF clip = QRectF(QPointF(0, 0), kPlotSize).adjusted(-1, -1, 1, 1);
    const int from = cutAtBars ? recording.starts.at(5) : 0;
    const int to = cutAtBars ? recording.starts.at(9) - 1 : count - 1;

    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    const QPolygonF expected = QwtClipper::clipPolygonF(clip, mapper.toPolygonF(xMap, yMap, &series, from, to), false);
    QVERIFY(expected.size() > 10);

    FNWCodedPoints coded;
    QVERIFY(series.codedPoints(from, to, coded));
    QPolygonF whole(QVector<QPointF>(7, QPointF(-1, -1)));
    {
        FNWColumnLines::MapClipper clipper(xMap, yMap, clip, whole, to - from + 1);
        clipper.add(coded);
        clipper.finish();
    }
    // Parts of one to three runs, the first run of each cut in two.
    QPolygonF inParts(QVector<QPointF>(7, QPointF(-1, -1)));
    {
        FNWColumnLines::MapClipper clipper(xMap, yMap, clip, inParts, to - from + 1);
        std::mt19937 parts(13u);
        std::uniform_int_distribution<int> runs(1, 3);
        for (int at = 0; at < coded.runs.size();) {
            FNWCodedPoints part = coded;
            part.runs = coded.runs.mid(at, runs(parts));
            at += part.runs.size();
            const FNWCodedPoints::Run first = part.runs.first();
            const int head = first.count / 2;
            if (head > 0) {
                FNWCodedPoints front = part;
                front.runs = {first};
                front.runs[0].count = head;
                clipper.add(front);
                part.runs[0] = FNWCodedPoints::Run{first.count - head, first.bar, first.inBar + head, first.step,
                                                   first.codeAt + head * first.codeStep, first.codeStep};
            }
            clipper.add(part);
        }
        clipper.finish();
    }
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (const QPolygonF &result : {whole, inParts}) {
        QCOMPARE(result.size(), expected.size());
        for (int i = 0; i < result.size(); ++i) {
            if (!same(result.at(i).x(), expected.at(i).x()) || !same(result.at(i).y(), expected.at(i).y()))
                QFAIL(qPrintable(QStringLiteral("point %1: %2,%3 instead of %4,%5")
                                     .arg(i)
                                     .arg(result.at(i).x())
                                     .arg(result.at(i).y())
                                     .arg(expected.at(i).x())
                                     .arg(expected.at(i).y())));
        }
    }
}

void tst_ShapeCurvePixels::sameImageFromCodedPoints_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("origin");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("shift");
    QTest::addColumn<bool>("withNaN");
    QTest::addColumn<QwtInterval>("x");
    QTest::addColumn<QwtInterval>("y");

    const QwtInterval whole(0, kBars);
    const QwtInterval all(-25, 15);
    QTest::newRow("whole") << 100000 << 0.0 << false << 0.0 << false << whole << all;
    QTest::newRow("zoomed in") << 1000000 << 0.0 << false << 0.0 << false << QwtInterval(3.1, 9.7)
                               << QwtInterval(-2, 10);
    QTest::newRow("zoomed in on both scales, rotated, relative")
        << 100000 << 0.3 << false << 2.75 << false << QwtInterval(4.8, 19.2) << QwtInterval(-17, 7);
    QTest::newRow("flipped, zoomed in, NaN heights")
        << 100000 << 0.8 << true << 0.0 << true << QwtInterval(14.2, 20.9) << QwtInterval(3, 11);
    QTest::newRow("cut at bar edges") << 100000 << 0.0 << false << 0.0 << false << QwtInterval(5, 9)
                                      << QwtInterval(-2, 10);
}

// The curve of a series of coded points maps them as coded points, and paints
// the pixels Qwt's curve paints from every point (a wide pen's drawn near), at
// thickness 1 and 3.
void tst_ShapeCurvePixels::sameImageFromCodedPoints()
{
    QFETCH(int, count);
    QFETCH(double, origin);
    QFETCH(bool, flipped);
    QFETCH(double, shift);
    QFETCH(bool, withNaN);
    QFETCH(QwtInterval, x);
    QFETCH(QwtInterval, y);

    const CodedRecording recording = codedRecording(count, false, withNaN);
    for (double width : {1.0, 3.0}) {
        auto *series = new CodedShape(recording, int(origin * count), flipped, shift);
        const QVector<QPointF> points(series->points(), series->points() + count);
        const View view{x, y};
        const QImage full = render(new NearWideCurve, points, view, programPen(width));
        QwtPlot plot;
        plot.resize(kPlotSize);
        plot.setAxisScale(QwtPlot::xBottom, x.minValue(), x.maxValue());
        plot.setAxisScale(QwtPlot::yLeft, y.minValue(), y.maxValue());
        auto *ours = new FNWQwtPlotHistogram;
        ours->setStyle(QwtPlotCurve::Lines);
        ours->setPen(programPen(width));
        ours->setData(series);
        ours->attach(&plot);
        const int differing = differingPixels(full, renderedOnWhite(plot));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("width %1: %2 pixels differ").arg(width).arg(differing)));
        QVERIFY(pixelsOf(full, programPen().color()) > 100);
        QVERIFY(series->codedAsked > 0);
        QCOMPARE(series->ranges, 0);
    }
}

namespace {

const QSize kColumnsImage(24, 48);

// Columns of coded points drawn as given: "x: rows" per pixel column, each
// row one sample (identity maps, samples spread within the column), a "|"
// handing the rest of the column over as the next part.
struct HandColumns
{
    QVector<FNWCodedPoints> parts;
    QVector<quint16> codes;
    QVector<double> values;
    QVector<QPointF> points;
};

void handColumns(const QStringList &columns, HandColumns &hand)
{
    std::map<double, quint16> known;
    QVector<FNWCodedPoints::Run> part;
    const auto endPart = [&]() {
        if (part.isEmpty())
            return;
        FNWCodedPoints p;
        p.runs = part;
        hand.parts.append(p);
        part.clear();
    };
    for (const QString &column : columns) {
        const int colon = column.indexOf(QLatin1Char(':'));
        const double x = column.left(colon).toDouble();
        const QStringList cuts = column.mid(colon + 1).split(QLatin1Char('|'));
        int samples = 0;
        for (const QString &cut : cuts)
            samples += cut.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        const double step = 0.8 / samples;
        int inColumn = 0;
        for (int c = 0; c < cuts.size(); ++c) {
            if (c > 0)
                endPart();
            const QStringList rows = cuts.at(c).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            FNWCodedPoints::Run run{rows.size(), x - 0.4, inColumn + 0.5, step, hand.codes.size(), 1};
            for (int k = 0; k < rows.size(); ++k) {
                const double row = rows.at(k).toDouble();
                auto found = known.find(row);
                if (found == known.end()) {
                    found = known.emplace(row, quint16(hand.values.size())).first;
                    hand.values.append(row);
                }
                hand.codes.append(found->second);
                // As the mapping makes the point's x.
                hand.points.append(QPointF(run.bar + (run.inBar + k) * run.step, row));
            }
            part.append(run);
            inColumn += rows.size();
        }
    }
    endPart();
    for (FNWCodedPoints &p : hand.parts) {
        p.codes = hand.codes.constData();
        p.values = hand.values.constData();
        p.valueCount = hand.values.size();
    }
}

// A column of count rows stepping at random by up to six pixels within rows
// top .. bottom, none equal to the one before.
QString walk(int x, int count, int top, int bottom, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-6, 6);
    QString rows = QString::number(x) + QLatin1Char(':');
    int y = (top + bottom) / 2;
    for (int k = 0; k < count; ++k) {
        rows += QLatin1Char(' ') + QString::number(y);
        int next = y;
        while (next == y || next < top || next > bottom)
            next = y + step(random);
        y = next;
    }
    return rows;
}

QImage whiteImage()
{
    QImage image(kColumnsImage, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

void tst_ShapeCurvePixels::columnsOfCodedPointsAsQwt_data()
{
    QTest::addColumn<QStringList>("columns");
    // The painter's clip, where not null.
    QTest::addColumn<QRect>("clipped");

    QStringList walks;
    for (int x = 2; x < 22; ++x)
        walks << walk(x, 9 + 7 * (x % 5), 2, 45, unsigned(x));
    QTest::newRow("long columns, one after another") << walks << QRect();
    // Points 0 to 12 in one column, the last piece rising to its strict top.
    QTest::newRow("dropped last pixel, by one after a rise, the polyline's end")
        << QStringList{QStringLiteral("5: 40 42 41 43 45 44 36 38 37 36 35 33 32")} << QRect();
    QTest::newRow("dropped last pixel, by two after a fall, the polyline's end")
        << QStringList{QStringLiteral("5: 40 42 41 43 45 44 36 38 37 36 35 36 34")} << QRect();
    QTest::newRow("dropped last pixel, a column's end before the next column")
        << QStringList{QStringLiteral("5: 40 42 41 43 45 44 36 38 37 36 35 33 32"),
                       QStringLiteral("6: 20 24"), QStringLiteral("7: 30 33 31")} << QRect();
    // Points 24 to 30 end the polyline in one column.
    const QString risingColumn = QStringLiteral("5: 9 11 10 12 14 13 5 7 6 5 3 2 4 2 3 1 4 2 3 1 2");
    QTest::newRow("dropped last pixel, the polyline's end on the image's top rows")
        << QStringList{risingColumn, QStringLiteral("6: 9 11 10 5 7 6 5 4 2 1")} << QRect();
    QTest::newRow("dropped last pixel, the polyline's end on the image's edge")
        << QStringList{risingColumn, QStringLiteral("6: 9 11 10 4 6 5 4 3 1 0")} << QRect();
    QTest::newRow("dropped last pixel, the polyline's end on a painter's clip")
        << QStringList{risingColumn, QStringLiteral("6: 19 21 20 14 16 15 14 13 11 10")} << QRect(2, 10, 10, 20);
    QTest::newRow("dropped last pixel inside a column")
        << QStringList{QStringLiteral("5: 40 42 41 43 45 44 36 38 37 36 35 33 32 34 39 30 31 44 45 43 41 40 "
                                      "42 44 43 44 40")} << QRect();
    QTest::newRow("dropped last pixel where the column ends a piece early")
        << QStringList{QStringLiteral("4: 10 12"),
                       QStringLiteral("5: 40 42 41 43 45 44 36 38 37 36 35 33 32 30"),
                       QStringLiteral("6: 20 24 22 25 21")} << QRect();
    QTest::newRow("long columns, in a painter's clip") << walks << QRect(4, 7, 12, 30);
    QTest::newRow("repeated samples in a column")
        << QStringList{QStringLiteral("8: 20 20 24 24 24 19 17 17 22 26 26 21 18 18 18 25 23 23 27 20 20"),
                       QStringLiteral("9: 20 20 20 20 20 20 20 20 20 20 20 20 20 20 21"),
                       QStringLiteral("10: 30 31 30 31 30 31 30 31 30 31 30 31 30 31 30 31")} << QRect();
    QTest::newRow("beyond the clip's top and bottom")
        << QStringList{QStringLiteral("6: 10 5 -3 -9 -2 4 1 -5 2 8 3 0 -1 2 4 1 6 3 5"),
                       QStringLiteral("7: 40 44 47 50 53 46 48 52 49 45 41 47 43 55 47 44 46"),
                       walk(8, 30, 3, 40, 5u)} << QRect();
    QTest::newRow("on the image's edges")
        << QStringList{QStringLiteral("0: 10 14 12 16 11 15 13 17 10 12 14 11 13 15"),
                       QStringLiteral("1: 0 4 1 5 2 6 3 7 1 4 2 6 0 3 5 1 2"),
                       QStringLiteral("2: 47 43 46 42 45 41 44 40 47 45 43 46 44"),
                       walk(3, 25, 0, 47, 9u), walk(22, 20, 4, 40, 3u),
                       QStringLiteral("23: 10 14 12 16 11 15 13 17 10 12 14 11 13 15")} << QRect();
    QTest::newRow("one-point and two-point columns")
        << QStringList{QStringLiteral("3: 10"), QStringLiteral("4: 12"), QStringLiteral("5: 15 16"),
                       QStringLiteral("6: 20"), QStringLiteral("7: 30 22"), QStringLiteral("8: 23"),
                       walk(9, 14, 5, 40, 2u), QStringLiteral("10: 7"), QStringLiteral("11: 8 9"),
                       walk(12, 19, 5, 40, 4u)} << QRect();
    // Point 12 ends a rise and starts one: the piece before it caps it
    // upwards, a wide pen's cap above the column's top (point 13).
    QTest::newRow("a cap between pieces above the column's top")
        << QStringList{QStringLiteral("5: 34 33 32 31 30 29 28 27 26 25 24 23 22 21 25 28 31 34 33 32 31 30 29 "
                                      "30 31")}
        << QRect();
    QTest::newRow("parts cutting columns")
        << QStringList{QStringLiteral("5: 20 24 21 25 22 26 23 | 27 21 25 20 24 19 23 18 22"),
                       QStringLiteral("6: 30 | 35 31 36 32 37 33 38 34 30 35 31 36 32 | 37 33"),
                       QStringLiteral("7: 40 42 41 43 45 44 36 38 37 36 35 33 | 32"), walk(8, 26, 4, 44, 7u)} << QRect();
}

// Coded points mapped with their columns and drawn from them: point for
// point Qwt's mapper and clipper, pixel for pixel its split polyline.
void tst_ShapeCurvePixels::columnsOfCodedPointsAsQwt()
{
    QFETCH(QStringList, columns);
    QFETCH(QRect, clipped);
    HandColumns hand;
    handColumns(columns, hand);
    const int count = hand.points.size();
    QwtScaleMap xMap;
    QwtScaleMap yMap;
    xMap.setScaleInterval(0, kColumnsImage.width() - 1);
    xMap.setPaintInterval(0, kColumnsImage.width() - 1);
    yMap.setScaleInterval(0, kColumnsImage.height() - 1);
    yMap.setPaintInterval(0, kColumnsImage.height() - 1);
    const QRectF clip = QRectF(QPointF(0, 0), kColumnsImage).adjusted(-1, -1, 1, 1);

    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    const QwtPointSeriesData series(hand.points);
    const QPolygonF expected = QwtClipper::clipPolygonF(clip, mapper.toPolygonF(xMap, yMap, &series, 0, count - 1),
                                                        false);
    QImage qwts = whiteImage();
    {
        QPainter painter(&qwts);
        painter.setPen(programPen());
        if (!clipped.isNull())
            painter.setClipRect(clipped);
        QwtPainter::drawPolyline(&painter, expected);
    }

    // A buffer that held more before, so that a column can end the polyline.
    FNWPointBuffer polyline;
    polyline.resize(count + 8);
    std::fill(polyline.data(), polyline.data() + polyline.size(), QPointF(-1, -1));
    QVector<FNWColumnLines::Column> found;
    int size = 0;
    {
        FNWColumnLines::MapClipper clipper(xMap, yMap, clip, polyline, count);
        clipper.setColumns(&found, true);
        for (const FNWCodedPoints &part : qAsConst(hand.parts))
            clipper.add(part);
        size = clipper.finishInPlace();
    }
    QCOMPARE(size, expected.size());
    for (int i = 0; i < size; ++i)
        QCOMPARE(polyline.constData()[i], expected.at(i));
    QImage ours = whiteImage();
    {
        QPainter painter(&ours);
        painter.setPen(programPen());
        if (!clipped.isNull())
            painter.setClipRect(clipped);
        QVERIFY(FNWColumnLines::applies(&painter));
        FNWColumnLines::draw(&painter, polyline.constData(), size, found.constData(), found.size());
    }
    const int differing = differingPixels(qwts, ours);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    QVERIFY(pixelsOf(qwts, programPen().color()) > 0);

    // A wide pen's columns, caps included, paint what its pieces tested one
    // by one paint.
    for (double width : {2.0, 3.0, 10.0}) {
        QImage images[2] = {whiteImage(), whiteImage()};
        for (int i = 0; i < 2; ++i) {
            QPainter painter(&images[i]);
            painter.setPen(programPen(width));
            if (!clipped.isNull())
                painter.setClipRect(clipped);
            QVERIFY(FNWColumnLines::appliesWide(&painter));
            if (i == 0)
                FNWColumnLines::drawWideNear(&painter, polyline.constData(), size, found.constData(), found.size());
            else
                FNWColumnLines::drawWideNear(&painter, polyline.constData(), size);
        }
        const int wideDiffering = differingPixels(images[0], images[1]);
        QVERIFY2(wideDiffering == 0,
                 qPrintable(QStringLiteral("width %1: %2 pixels differ").arg(width).arg(wideDiffering)));
    }
}

// The columns a coded curve's mapping leaves belong to its polyline alone:
// a curve of plain points drawn after it, and a pen changed to a wide one
// and back, paint what Qwt's curves paint.
void tst_ShapeCurvePixels::columnsFollowTheirPolyline()
{
    const CodedRecording recording = codedRecording(100000, false, false);
    auto *coded = new CodedShape(recording, 0, false, 0.0);
    const QVector<QPointF> codedPoints(coded->points(), coded->points() + recording.size());
    const QVector<QPointF> plainPoints = shape(100000, Rotated);
    QwtPlot plots[2];
    QwtPlotCurve *curves[2][2];
    for (int p = 0; p < 2; ++p) {
        plots[p].resize(kPlotSize);
        plots[p].setAxisScale(QwtPlot::xBottom, 3.1, 9.7);
        plots[p].setAxisScale(QwtPlot::yLeft, -12, 12);
        for (int c = 0; c < 2; ++c) {
            if (p == 0) {
                auto *ours = new FNWQwtPlotHistogram;
                if (c == 0) {
                    ours->setData(coded);
                } else {
                    auto *series = new StampedArray;
                    series->setPoints(plainPoints);
                    ours->setData(series);
                }
                curves[p][c] = ours;
            } else {
                // Qwt's own curve for a thin pen, a wide one's points drawn near.
                curves[p][c] = new NearWideCurve;
                curves[p][c]->setSamples(c == 0 ? codedPoints : plainPoints);
            }
            curves[p][c]->setStyle(QwtPlotCurve::Lines);
            curves[p][c]->attach(&plots[p]);
        }
    }
    for (double width : {1.0, 3.0, 1.0}) {
        for (int p = 0; p < 2; ++p) {
            for (int c = 0; c < 2; ++c) {
                QPen pen = programPen(width);
                pen.setColor(c == 0 ? QColor(0, 85, 170) : QColor(170, 0, 0));
                curves[p][c]->setPen(pen);
            }
        }
        const QImage ours = renderedOnWhite(plots[0]);
        const int differing = differingPixels(ours, renderedOnWhite(plots[1]));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("width %1: %2 pixels differ").arg(width).arg(differing)));
        QVERIFY(pixelsOf(ours, QColor(0, 85, 170)) > 0 && pixelsOf(ours, QColor(170, 0, 0)) > 0);
    }
    QVERIFY(coded->codedAsked > 0);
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
    // Painted at part coverage, and twice where the stroke comes back.
    QTest::newRow("half a pixel wide") << programPen(0.5) << false << none << false;
    QTest::newRow("the stylers' pen") << programPen(0.3) << false << none << false;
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

void tst_ShapeCurvePixels::widePiecesAsTheStroker_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QRect>("painterClip");
    const QRect device;
    QTest::newRow("width 2") << 2.0 << QPoint() << 30 << device;
    QTest::newRow("width 3") << 3.0 << QPoint() << 30 << device;
    // Half-pixel edges left of and above the device's origin round otherwise.
    QTest::newRow("width 3, moved up and left") << 3.0 << QPoint(-37, -23) << 30 << device;
    QTest::newRow("width 7, moved") << 7.0 << QPoint(-11, 4) << 30 << device;
    QTest::newRow("width 10") << 10.0 << QPoint(5, 2) << 30 << device;
    // Columns at, over and beyond the left and right edges, as a zoomed
    // view's first and last columns and Qwt's clipper's points beyond them.
    QTest::newRow("width 2, over the left edge") << 2.0 << QPoint() << -2 << device;
    QTest::newRow("width 3, over the left edge") << 3.0 << QPoint() << -3 << device;
    QTest::newRow("width 3, over the right edge") << 3.0 << QPoint() << 56 << device;
    QTest::newRow("width 3, moved, over the right edge") << 3.0 << QPoint(-37, -23) << 57 << device;
    QTest::newRow("width 10, over the left edge") << 10.0 << QPoint(5, 2) << -10 << device;
    QTest::newRow("width 10, over the right edge") << 10.0 << QPoint() << 55 << device;
    QTest::newRow("width 3, over a clip's left edge") << 3.0 << QPoint() << 7 << QRect(10, 0, 37, 80);
    QTest::newRow("width 7, moved, over a clip's right edge") << 7.0 << QPoint(-11, 4) << 43 << QRect(9, 5, 37, 70);
}

// Random polylines that mostly stay in a column and now and then step to the
// next one, some running over the clip's edges: the runs of one-column pieces
// drawn as lines over their rows, caps included, paint the pixels of every
// piece stroked as Qwt strokes it.
void tst_ShapeCurvePixels::widePiecesAsTheStroker()
{
    QFETCH(double, width);
    QFETCH(QPoint, offset);
    QFETCH(int, startColumn);
    QFETCH(QRect, painterClip);
    const QPen pen = programPen(width);
    const QRect clip(0, 0, 60, 80);
    std::mt19937 random(5u);
    std::uniform_int_distribution<int> length(2, 60);
    std::uniform_int_distribution<int> step(-4, 4);
    std::uniform_int_distribution<int> percent(0, 99);
    int pieces = 0;
    int stroked = 0;
    for (int c = 0; c < 1500; ++c) {
        QPolygonF polyline;
        QPointF at(startColumn, 40);
        const int n = length(random);
        while (polyline.size() < n) {
            polyline << at - offset;
            const int dy = step(random);
            at += QPointF(percent(random) < 4 ? 1 : 0, dy == 0 ? 1 : dy);
            if (at.y() < -10 || at.y() > 90)
                at.setY(40);
        }
        bool applies = false;
        const QImage ours = paintedAt(clip, offset, pen, [&](QPainter &painter) {
            applies = FNWColumnLines::appliesWide(&painter);
            stroked += FNWColumnLines::drawWide(&painter, polyline.constData(), polyline.size());
        }, painterClip);
        QVERIFY(applies);
        const QImage qwts = paintedAt(clip, offset, pen,
                                      [&](QPainter &painter) { QwtPainter::drawPolyline(&painter, polyline); },
                                      painterClip);
        pieces += (polyline.size() + 4) / 6;
        const int differing = differingPixels(ours, qwts);
        if (differing != 0) {
            QString points;
            for (const QPointF &p : qAsConst(polyline))
                points += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ for%2").arg(differing).arg(points)));
        }
    }
    // Most pieces lie in one column: they were not stroked on their own.
    QVERIFY2(stroked < pieces / 2, qPrintable(QStringLiteral("%1 of %2 stroked").arg(stroked).arg(pieces)));
}

void tst_ShapeCurvePixels::wideStepsNearTheStroker_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("across");
    QTest::addColumn<QPoint>("offset");
    // A zoomed view of a dense curve: hundreds of points a column.
    QTest::newRow("width 2, dense") << 2.0 << 300 << 1 << QPoint();
    QTest::newRow("width 3, dense") << 3.0 << 300 << 1 << QPoint();
    QTest::newRow("width 3, dense, moved") << 3.0 << 300 << 1 << QPoint(-37, 23);
    QTest::newRow("width 10, dense") << 10.0 << 300 << 1 << QPoint();
    QTest::newRow("width 3, a few a column") << 3.0 << 4 << 1 << QPoint();
    QTest::newRow("width 10, a few a column") << 10.0 << 4 << 1 << QPoint();
    // Every point a column of its own, or runs columns apart: every piece
    // that leaves its column is the stroker's.
    QTest::newRow("width 3, one a column") << 3.0 << 1 << 1 << QPoint();
    QTest::newRow("width 3, runs two columns apart") << 3.0 << 5 << 2 << QPoint();
    QTest::newRow("width 7, one every third column") << 7.0 << 1 << 3 << QPoint(5, -2);
}

// Random curves stepping from column to column, as a zoomed view steps:
// drawn near, the steps between columns as lines, they paint nearly the
// pixels of every piece stroked as Qwt strokes it, and stroke only the pieces
// whose steps follow each other.
void tst_ShapeCurvePixels::wideStepsNearTheStroker()
{
    QFETCH(double, width);
    QFETCH(int, perColumn);
    QFETCH(int, across);
    QFETCH(QPoint, offset);
    const QPen pen = programPen(width);
    const QRect clip(0, 0, 400, 300);
    std::mt19937 random(11u);
    std::uniform_int_distribution<int> step(-2, 2);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> count(qMax(1, perColumn / 2), perColumn + perColumn / 2);
    QPolygonF polyline;
    double y = 150;
    for (int x = 10; x < 390; x += across) {
        // Noise about a wave, and now and then a gap's dip.
        const double wave = std::round(150.0 + 90.0 * std::sin(x / 23.0));
        const bool gap = percent(random) < 5;
        for (int k = count(random); k > 0; --k) {
            y = qBound(wave - 6.0, y + step(random), wave + 6.0);
            const QPointF p = QPointF(x, gap ? y + 30.0 : y) - offset;
            if (polyline.isEmpty() || polyline.last() != p)
                polyline << p;
        }
    }
    int stroked[2] = {};
    bool applies = false;
    const QImage nearImage = paintedAt(clip, offset, pen, [&](QPainter &painter) {
        applies = FNWColumnLines::appliesWide(&painter);
        stroked[0] = FNWColumnLines::drawWideNear(&painter, polyline.constData(), polyline.size());
    });
    QVERIFY(applies);
    const QImage pieces = paintedAt(clip, offset, pen, [&](QPainter &painter) {
        stroked[1] = FNWColumnLines::drawWide(&painter, polyline.constData(), polyline.size());
    });
    const QImage stroker = paintedAt(clip, offset, pen,
                                     [&](QPainter &painter) { QwtPainter::drawPolyline(&painter, polyline); });
    QCOMPARE(differingPixels(pieces, stroker), 0);
    const int differing = differingPixels(nearImage, stroker);
    const int painted = paintedPixels(nearImage, stroker, pen.color());
    QVERIFY(painted > 1000);
    QVERIFY2(differing <= kNearShare * painted,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(painted)));
    if (perColumn > 1 && across == 1) {
        // Most pieces that leave their column are drawn near: all but those
        // through a column of a single point.
        QVERIFY2(2 * stroked[0] <= stroked[1],
                 qPrintable(QStringLiteral("%1 stroked near, %2 as the stroker").arg(stroked[0]).arg(stroked[1])));
    } else {
        // Only a last piece of two points, a step with its caps, may be drawn near.
        QCOMPARE(differing, 0);
        QVERIFY(stroked[0] >= stroked[1] - 1);
    }
}

void tst_ShapeCurvePixels::appliesToWideOpaquePens_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<bool>("applies");
    QTest::newRow("program's pen, thickness 3") << programPen(3.0) << false << true;
    QTest::newRow("program's pen, thickness 10") << programPen(10.0) << false << true;
    QTest::newRow("thickness 1") << programPen(1.0) << false << false;
    // Qwt leaves such a polyline whole on some versions of Qt.
    QTest::newRow("below one and a half") << programPen(1.4) << false << false;
    QTest::newRow("antialiased") << programPen(3.0) << true << false;
    QTest::newRow("flat cap") << QPen(QBrush(Qt::red), 3.0, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin) << false
                              << false;
    QTest::newRow("round cap") << QPen(QBrush(Qt::red), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin) << false
                               << false;
    QTest::newRow("miter join") << QPen(QBrush(Qt::red), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) << false
                                << false;
    QTest::newRow("dashes") << QPen(QBrush(Qt::red), 3.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin) << false
                            << false;
    QTest::newRow("see-through") << QPen(QBrush(QColor(255, 0, 0, 128)), 3.0, Qt::SolidLine, Qt::SquareCap,
                                         Qt::BevelJoin)
                                 << false << false;
}

void tst_ShapeCurvePixels::appliesToWideOpaquePens()
{
    QFETCH(QPen, pen);
    QFETCH(bool, antialiased);
    QFETCH(bool, applies);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    QCOMPARE(FNWColumnLines::appliesWide(&painter), applies);
}

KESSA_TEST_MAIN(tst_ShapeCurvePixels)
#include "tst_shapecurvepixels.moc"
