/*
 * Pins the arithmetic and text output of FNLocaleUnits: rounding, unit names, conversion between
 * unit pairs, and the in and out conversions that use the units, precisions and rounding steps
 * held in the object. The tables carry units as plain ints that the tests cast to U, which also
 * lets them try values outside the enum. Objects are built inside the test functions, so no
 * setting passes from one row to the next. Within a test the order of calls matters, because a
 * precision stored for a unit comes into force only once that unit is the current one.
 */
#include "fnlocaleunits.h"

#include "kessatest.h"

#include <QSignalSpy>

#include <type_traits>

using U = FNLocaleUnits::Units;

// Without a fixed type, U(-1) or U(22) would be outside the enum's values (undefined behaviour).
static_assert(std::is_same<std::underlying_type<U>::type, int>::value, "Units must be held in an int");
// Lets the enum be held in a QVariant, the form in which QTest columns and the arguments recorded
// by QSignalSpy are kept.
Q_DECLARE_METATYPE(FNLocaleUnits::Units)

class tst_FNLocaleUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qRoundKeepsHalvesUpward_data();
    void qRoundKeepsHalvesUpward();
    void unitsString_data();
    void unitsString();
    void customUnitsString();
    void convertValue_data();
    void convertValue();
    void feetFactorsAreExact_data();
    void feetFactorsAreExact();
    void newObjectPassesValuesUnrounded();
    void multipleRounding_data();
    void multipleRounding();
    void zeroStepLeavesPrecisionRounding();
    void roundValue_data();
    void roundValue();
    void precisionTakesEffectWhenUnitIsSet();
    void inputPrecisionAndEqualUnits();
    void convertOutValueStrUsesOutputPrecision();
    void textInDefaultLocaleWithoutGroups();
    void fontString_data();
    void fontString();
};

void tst_FNLocaleUnits::qRoundKeepsHalvesUpward_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("0.49999") << 0.49999 << 0;
}

// The stored mils depend on this rule; fail loudly if a Qt update changes it.
void tst_FNLocaleUnits::qRoundKeepsHalvesUpward()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(qRound(value), expected);
    FNLocaleUnits units;
    // roundValue with precision 0 has to agree with qRound on the same rows, so neither can change
    // its treatment of halves unnoticed.
    QCOMPARE(units.roundValue(value, 0), double(expected));
}

void tst_FNLocaleUnits::unitsString_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("name");
    // U+00B5 is the micro sign. The Greek small letter mu, U+03BC, looks the same but would not
    // compare equal.
    QTest::newRow("um") << 0 << QStringLiteral("\u00b5m");
    QTest::newRow("mm") << 1 << QStringLiteral("mm");
    QTest::newRow("inch") << 2 << QStringLiteral("inch");
    QTest::newRow("mils") << 3 << QStringLiteral("mils");
    QTest::newRow("mm/sec") << 4 << QStringLiteral("mm/sec");
    QTest::newRow("inch/sec") << 5 << QStringLiteral("inch/sec");
    QTest::newRow("kPa") << 6 << QStringLiteral("kPa");
    QTest::newRow("inHg") << 7 << QStringLiteral("inHg");
    QTest::newRow("l/min") << 8 << QStringLiteral("l/min");
    QTest::newRow("m/sec") << 9 << QStringLiteral("m/sec");
    QTest::newRow("custom, unset") << 10 << QString();
    QTest::newRow("none") << 11 << QString();
    QTest::newRow("m") << 12 << QStringLiteral("m");
    QTest::newRow("sec") << 13 << QStringLiteral("sec");
    QTest::newRow("volt") << 14 << QStringLiteral("volt");
    QTest::newRow("ms") << 15 << QStringLiteral("ms");
    QTest::newRow("%") << 16 << QStringLiteral("%");
    QTest::newRow("ft") << 17 << QStringLiteral("ft");
    QTest::newRow("ft/sec") << 18 << QStringLiteral("ft/sec");
    QTest::newRow("CFM") << 19 << QStringLiteral("CFM");
    QTest::newRow("degC") << 20 << QStringLiteral("\u00b0C");
    QTest::newRow("degF") << 21 << QStringLiteral("\u00b0F");
    QTest::newRow("22") << 22 << QStringLiteral("???");
    QTest::newRow("-1") << -1 << QStringLiteral("???");
}

