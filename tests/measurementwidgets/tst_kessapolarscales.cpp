/*
 * Checks the scale engines and scale draws of a polar plot, from tick selection to the painted
 * label. The engine tests read ticks back from the QwtScaleDiv and compare them in the order the
 * engine emits them, which for the radius engine runs outwards from the offset and is not sorted.
 * The draw tests feed a hand-made division to a draw, then look at its label or at the items a
 * RecordingPaintDevice collected. Painting has to be finished before those items are read.
 */
#include "kessatest.h"

#include "kessaazimuthscaledraw.h"
#include "kessapolarazimuthscaleengine.h"
#include "kessapolarradiusscaledraw.h"
#include "kessapolarradiusscaleengine.h"
#include "kessapolarroundscaledraw.h"
#include "recordingpaintdevice.h"

#include <QPainter>

#include <cmath>

#include <qwt_scale_div.h>
#include <qwt_text.h>

typedef QList<double> Ticks;
Q_DECLARE_METATYPE(Ticks)

class tst_KessaPolarScales : public QObject
{
    Q_OBJECT

private slots:
    void radiusEngineTicks_data();
    void radiusEngineTicks();
    void radiusEngineAutoScale();
    void radiusEngineDefaultsAndStep();
    void azimuthEngine();
    void radiusDrawLabelsRelativeToOffset();
    void radiusLabelFollowsTheFont();
    void roundDrawLabels_data();
    void roundDrawLabels();
    void azimuthDrawHasNoTicks();
};

// A candidate outside the range does not use up the line count, the search goes on instead. In the
// row with the offset above the range three lines are asked for but two are expected: 30 - 23 = 7
// and 30 - 24 = 6 are accepted, while 5, one step further, is no longer reached.
void tst_KessaPolarScales::radiusEngineTicks_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("lowerMargin");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<Ticks>("ticks");

    // Candidates alternate round the offset: 2.4, then 2.4 + 0.3, then 2.4 - 0.3. In the next row
    // 2.7 and 3.0 lie above 2.5, so 1.8 fills the third place.
    QTest::newRow("around the offset") << 0.3 << 2.4 << 3 << 0.0 << 0.0 << 3.5 << Ticks{2.4, 2.7, 2.1};
    QTest::newRow("outer circle beyond the range")
        << 0.3 << 2.4 << 3 << 0.0 << 0.0 << 2.5 << Ticks{2.4, 2.1, 1.8};
    QTest::newRow("five lines") << 50.0 << 400.0 << 5 << 0.0 << 0.0 << 600.0
                                << Ticks{400.0, 450.0, 350.0, 500.0, 300.0};
    QTest::newRow("no lines") << 50.0 << 400.0 << 0 << 0.0 << 0.0 << 600.0 << Ticks{};
    QTest::newRow("negative count") << 50.0 << 400.0 << -2 << 0.0 << 0.0 << 600.0 << Ticks{};
    // With step 0 each candidate is the offset itself, so it is either accepted three times or, in
    // the row after this, rejected until the search gives up.
    QTest::newRow("step 0, offset inside") << 0.0 << 5.0 << 3 << 0.0 << 0.0 << 10.0
                                           << Ticks{5.0, 5.0, 5.0};
    QTest::newRow("step 0, offset outside") << 0.0 << 50.0 << 3 << 0.0 << 0.0 << 10.0 << Ticks{};
    // Curves far inside the zero circle: only circles below x2, the search runs out.
    QTest::newRow("offset above the range")
        << 1.0 << 30.0 << 3 << 0.0 << 0.0 << 7.5 << Ticks{7.0, 6.0};
    // The margin of 1.5 rules out 1 and 0 below the offset, so the missing circles are taken from
    // above it, up to 6.
    QTest::newRow("lower margin") << 1.0 << 2.0 << 5 << 1.5 << 0.0 << 10.0
                                  << Ticks{2.0, 3.0, 4.0, 5.0, 6.0};
}

