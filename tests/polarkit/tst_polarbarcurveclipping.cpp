// The polar bar curve builds its arcs without a list per bar and skips the
// clipper when the ring lies wholly inside the clip rectangle. What it draws
// must stay what the clipper gives, for rings inside, across and outside.
#include "kessatest.h"

#include "recordingpaintdevice.h"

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
                double radius)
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
        painter.setPen(QPen(Qt::black, 1.0));
        curve.drawBarCurve(&painter, 100, azimuthMap, radialMap, pole, 0, int(curve.dataSize()) - 1);
    }
    QPolygonF points;
    for (const RecordedPaint &item : device.items(RecordedPaint::Polyline))
        points += item.points;
    return points;
}

} // namespace

class tst_PolarBarCurveClipping : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheClipper();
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

KESSA_TEST_MAIN(tst_PolarBarCurveClipping)
#include "tst_polarbarcurveclipping.moc"
