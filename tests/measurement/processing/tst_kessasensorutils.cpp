#include "kessasensorutils.h"
#include "kessasensorutilsbase.h"

#include "kessatest.h"

#include <functional>

using Conversion = std::function<int(const KessaSensorUtilsBase &, int)>;
Q_DECLARE_METATYPE(Conversion)

class tst_KessaSensorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultCalibration();
    void conversions_data();
    void conversions();
    void mm2pulses_data();
    void mm2pulses();
    void pulses2mm();
    void unitCalibration();
    void zeroGainDoesNotOverflow();
    void facadeKeepsLastCalibration();
    void facadeForwardsToSharedInstance();
};

void tst_KessaSensorUtils::defaultCalibration()
{
    KessaSensorUtilsBase utils;
    double ax = 0.0, b = 0.0;
    utils.getCalibrationData(ax, b);
    QCOMPARE(ax, 0.495);
    QCOMPARE(b, -0.336);
    utils.setCalibrationData(1.5, 2.5);
    utils.resetCalibrationDefaults();
    utils.getCalibrationData(ax, b);
    double defAx = 0.0, defB = 0.0;
    KessaSensorUtilsBase::getCalibrationDefaults(defAx, defB);
    QCOMPARE(ax, defAx);
    QCOMPARE(b, defB);
    QCOMPARE(KessaSensorUtilsBase::getAdcOffset(), 2048);
    QCOMPARE(KessaSensorUtilsBase::segmentSize(), 0.9690605031457746);
}

void tst_KessaSensorUtils::conversions_data()
{
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    const Conversion adc2um = &KessaSensorUtilsBase::adc2um;
    const Conversion shape = &KessaSensorUtilsBase::adc2um_shape;
    const Conversion um2adc = &KessaSensorUtilsBase::um2adc;
    const Conversion um2shape = &KessaSensorUtilsBase::um2adc_shape;
    const Conversion delta = &KessaSensorUtilsBase::adcDelta2um;
    const Conversion umDelta = &KessaSensorUtilsBase::umDelta2adc;

    QTest::newRow("adc2um 2048") << adc2um << 2048 << 0;
    QTest::newRow("adc2um 2047") << adc2um << 2047 << -1;
    QTest::newRow("adc2um 0") << adc2um << 0 << -1014;
    QTest::newRow("adc2um 4095") << adc2um << 4095 << 1013;
    QTest::newRow("adc2um_shape 2047 rounds halves up") << shape << 2047 << 0;
    QTest::newRow("adc2um_shape 2048") << shape << 2048 << 0;
    QTest::newRow("adc2um_shape 0") << shape << 0 << -1014;
    QTest::newRow("adc2um_shape 4095") << shape << 4095 << 1013;
    QTest::newRow("um2adc 0") << um2adc << 0 << 2049;
    QTest::newRow("um2adc -1") << um2adc << -1 << 2047;
    QTest::newRow("um2adc 1013") << um2adc << 1013 << 4095;
    QTest::newRow("um2adc clamps low") << um2adc << -1100 << 0;
    QTest::newRow("um2adc clamps high") << um2adc << 1100 << 4095;
    QTest::newRow("um2adc_shape 0") << um2shape << 0 << 2048;
    QTest::newRow("um2adc_shape -1") << um2shape << -1 << 2046;
    QTest::newRow("um2adc_shape 1") << um2shape << 1 << 2050;
    QTest::newRow("um2adc_shape clamps") << um2shape << -5000 << 0;
    QTest::newRow("adcDelta2um -1") << delta << -1 << 0;
    QTest::newRow("adcDelta2um -3") << delta << -3 << -1;
    QTest::newRow("umDelta2adc -1") << umDelta << -1 << -2;
    QTest::newRow("umDelta2adc 100") << umDelta << 100 << 202;
    QTest::newRow("umDelta2adc is not clamped") << umDelta << 5000 << 10101;
}

void tst_KessaSensorUtils::conversions()
{
    QFETCH(Conversion, conversion);
    QFETCH(int, input);
    const KessaSensorUtilsBase utils;
    QTEST(conversion(utils, input), "expected");
}