void tst_KessaPolarScales::radiusEngineTicks()
{
    QFETCH(double, step);
    QFETCH(double, offset);
    QFETCH(int, lines);
    QFETCH(double, lowerMargin);
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(Ticks, ticks);

    KessaPolarRadiusScaleEngine engine(step, offset, lines, lowerMargin, 0.0);
    // The 8, 5 and 17.0 are Qwt's usual limits and step size. The expected ticks depend on the
    // constructor's step and line count alone.
    const QwtScaleDiv div = engine.divideScale(x1, x2, 8, 5, 17.0);
    const Ticks major = div.ticks(QwtScaleDiv::MajorTick);
    // A failed QCOMPARE leaves the function, so the loop below never indexes past the end of a
    // shorter list.
    QCOMPARE(major.size(), ticks.size());
    // Sums such as 2.4 + 0.3 are not exact in binary, hence the fuzzy comparison. It is unsuitable
    // for 0, so a new row expecting a tick at 0 would need another check.
    for (int i = 0; i < ticks.size(); ++i)
        QVERIFY2(qFuzzyCompare(major.at(i), ticks.at(i)), qPrintable(QString::number(major.at(i))));
    QVERIFY(div.ticks(QwtScaleDiv::MinorTick).isEmpty());
    QVERIFY(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
    QCOMPARE(div.lowerBound(), qMin(x1, x2));
    QCOMPARE(div.upperBound(), qMax(x1, x2));
}

void tst_KessaPolarScales::radiusEngineAutoScale()
{
    KessaPolarRadiusScaleEngine engine(50.0, 400.0, 3, 0.0, 50.0);
    double x1 = 380.0;
    double x2 = 420.0;
    double step = 7.0;
    // The lower end drops to 0 whatever the data minimum is, the upper end becomes 420 + 50 = 470,
    // and the caller's step is left alone.
    engine.autoScale(5, x1, x2, step);
    QCOMPARE(x1, 0.0);
    QCOMPARE(x2, 470.0);
    QCOMPARE(step, 7.0);

    // A reversed division is normalised.
    const QwtScaleDiv div = engine.divideScale(470.0, 0.0, 5, 5);
    QCOMPARE(div.lowerBound(), 0.0);
    QCOMPARE(div.upperBound(), 470.0);
}

void tst_KessaPolarScales::radiusEngineDefaultsAndStep()
{
    KessaPolarRadiusScaleEngine engine;
    QCOMPARE(engine.getNumScaleLines(), 3);
    QCOMPARE(engine.lowerMargin(), 0.0);
    QCOMPARE(engine.upperMargin(), 50.0);
    // The default circles start at 0 with a step of 10. The candidates -10 and -20 fall below the
    // range, so 20 is the third line.
    QCOMPARE(engine.divideScale(0.0, 100.0, 5, 5).ticks(QwtScaleDiv::MajorTick),
             (Ticks{0.0, 10.0, 20.0}));

    engine.setScaleLineStep(7.0);
    engine.setRadiusOffset(14.0);
    engine.setNumScaleLines(5);
    QCOMPARE(engine.getNumScaleLines(), 5);
    QCOMPARE(engine.lowerMargin(), 0.0);
    // The upper margin now equals the new step of 7 instead of the default 50.
    QCOMPARE(engine.upperMargin(), 7.0);
    // 14, 14 + 7, 14 - 7, 14 + 14, 14 - 14: the last one shows that a tick exactly on the lower
    // bound is kept.
    QCOMPARE(engine.divideScale(0.0, 100.0, 5, 5).ticks(QwtScaleDiv::MajorTick),
             (Ticks{14.0, 21.0, 7.0, 28.0, 0.0}));
}

void tst_KessaPolarScales::azimuthEngine()
{
    KessaPolarAzimuthScaleEngine engine;
    double x1 = 3.0;
    double x2 = 99.0;
    double step = 0.0;
    // The incoming limits 3 and 99 are replaced by the fixed range 0 to 100 with a step of 25.
    engine.autoScale(10, x1, x2, step);
    QCOMPARE(x1, 0.0);
    QCOMPARE(x2, 100.0);
    QCOMPARE(step, 25.0);

    const QwtScaleDiv div = engine.divideScale(0.0, 100.0, 10, 10, 25.0);
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), (Ticks{0.0, 25.0, 50.0, 75.0, 100.0}));
    // At most two minor steps between major ticks.
    const QwtScaleDiv plain = QwtLinearScaleEngine().divideScale(0.0, 100.0, 10, 2, 25.0);
    QCOMPARE(div.ticks(QwtScaleDiv::MinorTick), plain.ticks(QwtScaleDiv::MinorTick));
    QCOMPARE(div.ticks(QwtScaleDiv::MediumTick), plain.ticks(QwtScaleDiv::MediumTick));
}