void tst_FNLocaleUnits::unitsString()
{
    QFETCH(int, unit);
    QFETCH(QString, name);
    FNLocaleUnits units;
    QCOMPARE(units.getUnitsString(U(unit)), name);
}

// The custom name is read back in two ways: by naming the unit directly, and through the current
// output unit, which must be set first because a new object starts with millimetres.
void tst_FNLocaleUnits::customUnitsString()
{
    FNLocaleUnits units;
    units.setLengthUnitString(QStringLiteral("seg"));
    QCOMPARE(units.getUnitsString(FNLocaleUnits::UNITS_CUSTOM_LENGTH), QStringLiteral("seg"));
    units.setOutputUnits(FNLocaleUnits::UNITS_CUSTOM_LENGTH);
    QCOMPARE(units.getOutputUnitsString(), QStringLiteral("seg"));
}

// An expected -1.0 marks a pair that has no conversion. It is an ordinary number and looks just
// like a real result of -1, so a caller has to know beforehand that the pair can be converted.
void tst_FNLocaleUnits::convertValue_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("um->mils 25.4") << 0 << 3 << 25.4 << 1.0;
    // 1 / 25.4 is 0.03937 mils. Counted in steps of 1/25 that is 0.984, which rounds to one step,
    // 0.04. Results in mils therefore do not carry the full precision of the input.
    QTest::newRow("um->mils quantised to 1/25") << 0 << 3 << 1.0 << 0.04;
    QTest::newRow("mils->um") << 3 << 0 << 1.0 << 25.4;
    QTest::newRow("mm->inch") << 1 << 2 << 25.4 << 1.0;
    QTest::newRow("kPa->inHg") << 6 << 7 << 3.386389 << 1.0;
    QTest::newRow("inHg->kPa") << 7 << 6 << 1.0 << 3.386389;
    QTest::newRow("kPa->mm") << 6 << 1 << 5.0 << -1.0;
    // A pressure unit has no conversion to itself here. The in and out conversions have to catch
    // equal units before they come to this function, which inputPrecisionAndEqualUnits checks.
    QTest::newRow("kPa->kPa") << 6 << 6 << 5.0 << -1.0;
    QTest::newRow("l/min->CFM") << 8 << 19 << 28.3168466 << 1.0;
    QTest::newRow("CFM->l/min") << 19 << 8 << 1.0 << 28.3168466;
    QTest::newRow("sec->ms") << 13 << 15 << 2.0 << 2000.0;
    QTest::newRow("ms->sec") << 15 << 13 << 500.0 << 0.5;
    QTest::newRow("sec->um") << 13 << 0 << 2.0 << -1.0;
    // Unit 11 is one-sided: as the source it passes the value through unchanged whatever the
    // target, as the target it is refused (see the mm->none row).
    QTest::newRow("none->um") << 11 << 0 << 7.5 << 7.5;
    QTest::newRow("none->volt") << 11 << 14 << -3.0 << -3.0;
    QTest::newRow("mm->none") << 1 << 11 << 7.5 << -1.0;
    QTest::newRow("mm->kPa") << 1 << 6 << 7.5 << -1.0;
    // 100 * 9 / 5 + 32 = 212. At -40 both scales meet, so that row catches an offset that is added
    // at the wrong point, which a single row could miss.
    QTest::newRow("C->F 100") << 20 << 21 << 100.0 << 212.0;
    QTest::newRow("C->F -40") << 20 << 21 << -40.0 << -40.0;
    QTest::newRow("F->C 212") << 21 << 20 << 212.0 << 100.0;
    // Speeds and lengths share the same conversion, so 1 mm/sec is treated like 1 mm and gives
    // 1000 um. The mm->m/sec row shows the same in the other direction.
    QTest::newRow("mm/sec->um, no quantity check") << 4 << 0 << 1.0 << 1000.0;
    QTest::newRow("volt->volt") << 14 << 14 << 1.0 << -1.0;
    QTest::newRow("%->mm") << 16 << 1 << 1.0 << -1.0;
    QTest::newRow("unknown->mm") << 30 << 1 << 1.0 << -1.0;
    QTest::newRow("mm->unknown") << 1 << 30 << 1.0 << -1.0;
    // The value is 1000 / 3.28083989501, a factor cut off after eleven decimals, and so lies
    // slightly above the true 304.8.
    QTest::newRow("ft->mm, exact factor") << 17 << 1 << 1.0 << 304.80000000029014;
    QTest::newRow("mm->ft, exact factor") << 1 << 17 << 1000.0 << 3.28083989501;
    QTest::newRow("m->mm") << 12 << 1 << 2.0 << 2000.0;
    QTest::newRow("mm->m/sec") << 1 << 9 << 2000.0 << 2.0;
    QTest::newRow("inch/sec->mm/sec") << 5 << 4 << 1.0 << 25.4;
    QTest::newRow("mm/sec->inch/sec") << 4 << 5 << 25.4 << 1.0;
}

