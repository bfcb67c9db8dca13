// The polar bar curve builds its arcs without a list per bar and hands the
// clipper only the points near the clip rectangle's edges. What it draws must
// stay what the clipper gives, for rings inside, across and outside.
#include "kessatest.h"

#include "recordingpaintdevice.h"

#include "fnwpolygonclip_p.h"
#include "fnwqwtpolarhistogram.h"

#include <QPainter>
#include <QtTest>

#include <qwt_clipper.h>
#include <qwt_scale_map.h>
#include <qwt_series_data.h>

#include <cmath>
#include <random>

namespace {

class PolarPoints : public QwtArraySeriesData<QwtPointPolar>
{
public:
    explicit PolarPoints(const QVector<QwtPointPolar> &points) { d_samples = points; }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }
};

QPolygonF drawn(const FNWQwtPolarHistogram &curve, const QSize &size, const QPointF &pole,
                double radius, const QRect &clip = QRect())
{
    QwtScaleMap azimuthMap;
    azimuthMap.setScaleInterval(0.0, double(curve.dataSize()));
    azimuthMap.setPaintInterval(0.0, 2.0 * M_PI);
    QwtScaleMap radialMap;
    radialMap.setScaleInterval(0.0, 100.0);
    radialMap.setPaintInterval(0.0, radius);

    // Every drawing starts from the same remembered step.
    FNWQwtPolarHistogram::resetRememberedAzimuthStep();
    RecordingPaintDevice device(size);
    {
        QPainter painter(&device);
        if (clip.isValid())
            painter.setClipRect(clip);
        painter.setPen(QPen(Qt::black, 1.0));
        curve.drawBarCurve(&painter, 100, azimuthMap, radialMap, pole, 0, int(curve.dataSize()) - 1);
    }
    QPolygonF points;
    for (const RecordedPaint &item : device.items(RecordedPaint::Polyline))
        points += item.points;
    return points;
}

// Coordinates compared bit for bit: QPointF's == is fuzzy.
bool sameBits(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).x() != b.at(i).x() || a.at(i).y() != b.at(i).y())
            return false;
    }
    return true;
}

} // namespace

class tst_PolarBarCurveClipping : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheClipper();
    void clippedRingIsTheWholeRingsRuns_data();
    void clippedRingIsTheWholeRingsRuns();
    void runsBeyondAnEdgeClipAlike_data();
    void runsBeyondAnEdgeClipAlike();
};

void tst_PolarBarCurveClipping::sameAsTheClipper()
{
    std::mt19937 random(4104u);
    const QSize size(300, 200);
    for (int n = 0; n < 200; ++n) {
        QVector<QwtPointPolar> points;
        const int count = 1 + int(random() % 40);
        for (int i = 0; i < count; ++i)
            points.append(QwtPointPolar(i, 20.0 + random() % 70));
        FNWQwtPolarHistogram curve;
        curve.setData(new PolarPoints(points));

        // The pole anywhere from well inside to outside the device, rings from
        // small to larger than the device.
        const QPointF pole(-100.0 + random() % 500, -100.0 + random() % 400);
        const double radius = 20.0 + random() % 300;

        // On a device large enough for the whole ring nothing is clipped.
        const QSize whole(2000, 2000);
        const QPointF shift(800.0, 800.0);
        QPolygonF ring = drawn(curve, whole, pole + shift, radius);
        ring.translate(-shift);

        const QPolygonF expected =
            QwtClipper::clipPolygonF(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(-1, -1, 1, 1), ring, false);
        // The shift there and back may move the last bits of a coordinate.
        const QPolygonF clipped = drawn(curve, size, pole, radius);
        QCOMPARE(clipped.size(), expected.size());
        for (int i = 0; i < clipped.size(); ++i) {
            QVERIFY2(qAbs(clipped.at(i).x() - expected.at(i).x()) < 1e-6
                         && qAbs(clipped.at(i).y() - expected.at(i).y()) < 1e-6,
                     qPrintable(QStringLiteral("point %1 of case %2").arg(i).arg(n)));
        }
    }
}

void tst_PolarBarCurveClipping::clippedRingIsTheWholeRingsRuns_data()
{
    QTest::addColumn<QPointF>("pole");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QRect>("clip");

    const QPointF pole(3000.0, 3000.0);
    QTest::newRow("ring inside") << pole << 100.0 << QRect(2800, 2850, 500, 300);
    QTest::newRow("ring across every edge") << pole << 200.0 << QRect(2850, 2900, 300, 200);
    // As deep in a zoom: most bars lie beyond one edge or a corner.
    QTest::newRow("zoomed in on the ring") << pole << 2500.0 << QRect(4200, 1400, 320, 180);
    QTest::newRow("zoomed in, pole beyond a corner") << pole << 2500.0 << QRect(4600, 4500, 300, 200);
    QTest::newRow("ring beyond the clip") << pole << 300.0 << QRect(4000, 4000, 100, 100);
}