void tst_KessaPolarScales::radiusDrawLabelsRelativeToOffset()
{
    KessaPolarRadiusScaleDraw draw(400.0);
    draw.setAlignment(QwtScaleDraw::BottomScale);
    draw.move(0.0, 10.0);
    // A length of 500 for the range 0 to 500 maps one unit to one pixel, so a tick value can be
    // used directly as its x position below.
    draw.setLength(500.0);
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MajorTick] = Ticks{350.0, 400.0, 450.0};
    draw.setScaleDiv(QwtScaleDiv(0.0, 500.0, ticks));

    RecordingPaintDevice device(QSize(600, 100));
    {
        // The inner scope destroys the painter, which ends painting before the record is read.
        QPainter painter(&device);
        draw.draw(&painter, QPalette());
    }
    const QList<RecordedPaint> texts = device.items(RecordedPaint::Text);
    QCOMPARE(texts.size(), 3);
    const QStringList expected{QLocale().toString(-50.0), QStringLiteral("0"),
                               QLocale().toString(50.0)};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(texts.at(i).text, expected.at(i));
        // Each label stays centred below its own circle's radius.
        const double tickX = 350.0 + 50.0 * i;
        // Ticks are 50 pixels apart, so a tolerance of 12 allows for text metrics but not for a
        // label sitting at a neighbouring circle.
        QVERIFY2(qAbs(texts.at(i).rect.center().x() - tickX) < 12.0,
                 qPrintable(QString::number(texts.at(i).rect.center().x())));
    }

    // The division stays the same, so label texts kept from the first drawing would show up here
    // as -50 instead of 350.
    draw.setRadiusOffset(0.0);
    // Without clearing, first() would still return a text from the first drawing.
    device.clear();
    {
        QPainter painter(&device);
        draw.draw(&painter, QPalette());
    }
    QCOMPARE(device.items(RecordedPaint::Text).first().text, QLocale().toString(350.0));
}

// The draw keeps its labels' sizes between drawings: another font must give
// the size a draw that never saw the first font gives.
void tst_KessaPolarScales::radiusLabelFollowsTheFont()
{
    const auto setUp = [](KessaPolarRadiusScaleDraw &draw) {
        draw.setAlignment(QwtScaleDraw::BottomScale);
        draw.setLength(500.0);
        QList<double> ticks[QwtScaleDiv::NTickTypes];
        ticks[QwtScaleDiv::MajorTick] = Ticks{100.0, 200.0};
        draw.setScaleDiv(QwtScaleDiv(0.0, 500.0, ticks));
    };
    QFont small;
    small.setPixelSize(8);
    QFont large;
    large.setPixelSize(30);

    KessaPolarRadiusScaleDraw draw(0.0);
    setUp(draw);
    const QRectF before = draw.ringLabelRect(small, 100.0);
    // Asking the same draw again with the larger font is the point of the test, a size remembered
    // for the small font would be returned here.
    const QRectF after = draw.ringLabelRect(large, 100.0);
    KessaPolarRadiusScaleDraw fresh(0.0);
    setUp(fresh);
    QCOMPARE(after, fresh.ringLabelRect(large, 100.0));
    // Guards against both draws ignoring the font, which the comparison above would not notice.
    QVERIFY(after.height() > before.height());
}