void tst_FNLocaleUnits::convertValue()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, value);
    QFETCH(double, expected);
    FNLocaleUnits units;
    QCOMPARE(units.convertValue(U(from), U(to), value), expected);
}

// QCOMPARE's relative tolerance cannot tell 304.80000000029014 from 304.8.
void tst_FNLocaleUnits::feetFactorsAreExact_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("ft->mm") << 17 << 1 << 1.0 << 304.80000000029014;
    QTest::newRow("ft/sec->mm/sec") << 18 << 4 << 1.0 << 304.80000000029014;
    // Written as the same division of doubles instead of a decimal literal, so that the expected
    // value can match to the last bit.
    QTest::newRow("mm->ft") << 1 << 17 << 1.0 << 3.28083989501 / 1000.0;
}

void tst_FNLocaleUnits::feetFactorsAreExact()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, value);
    QFETCH(double, expected);
    FNLocaleUnits units;
    const double actual = units.convertValue(U(from), U(to), value);
    // The plain == is intended, as this test is about the last digits. Seventeen significant
    // digits tell any two different doubles apart, so the message shows the difference even where
    // a shorter output would print the same number twice.
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void tst_FNLocaleUnits::newObjectPassesValuesUnrounded()
{
    FNLocaleUnits units;
    QCOMPARE(units.getInputUnits(), FNLocaleUnits::UNITS_MM);
    QCOMPARE(units.getOutputUnits(), FNLocaleUnits::UNITS_MM);
    QCOMPARE(units.getInputPrecision(), -1);
    QCOMPARE(units.getOutputPrecision(), -1);
    QCOMPARE(units.convertInValue(1.23456), 1.23456);
    // Text needs some number of decimals even when the precision is -1, and then gets six: 1.23456
    // is shown as 1.234560.
    QCOMPARE(units.convertInValueStr(1.23456), QStringLiteral("1.234560"));

    // custom length: millimetres = value * factor
    units.setLengthFactor(2.5);
    // 5.0 mm / 2.5 = 2.0 custom units, and 2.0 * 2.5 = 5.0 mm on the way back.
    QCOMPARE(units.convertValue(FNLocaleUnits::UNITS_MM, FNLocaleUnits::UNITS_CUSTOM_LENGTH, 5.0), 2.0);
    QCOMPARE(units.convertValue(FNLocaleUnits::UNITS_CUSTOM_LENGTH, FNLocaleUnits::UNITS_MM, 2.0), 5.0);
}

void tst_FNLocaleUnits::multipleRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("1.26") << 1.26 << 1.5;
    QTest::newRow("1.24") << 1.24 << 1.0;
    QTest::newRow("-1.25, half upward") << -1.25 << -1.0;
    // This is 4000000000.52 steps, more than a 32-bit int can hold. The count has to stay a double
    // to reach 4000000001 steps, which is 2000000000.5.
    QTest::newRow("beyond int steps") << 2000000000.26 << 2000000000.5;
}

void tst_FNLocaleUnits::multipleRounding()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    FNLocaleUnits units;
    // Millimetres are already the output unit of a new object, so the step applies at once. It is
    // used although input and output units are equal, and must give the same result as the direct
    // call of multipleRoundValue.
    units.setMultipleOutputRounding(FNLocaleUnits::UNITS_MM, 0.5);
    QCOMPARE(units.convertInValue(value), expected);
    QCOMPARE(units.multipleRoundValue(value, 0.5), expected);
}

// A step of 0 stored for a unit turns the step rounding off for it.
void tst_FNLocaleUnits::zeroStepLeavesPrecisionRounding()
{
    FNLocaleUnits units;
    units.setMultipleOutputRounding(FNLocaleUnits::UNITS_MM, 0.5);
    units.setOutputPrecision(FNLocaleUnits::UNITS_UM, 1);
    units.setMultipleOutputRounding(FNLocaleUnits::UNITS_UM, 0.0);
    units.setOutputUnits(FNLocaleUnits::UNITS_UM);
    // 1.23456 mm is 1234.56 um, which one decimal turns into 1234.6. If the 0.5 step of the
    // millimetres were still in force, the result would be 1234.5, so the value shows which of the
    // two roundings was used.
    QCOMPARE(units.convertInValue(1.23456), 1234.6);
}

