/*
 * Checks the adapter that presents cartesian points as polar samples: x becomes the azimuth, and y
 * minus the zero level plus the radius offset becomes the radius. The tests set these values, read
 * samples and bounds back, and compare them with worked numbers or with a full pass over the
 * samples. The last test follows ownership from the curve through the adapter to its source.
 */
#include "kessatest.h"
#include "flagondelete.h"

#include <fnwpointtopolarseriesdataadapter.h>
#include <fnwqwtpolarhistogram.h>

#include <qwt_series_data.h>

namespace {

const QVector<QPointF> kBars{ { 0.5, 10.0 }, { 1.5, 12.0 }, { 2.5, 9.0 } };

} // namespace

class tst_FNWPointToPolarSeriesDataAdapter : public QObject
{
    Q_OBJECT

private slots:
    void samplesShiftTheRadius_data();
    void samplesShiftTheRadius();
    void boundingRectFollowsTheOffset();
    void ownsItsSourceAndGoesWithTheCurve();
};

void tst_FNWPointToPolarSeriesDataAdapter::samplesShiftTheRadius_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("zeroLevel");
    QTest::addColumn<QVector<double>>("radii");

    QTest::newRow("plain") << 0.0 << 0.0 << QVector<double>{ 10.0, 12.0, 9.0 };
    // The mean of 10, 12 and 9 is 31/3, so the first bar lands at 10 - 31/3 + 8 = 8 - 1/3. A bar
    // equal to the mean would sit at radius 8.
    QTest::newRow("mean on the offset circle")
        << 8.0 << 31.0 / 3.0 << QVector<double>{ 8.0 - 1.0 / 3.0, 8.0 + 5.0 / 3.0, 8.0 - 4.0 / 3.0 };
    QTest::newRow("offset only") << 400.0 << 0.0 << QVector<double>{ 410.0, 412.0, 409.0 };
}

void tst_FNWPointToPolarSeriesDataAdapter::samplesShiftTheRadius()
{
    QFETCH(double, offset);
    QFETCH(double, zeroLevel);
    QFETCH(QVector<double>, radii);

    FNWPointToPolarSeriesDataAdapter adapter(new QwtPointSeriesData(kBars), 0.0);
    QCOMPARE(adapter.getZeroLevel(), 0.0);
    adapter.setRadiusOffset(offset);
    adapter.setZeroLevel(zeroLevel);
    QCOMPARE(adapter.getRadiusOffset(), offset);
    QCOMPARE(adapter.getZeroLevel(), zeroLevel);

    // Through the base interface, as a curve reads it.
    const QwtSeriesData<QwtPointPolar> &series = adapter;
    QCOMPARE(series.size(), size_t(3));
    for (int i = 0; i < 3; ++i) {
        const QwtPointPolar p = series.sample(size_t(i));
        QCOMPARE(p.azimuth(), kBars.at(i).x());
        QVERIFY2(qAbs(p.radius() - radii.at(i)) < 1e-12, qPrintable(QString::number(p.radius())));
    }
    // The bounds come from the source's; they are those of a pass over the samples.
    const QRectF bounds = adapter.boundingRect();
    const QRectF pass = qwtBoundingRect(series);
    // The edges are compared exactly, without the tolerance allowed for the radii, so the bounds
    // must round just as the samples do.
    QVERIFY2(bounds.top() == pass.top() && bounds.bottom() == pass.bottom() && bounds.left() == pass.left()
                 && bounds.right() == pass.right(),
             qPrintable(QStringLiteral("%1 %2").arg(bounds.top(), 0, 'g', 17).arg(pass.top(), 0, 'g', 17)));
}

void tst_FNWPointToPolarSeriesDataAdapter::boundingRectFollowsTheOffset()
{
    FNWPointToPolarSeriesDataAdapter adapter(new QwtPointSeriesData(kBars), 8.0);
    // The bars' y values run from 9 to 12, so an offset of 8 gives radii from 17 to 20, while the
    // azimuths stay as they are.
    QCOMPARE(adapter.boundingRect(), QRectF(QPointF(0.5, 17.0), QPointF(2.5, 20.0)));

    // The rectangle spans only the first bar's azimuth, yet the bounds must still cover all three
    // bars. Changing the offset after a first read also catches a stale cached rectangle.
    adapter.setRectOfInterest(QRectF(0.0, 0.0, 1.0, 1.0));
    adapter.setRadiusOffset(100.0);
    QCOMPARE(adapter.boundingRect(), QRectF(QPointF(0.5, 109.0), QPointF(2.5, 112.0)));

    FNWPointToPolarSeriesDataAdapter empty(new QwtPointSeriesData, 8.0);
    QCOMPARE(empty.size(), size_t(0));
    // A negative width is Qwt's mark for invalid bounds, and the offset must not turn it into a
    // real area.
    QVERIFY(empty.boundingRect().width() < 0.0);
}

void tst_FNWPointToPolarSeriesDataAdapter::ownsItsSourceAndGoesWithTheCurve()
{
    bool sourceDeleted = false;
    delete new FNWPointToPolarSeriesDataAdapter(new FlagOnDelete<QwtPointSeriesData>(&sourceDeleted, kBars), 0.0);
    QVERIFY(sourceDeleted);

    sourceDeleted = false;
    {
        FNWQwtPolarHistogram curve;
        // The curve owns the adapter and the adapter owns its source, so leaving the block must
        // destroy the source too. The flag is declared outside the block to outlive them.
        curve.setData(new FNWPointToPolarSeriesDataAdapter(new FlagOnDelete<QwtPointSeriesData>(&sourceDeleted, kBars), 8.0));
        QCOMPARE(curve.dataSize(), size_t(3));
        QVERIFY(dynamic_cast<FNWPointToPolarSeriesDataAdapter *>(curve.data()));
    }
    QVERIFY(sourceDeleted);
}

KESSA_TEST_MAIN(tst_FNWPointToPolarSeriesDataAdapter)
#include "tst_fnwpointtopolarseriesdataadapter.moc"