void tst_KessaSensorUtils::mm2pulses_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("pulses");
    QTest::newRow("0.48") << 0.48 << 0;
    QTest::newRow("0.49") << 0.49 << 1;
    QTest::newRow("-0.5") << -0.5 << -1;
    QTest::newRow("100") << 100.0 << 103;
}

void tst_KessaSensorUtils::mm2pulses()
{
    QFETCH(double, mm);
    QTEST(KessaSensorUtilsBase::mm2pulses(mm), "pulses");
    QTEST(KessaSensorUtils::mm2pulses(mm), "pulses");
}

void tst_KessaSensorUtils::pulses2mm()
{
    QCOMPARE(KessaSensorUtilsBase::pulses2mm(130), 125.9778654089507);
    // A count of 2^31 or more stays positive.
    QVERIFY(KessaSensorUtilsBase::pulses2mm(0x80000000u) > 0.0);
    QCOMPARE(KessaSensorUtilsBase::pulses2mm_precise(0.5), 0.9690605031457746 / 2);
}

void tst_KessaSensorUtils::unitCalibration()
{
    KessaSensorUtilsBase utils;
    utils.setCalibrationData(1.0, 0.0);
    for (int x : {0, 17, 2048, 4095})
        QCOMPARE(utils.adc2um(x), x - 2048);
    for (int u : {-2048, -3, 0, 2047})
        QCOMPARE(utils.um2adc(u), u + 2048);
    QCOMPARE(utils.um2adc(5000), 4095);
}

void tst_KessaSensorUtils::zeroGainDoesNotOverflow()
{
    KessaSensorUtilsBase utils;
    utils.setCalibrationData(0.0, 0.0);
    QCOMPARE(utils.um2adc(10), 4095);
    QCOMPARE(utils.um2adc(-10), 0);
    QCOMPARE(utils.um2adc_shape(10), 4095);
    QCOMPARE(utils.umDelta2adc(10), std::numeric_limits<int>::max());
    QCOMPARE(utils.umDelta2adc(0), 0); // 0 / 0
}

void tst_KessaSensorUtils::facadeKeepsLastCalibration()
{
    KessaSensorUtils::setCalibrationData(1.0, 2.0);
    KessaSensorUtils::setCalibrationData(3.0, 4.0);
    double ax = 0.0, b = 0.0;
    KessaSensorUtils::getCalibrationData(ax, b);
    QCOMPARE(ax, 3.0);
    QCOMPARE(b, 4.0);
    KessaSensorUtils::resetCalibrationDefaults();
    KessaSensorUtils::getCalibrationData(ax, b);
    double defAx = 0.0, defB = 0.0;
    KessaSensorUtils::getCalibrationDefaults(defAx, defB);
    QCOMPARE(ax, defAx);
    QCOMPARE(b, defB);
}

void tst_KessaSensorUtils::facadeForwardsToSharedInstance()
{
    KessaSensorUtils::setCalibrationData(1.0, 0.0);
    QCOMPARE(KessaSensorUtils::adc2um(2050), 2);
    QCOMPARE(KessaSensorUtils::um2adc(2), 2050);
    QCOMPARE(KessaSensorUtils::adcDelta2um(7), 7);
    QCOMPARE(KessaSensorUtils::umDelta2adc(7), 7);
    QCOMPARE(KessaSensorUtils::adc2um_shape(2050), 2);
    QCOMPARE(KessaSensorUtils::um2adc_shape(2), 2050);
    // A measurement's own conversions are not the shared ones.
    QCOMPARE(KessaSensorUtilsBase().adc2um(2050), 1);
    KessaSensorUtils::resetCalibrationDefaults();
    QCOMPARE(KessaSensorUtils::adc2um(2050), 1);
    QCOMPARE(KessaSensorUtils::getAdcOffset(), 2048);
    QCOMPARE(KessaSensorUtils::segmentSize(), KessaSensorUtilsBase::segmentSize());
    QCOMPARE(KessaSensorUtils::pulses2mm(130), KessaSensorUtilsBase::pulses2mm(130));
    QCOMPARE(KessaSensorUtils::pulses2mm_precise(1.5), KessaSensorUtilsBase::pulses2mm_precise(1.5));
}

KESSA_TEST_MAIN(tst_KessaSensorUtils)
#include "tst_kessasensorutils.moc"