void tst_FNLocaleUnits::roundValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5, 0") << 0.5 << 0 << 1.0;
    QTest::newRow("-0.5, 0") << -0.5 << 0 << 0.0;
    // A negative precision rounds to tens, hundreds and so on: 1234 / 100 = 12.34, rounded to 12,
    // times 100 is 1200.
    QTest::newRow("1234, -2") << 1234.0 << -2 << 1200.0;
    // 1.25 * 10 = 12.5, and the half goes up to 13, which gives 1.3.
    QTest::newRow("1.25, 1") << 1.25 << 1 << 1.3;
    // Beyond int the same rule holds instead of an overflow.
    QTest::newRow("4294967295, 0") << 4294967295.0 << 0 << 4294967295.0;
    QTest::newRow("4294967295.5, 0") << 4294967295.5 << 0 << 4294967296.0;
    QTest::newRow("-4294967295.5, 0") << -4294967295.5 << 0 << -4294967295.0;
    // Scaling by 100 gives 1e302, which a double still holds, but there are no decimals left to
    // round at this size, so the value comes back as it was.
    QTest::newRow("1e300, 2") << 1e300 << 2 << 1e300;
    QTest::newRow("inf, 0") << qInf() << 0 << qInf();
}

void tst_FNLocaleUnits::roundValue()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(double, expected);
    FNLocaleUnits units;
    QCOMPARE(units.roundValue(value, precision), expected);
}

void tst_FNLocaleUnits::precisionTakesEffectWhenUnitIsSet()
{
    FNLocaleUnits units;
    QSignalSpy outputChanged(&units, &FNLocaleUnits::sigOutputUnitsChanged);
    QSignalSpy inputChanged(&units, &FNLocaleUnits::sigInputUnitsChanged);

    // Micrometres are not the output unit yet. The precision is only stored for them and the one
    // in force stays at -1, but the signal is sent all the same.
    units.setOutputPrecision(FNLocaleUnits::UNITS_UM, 1);
    QCOMPARE(units.getOutputPrecision(), -1);
    QCOMPARE(outputChanged.count(), 1);

    units.setOutputUnits(FNLocaleUnits::UNITS_UM);
    QCOMPARE(units.getOutputPrecision(), 1);
    QCOMPARE(outputChanged.count(), 2);

    // no entry for mils: the precision in force stays
    units.setOutputUnits(FNLocaleUnits::UNITS_MILS);
    QCOMPARE(units.getOutputPrecision(), 1);
    QCOMPARE(outputChanged.count(), 3);

    // setting the same unit again still signals
    units.setOutputUnits(FNLocaleUnits::UNITS_MILS);
    QCOMPARE(outputChanged.count(), 4);

    // Millimetres are the current input unit, so this precision comes into force at once, unlike
    // the one stored for micrometres above.
    units.setInputPrecision(FNLocaleUnits::UNITS_MM, 3);
    QCOMPARE(units.getInputPrecision(), 3);
    QCOMPARE(inputChanged.count(), 1);
    units.setInputUnits(FNLocaleUnits::UNITS_INCH);
    QCOMPARE(units.getInputPrecision(), 3);
    QCOMPARE(inputChanged.count(), 2);
    // Four is still the count from the output calls: changes on the input side do not send the
    // output signal.
    QCOMPARE(outputChanged.count(), 4);
}

