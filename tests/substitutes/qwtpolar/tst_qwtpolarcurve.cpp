/*
 * Covers the polar curve: the intervals it reports, the ownership of its data and symbol, and what
 * it draws. Drawing is watched at two levels. A subclass logs the arguments the curve passes to
 * its virtual drawing steps, and a recording paint device collects the shapes that come out. Three
 * fixed samples with easy pixel positions serve the drawing tests, which leave the plot background
 * out so that its circle is not mistaken for a symbol.
 */
#include "kessatest.h"
#include "flagondelete.h"
#include "polartestitems.h"
#include "recordingpaintdevice.h"

#include <qwt_polar_curve.h>
#include <qwt_polar_plot.h>
#include <qwt_symbol.h>

#include <memory>

namespace {

class EmptySeries : public QwtSeriesData<QwtPointPolar>
{
public:
    size_t size() const override { return 0; }
    QwtPointPolar sample(size_t) const override { return QwtPointPolar(); }
    // A negative size marks the bounds as invalid, in line with a series that has no samples.
    QRectF boundingRect() const override { return QRectF(1.0, 1.0, -2.0, -2.0); }
};
using FlaggedSeries = FlagOnDelete<EmptySeries>;

// Logs what the base curve hands to its drawing steps.
class LoggingCurve : public QwtPolarCurve
{
public:
    // Has to be set before the curve is drawn, since the overrides write to it without a check.
    QStringList *log = nullptr;

protected:
    void drawCurve(QPainter *painter, int style, const QwtScaleMap &azimuthMap,
                   const QwtScaleMap &radialMap, const QPointF &pole, int from, int to) const override
    {
        log->append(QStringLiteral("curve %1 %2..%3 %4 pole %5,%6")
                        .arg(style)
                        .arg(from)
                        .arg(to)
                        .arg(painter->pen().color().name())
                        .arg(pole.x())
                        .arg(pole.y()));
        // The base still draws, so it runs with the unusual styles as well. The symbol step below
        // only logs.
        QwtPolarCurve::drawCurve(painter, style, azimuthMap, radialMap, pole, from, to);
    }

    void drawSymbols(QPainter *, const QwtSymbol &, const QwtScaleMap &, const QwtScaleMap &,
                     const QPointF &, int from, int to) const override
    {
        log->append(QStringLiteral("symbols %1..%2").arg(from).arg(to));
    }
};

// On scales of 0..360 and 0..100 these lie at the pixels (300, 200), (200, 0) and (150, 200).
const QVector<QwtPointPolar> kThreePoints{ { 0.0, 50.0 }, { 90.0, 100.0 }, { 180.0, 25.0 } };

} // namespace

class tst_QwtPolarCurve : public QObject
{
    Q_OBJECT

private slots:
    void boundingInterval_data();
    void boundingInterval();
    void ownsDataAndSymbol();
    void drawHandsPenAndRangeToDrawCurve_data();
    void drawHandsPenAndRangeToDrawCurve();
    void linesRunThroughTheSamples();
    void baseDrawsOnlyLines_data();
    void baseDrawsOnlyLines();
};

void tst_QwtPolarCurve::boundingInterval_data()
{
    QTest::addColumn<QVector<QwtPointPolar>>("samples");
    QTest::addColumn<QwtInterval>("azimuth");
    QTest::addColumn<QwtInterval>("radius");

    // The extremes belong to different samples and the azimuths are not sorted, so taking the
    // first and last sample would give wrong intervals.
    QTest::newRow("several") << QVector<QwtPointPolar>{ { 0.0, 4.0 }, { 10.0, 7.0 }, { 5.0, 2.0 } }
                             << QwtInterval(0.0, 10.0) << QwtInterval(2.0, 7.0);
    // A single sample gives intervals of width 0, which are still valid.
    QTest::newRow("one point") << QVector<QwtPointPolar>{ { 3.0, 5.0 } } << QwtInterval(3.0, 3.0)
                               << QwtInterval(5.0, 5.0);
    QTest::newRow("empty") << QVector<QwtPointPolar>() << QwtInterval() << QwtInterval();
}

void tst_QwtPolarCurve::boundingInterval()
{
    QFETCH(QVector<QwtPointPolar>, samples);
    QFETCH(QwtInterval, azimuth);
    QFETCH(QwtInterval, radius);

    QwtPolarCurve curve;
    // A curve that was never given samples has no valid interval either.
    QVERIFY(!curve.boundingInterval(QwtPolar::Radius).isValid());
    curve.setSamples(samples);

    QCOMPARE(curve.boundingInterval(QwtPolar::Azimuth), azimuth);
    QCOMPARE(curve.boundingInterval(QwtPolar::Radius), radius);
    QCOMPARE(curve.boundingInterval(QwtPolar::Radius).isValid(), !samples.isEmpty());
    QVERIFY(curve.testItemAttribute(QwtPolarItem::AutoScale));
    QCOMPARE(curve.dataSize(), size_t(samples.size()));
}