// Under a clip the ring's points must be, bit for bit, what the clip runs
// give for the whole ring drawn without one; radii below the scale's start
// sit on the pole.
void tst_PolarBarCurveClipping::clippedRingIsTheWholeRingsRuns()
{
    QFETCH(QPointF, pole);
    QFETCH(double, radius);
    QFETCH(QRect, clip);

    std::mt19937 random(4106u);
    const QSize device(8000, 8000);
    for (int n = 0; n < 40; ++n) {
        QVector<QwtPointPolar> points;
        const int count = 1 + int(random() % 400);
        for (int i = 0; i < count; ++i)
            points.append(QwtPointPolar(i, -10.0 + random() % 100));
        FNWQwtPolarHistogram curve;
        curve.setData(new PolarPoints(points));

        const QPolygonF ring = drawn(curve, device, pole, radius);
        QPolygonF kept(ring.size());
        FNWClipRuns runs(QRectF(clip).adjusted(-1, -1, 1, 1), kept.data());
        for (const QPointF &p : ring)
            runs.append(p);
        kept.resize(runs.size());
        const QPolygonF expected = runs.allInside() ? kept : runs.clipped();
        QVERIFY2(sameBits(drawn(curve, device, pole, radius, clip), expected),
                 qPrintable(QStringLiteral("curve %1").arg(n)));
    }
}

namespace {

const QRectF kRunsRect(10.25, -3.0, 120.0, 80.5);

// Runs of points in each of the nine regions round the rectangle and on its edges.
QVector<QPolygonF> runsRoundTheRect()
{
    std::mt19937 random(4105u);
    const double xs[] = { kRunsRect.left(), kRunsRect.right() };
    const double ys[] = { kRunsRect.top(), kRunsRect.bottom() };
    // Below, on or above a bound, or between the bounds.
    const auto coordinate = [&](const double (&bounds)[2], int band) {
        const double low = bounds[0];
        const double high = bounds[1];
        switch (band) {
        case 0: return low - 1.0 - random() % 200;
        case 1: return low;
        case 2: return low + (high - low) * (random() % 1000) / 1000.0;
        case 3: return high;
        default: return high + 1.0 + random() % 200;
        }
    };
    QVector<QPolygonF> polylines;
    for (int n = 0; n < 3000; ++n) {
        QPolygonF polyline;
        const int runs = 1 + int(random() % 8);
        for (int r = 0; r < runs; ++r) {
            const int xBand = int(random() % 5);
            const int yBand = int(random() % 5);
            const int length = 1 + int(random() % 6);
            for (int i = 0; i < length; ++i)
                polyline.append(QPointF(coordinate(xs, xBand), coordinate(ys, yBand)));
        }
        polylines.append(polyline);
    }
    return polylines;
}

} // namespace

void tst_PolarBarCurveClipping::runsBeyondAnEdgeClipAlike_data()
{
    QTest::addColumn<QVector<QPolygonF>>("polylines");

    QTest::newRow("runs in the nine regions and on the edges") << runsRoundTheRect();
    // Beyond the top all along, but out past the left edge, back and out again:
    // the left edge leaves its own points on the way, so the run is not one to cut.
    const double left = kRunsRect.left();
    const double top = kRunsRect.top();
    QTest::newRow("beyond the top through a corner and back")
        << QVector<QPolygonF>{ QPolygonF(QVector<QPointF>{ { left + 1, top + 50 }, { left - 1, top - 1 },
                                                           { left + 30, top - 20 }, { left - 40, top - 10 },
                                                           { left + 5, top + 40 } }) };
}

// Built point by point, the polyline must be what the clipper gives for all of it.
void tst_PolarBarCurveClipping::runsBeyondAnEdgeClipAlike()
{
    QFETCH(QVector<QPolygonF>, polylines);

    for (int n = 0; n < polylines.size(); ++n) {
        const QPolygonF &polyline = polylines.at(n);
        QPolygonF kept(polyline.size());
        FNWClipRuns runs(kRunsRect, kept.data());
        for (const QPointF &p : polyline)
            runs.append(p);
        kept.resize(runs.size());
        const QPolygonF built = runs.allInside() ? kept : runs.clipped();
        QVERIFY2(sameBits(built, QwtClipper::clipPolygonF(kRunsRect, polyline, false)),
                 qPrintable(QStringLiteral("polyline %1").arg(n)));
    }
}

KESSA_TEST_MAIN(tst_PolarBarCurveClipping)
#include "tst_polarbarcurveclipping.moc"