void tst_FNLocaleUnits::inputPrecisionAndEqualUnits()
{
    // equal units pass the value as it is, also where the unit has no conversion to itself
    FNLocaleUnits pressure;
    pressure.setInputUnits(FNLocaleUnits::UNITS_KPA);
    pressure.setOutputUnits(FNLocaleUnits::UNITS_KPA);
    QCOMPARE(pressure.convertInValue(5.0), 5.0);
    QCOMPARE(pressure.convertOutValue(5.0), 5.0);

    FNLocaleUnits units;
    units.setInputPrecision(FNLocaleUnits::UNITS_MM, 0);
    // With equal units convertOutValue returns before it rounds, so the input precision of 0 has
    // no effect on 1.7.
    QCOMPARE(units.convertOutValue(1.7), 1.7);

    units.setOutputPrecision(FNLocaleUnits::UNITS_MM, 0);
    // convertInValue does round with equal units, to the output precision. The two directions
    // differ in this.
    QCOMPARE(units.convertInValue(1.7), 2.0);

    // with different units convertOutValue rounds to the input precision
    units.setOutputUnits(FNLocaleUnits::UNITS_UM);
    QCOMPARE(units.convertOutValue(1700.0), 2.0);
    QCOMPARE(units.convertInValue(1.2344), 1234.0);

    // the way back keeps the input precision, not the output one
    units.setOutputPrecision(FNLocaleUnits::UNITS_UM, 3);
    QCOMPARE(units.convertOutValue(1234.0), 1.0);
}

// The values go opposite ways but both texts take their decimals from the output precision, 2:
// 1234 um becomes 1.23 mm, and 1.5 mm becomes 1500.00 um, although no precision was set for
// micrometres.
void tst_FNLocaleUnits::convertOutValueStrUsesOutputPrecision()
{
    FNLocaleUnits units;
    units.setInputUnits(FNLocaleUnits::UNITS_UM);
    units.setOutputPrecision(FNLocaleUnits::UNITS_MM, 2);
    units.setOutputUnits(FNLocaleUnits::UNITS_MM);
    QCOMPARE(units.convertInValueStr(1234.0), QStringLiteral("1.23"));
    QCOMPARE(units.convertOutValueStr(1.5), QStringLiteral("1500.00"));
    QCOMPARE(units.convertInValueStr(-1500.0), QStringLiteral("-1.50"));
}

// The program makes its language the default locale: German shows a decimal comma
// and no "12.345,500", which its own reader would refuse.
void tst_FNLocaleUnits::textInDefaultLocaleWithoutGroups()
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FNLocaleUnits units;
    units.setOutputPrecision(FNLocaleUnits::UNITS_MM, 3);
    const QString text = units.convertInValueStr(12345.5);
    // Restored before the first QCOMPARE, because a failing QCOMPARE leaves the function at once
    // and the tests that follow would then run with the German locale.
    QLocale::setDefault(previous);
    QCOMPARE(text, QStringLiteral("12345,500"));
    // The object was made while German was the default and now writes a dot, so the locale is
    // looked up when the text is made and not kept from construction. This relies on the restored
    // default using a decimal point.
    QCOMPARE(units.convertInValueStr(12345.5), QStringLiteral("12345.500"));
}

// fontString gives the shape of a number with each digit replaced by 0: a minus sign if needed,
// one 0 for each digit before the point, then the decimals of the output precision. A value below
// 1 has no digit before the point, so 0.5 gives ".0", and 0.001 without decimals gives an empty
// text. Values as small as 1e-12 count as zero and give a single "0", whatever the precision.
void tst_FNLocaleUnits::fontString_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << -1 << 0.0 << QStringLiteral("0");
    QTest::newRow("1e-13") << 2 << 1e-13 << QStringLiteral("0");
    QTest::newRow("123.4, 2") << 2 << 123.4 << QStringLiteral("000.00");
    QTest::newRow("-5, -1") << -1 << -5.0 << QStringLiteral("-0");
    QTest::newRow("0.001, -1") << -1 << 0.001 << QString();
    QTest::newRow("0.5, 1") << 1 << 0.5 << QStringLiteral(".0");
    QTest::newRow("-1234.5, 0") << 0 << -1234.5 << QStringLiteral("-0000");
    // A power of ten is the edge case when digits are counted by logarithm: log10(100) is exactly
    // 2, but three digits are needed.
    QTest::newRow("100, 0, a power of ten") << 0 << 100.0 << QStringLiteral("000");
    QTest::newRow("1e-12") << -1 << 1e-12 << QStringLiteral("0");
}

void tst_FNLocaleUnits::fontString()
{
    QFETCH(int, precision);
    QFETCH(double, value);
    QFETCH(QString, expected);
    FNLocaleUnits units;
    // The rows with -1 keep the unset precision of a new object.
    if (precision >= 0)
        units.setOutputPrecision(FNLocaleUnits::UNITS_MM, precision);
    QCOMPARE(units.fontString(value), expected);
}

KESSA_TEST_MAIN(tst_FNLocaleUnits)
#include "tst_fnlocaleunits.moc"