void tst_QwtPolarCurve::ownsDataAndSymbol()
{
    bool firstSeries = false;
    bool secondSeries = false;
    bool firstSymbol = false;
    bool secondSymbol = false;
    {
        QwtPolarCurve curve;
        FlaggedSeries *series = new FlaggedSeries(&firstSeries);
        curve.setData(series);
        // Setting the same series again must keep it. Deleting the old one without comparing the
        // pointers would leave the curve with a dangling one.
        curve.setData(series);
        QVERIFY(!firstSeries);
        // A different series replaces the first, which the curve deletes at that moment.
        curve.setData(new FlaggedSeries(&secondSeries));
        QVERIFY(firstSeries);

        QwtSymbol *symbol = new FlagOnDelete<QwtSymbol>(&firstSymbol, QwtSymbol::NoSymbol);
        curve.setSymbol(symbol);
        curve.setSymbol(symbol);
        QVERIFY(!firstSymbol);
        curve.setSymbol(new FlagOnDelete<QwtSymbol>(&secondSymbol, QwtSymbol::NoSymbol));
        QVERIFY(firstSymbol);
        // The replacements live as long as the curve does, which ends with this block.
        QVERIFY(!secondSeries && !secondSymbol);
    }
    QVERIFY(secondSeries);
    QVERIFY(secondSymbol);
}

void tst_QwtPolarCurve::drawHandsPenAndRangeToDrawCurve_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("withSymbol");
    QTest::addColumn<QStringList>("expected");

    // The range includes both ends, so three samples give 0..2. The log order also fixes that the
    // symbols come after the line and lie on top of it.
    QTest::newRow("lines with symbols") << int(QwtPolarCurve::Lines) << true
                                        << QStringList{ "curve 1 0..2 #ff0000 pole 200,200", "symbols 0..2" };
    // Without a symbol the second step must not be called at all.
    QTest::newRow("user style") << int(QwtPolarCurve::UserCurve) << false
                                << QStringList{ "curve 100 0..2 #ff0000 pole 200,200" };
    // 99 is no named style. It must arrive unchanged and not be replaced by a known one.
    QTest::newRow("below the user styles") << 99 << false
                                           << QStringList{ "curve 99 0..2 #ff0000 pole 200,200" };
}

void tst_QwtPolarCurve::drawHandsPenAndRangeToDrawCurve()
{
    QFETCH(int, style);
    QFETCH(bool, withSymbol);
    QFETCH(QStringList, expected);

    auto plot = makePlot(PlotNoBackground | PlotAzimuth360 | PlotRadius100);
    QStringList log;
    LoggingCurve *curve = new LoggingCurve;
    curve->log = &log;
    curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(style));
    curve->setPen(QPen(Qt::red, 2));
    curve->setSamples(kThreePoints);
    if (withSymbol)
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse));
    curve->attach(plot.get());

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    // Comparing the whole list also catches a second drawing or a missing step.
    QCOMPARE(log, expected);
}

void tst_QwtPolarCurve::linesRunThroughTheSamples()
{
    auto plot = makePlot(PlotNoBackground | PlotAzimuth360 | PlotRadius100);
    QwtPolarCurve *curve = new QwtPolarCurve;
    curve->setPen(QPen(Qt::blue, 2));
    curve->setSamples(kThreePoints);
    curve->attach(plot.get());

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    const QList<RecordedPaint> polylines = device.items(RecordedPaint::Polyline);
    // One connected polyline through all the samples, not a separate line for each pair.
    QCOMPARE(polylines.size(), 1);
    const QPolygonF points = polylines.first().points;
    QCOMPARE(points.size(), 3);
    QVERIFY(fuzzyEqual(points.at(0), QPointF(300.0, 200.0)));
    QVERIFY(fuzzyEqual(points.at(1), QPointF(200.0, 0.0)));
    QVERIFY(fuzzyEqual(points.at(2), QPointF(150.0, 200.0)));
    // The pen must reach the painter unchanged, width included.
    QCOMPARE(polylines.first().pen, QPen(Qt::blue, 2));
}

void tst_QwtPolarCurve::baseDrawsOnlyLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("polylines");
    QTest::newRow("lines") << int(QwtPolarCurve::Lines) << 1;
    QTest::newRow("no curve") << int(QwtPolarCurve::NoCurve) << 0;
    // The user style is for subclasses, so the base class draws no line for it.
    QTest::newRow("user style") << int(QwtPolarCurve::UserCurve) << 0;
}

void tst_QwtPolarCurve::baseDrawsOnlyLines()
{
    QFETCH(int, style);
    QFETCH(int, polylines);

    auto plot = makePlot(PlotNoBackground | PlotAzimuth360 | PlotRadius100);
    QwtPolarCurve *curve = new QwtPolarCurve;
    curve->setStyle(static_cast<QwtPolarCurve::CurveStyle>(style));
    curve->setSamples(kThreePoints);
    QwtSymbol *symbol = new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::white), QPen(Qt::green), QSize(8, 8));
    // Without the cache the symbol is painted as an ellipse each time; a cached one would come out
    // as a pixmap and not be found below.
    symbol->setCachePolicy(QwtSymbol::NoCache);
    curve->setSymbol(symbol);
    curve->attach(plot.get());

    RecordingPaintDevice device(QSize(400, 400));
    plot->render(&device);
    QCOMPARE(device.items(RecordedPaint::Polyline).size(), polylines);

    // Symbols follow in any style.
    const QList<RecordedPaint> symbols = device.items(RecordedPaint::Ellipse);
    // One for each sample. The count only holds because no background circle is drawn.
    QCOMPARE(symbols.size(), 3);
    // The second sample, azimuth 90 at radius 100, is at the top of the circle.
    QVERIFY(fuzzyEqual(symbols.at(1).rect.center(), QPointF(200.0, 0.0)));
}

KESSA_TEST_MAIN(tst_QwtPolarCurve)
#include "tst_qwtpolarcurve.moc"