// Halves round towards positive infinity, as floor(v + 0.5) does: 24.5 gives 25, -0.5 gives 0 and
// not -1, and -1.6 gives floor(-1.1) = -2.
void tst_KessaPolarScales::roundDrawLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("6") << 6.0 << "6";
    QTest::newRow("18.75") << 18.75 << "19";
    QTest::newRow("24.5 rounds up") << 24.5 << "25";
    QTest::newRow("0.4") << 0.4 << "0";
    QTest::newRow("-0.5 rounds up") << -0.5 << "0";
    QTest::newRow("-1.6") << -1.6 << "-2";
    QTest::newRow("large") << 12345.0 << "12345";
    QTest::newRow("largest qlonglong range") << -9223372036854775808.0 << "-9223372036854775808";
    // Converting such a value to qlonglong is undefined behaviour in C++, so labels beyond that
    // range must be produced without the cast.
    QTest::newRow("beyond qlonglong") << 1e20 << "100000000000000000000";
    QTest::newRow("beyond qlonglong, negative") << -1e19 << "-10000000000000000000";
    QTest::newRow("not a number has no label") << std::nan("") << "";
    QTest::newRow("infinity has no label") << HUGE_VAL << "";
}

void tst_KessaPolarScales::roundDrawLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    KessaPolarRoundScaleDraw draw;
    QCOMPARE(draw.label(value).text(), label);
}

void tst_KessaPolarScales::azimuthDrawHasNoTicks()
{
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MajorTick] = Ticks{0.0, 25.0, 50.0, 75.0};
    ticks[QwtScaleDiv::MinorTick] = Ticks{12.5, 37.5};
    const QwtScaleDiv div(0.0, 100.0, ticks);

    // Both draws go through the same steps, so differences in the record come from the draw class
    // alone.
    auto paint = [&div](QwtRoundScaleDraw &draw) {
        draw.setScaleDiv(div);
        draw.setRadius(100.0);
        draw.moveCenter(150.0, 150.0);
        RecordingPaintDevice device(QSize(300, 300));
        QPainter painter(&device);
        draw.draw(&painter, QPalette());
        // The painter is still in scope when the return value is built, so it has to be ended
        // explicitly first.
        painter.end();
        return device.items();
    };

    KessaAzimuthScaleDraw plain;
    QwtRoundScaleDraw reference;
    const QList<RecordedPaint> withoutTicks = paint(plain);
    const QList<RecordedPaint> withTicks = paint(reference);

    auto count = [](const QList<RecordedPaint> &items, RecordedPaint::Kind kind) {
        int n = 0;
        for (const RecordedPaint &item : items)
            n += item.kind == kind ? 1 : 0;
        return n;
    };
    QCOMPARE(count(withoutTicks, RecordedPaint::Text), 4);
    // Shows that ticks are recorded as Lines at all, otherwise the zero expected next would mean
    // nothing.
    QVERIFY(count(withTicks, RecordedPaint::Lines) > 0);
    QCOMPARE(count(withoutTicks, RecordedPaint::Lines), 0);
    // The backbone is still drawn.
    QCOMPARE(count(withoutTicks, RecordedPaint::Path) + count(withoutTicks, RecordedPaint::Polyline)
                 + count(withoutTicks, RecordedPaint::Ellipse),
             count(withTicks, RecordedPaint::Path) + count(withTicks, RecordedPaint::Polyline)
                 + count(withTicks, RecordedPaint::Ellipse));
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it.
KESSA_TEST_MAIN(tst_KessaPolarScales)
#include "tst_kessapolarscales.moc"
