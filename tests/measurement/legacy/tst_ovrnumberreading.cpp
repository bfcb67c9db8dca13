// The legacy importer reads plain decimals ("-12.5", "0,5") on a fast path of
// its own. These tests hold it to what Qt's general number parser gives.
#include "kessatest.h"

#include "fnlocaleunits.h"
#include "kessaovrfileimporter.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

namespace {

// The importer's conversion written out with Qt's parser throughout.
bool generalValue(const QString &text, FNLocaleUnits::Units unit, int *value)
{
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double parsed = number.toDouble(&ok);
    if (!ok)
        return false;
    FNLocaleUnits units(nullptr);
    units.setInputUnits(unit);
    units.setOutputUnits(FNLocaleUnits::UNITS_UM);
    // Rounding to six decimals comes before the floor because a product such as 315 * 25.4 may
    // land just below 8001, and the floor alone would then give 8000. Real fractions survive the
    // rounding, so 12.7 still gives 12 and -12.7 gives -13.
    const double floored = std::floor(std::round(units.convertInValue(parsed) * 1e6) / 1e6);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well. Infinity parses successfully and is turned away here. The check has to precede the
    // cast, since converting a double outside int's range is undefined.
    if (!(floored >= double(std::numeric_limits<int>::min())
          && floored <= double(std::numeric_limits<int>::max())))
        return false;
    *value = int(floored);
    return true;
}

} // namespace

class tst_OvrNumberReading : public QObject
{
    Q_OBJECT

private slots:
    void plainAndOtherTexts_data();
    void plainAndOtherTexts();
    void randomDecimalsMatchTheGeneralParser_data();
    void randomDecimalsMatchTheGeneralParser();
};

void tst_OvrNumberReading::plainAndOtherTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mil");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    // Values are floored, not cut off: 12.7 gives 12, but -12.7 gives -13, and likewise -0,5 gives
    // -1.
    QTest::newRow("fraction floors") << "12.7" << false << true << 12;
    QTest::newRow("negative floors down") << "-12.7" << false << true << -13;
    QTest::newRow("decimal comma") << "0,5" << false << true << 0;
    QTest::newRow("negative decimal comma") << "-0,5" << false << true << -1;
    QTest::newRow("leading zeros") << "007" << false << true << 7;
    QTest::newRow("negative zero") << "-0" << false << true << 0;
    QTest::newRow("point without fraction") << "1." << false << true << 1;
    QTest::newRow("fraction without integer") << ".5" << false << true << 0;
    QTest::newRow("blank before") << " 12" << false << true << 12;
    QTest::newRow("blank after") << "12 " << false << true << 12;
    QTest::newRow("exponent") << "1e3" << false << true << 1000;
    QTest::newRow("plus sign") << "+5" << false << true << 5;
    QTest::newRow("fifteen digits") << "2147483.64700000" << false << true << 2147483;
    QTest::newRow("seventeen digits") << "1234567.8901234567" << false << true << 1234567;
    QTest::newRow("largest int") << "2147483647" << false << true << 2147483647;
    QTest::newRow("smallest int") << "-2147483648" << false << true << std::numeric_limits<int>::min();
    // For refused texts the value column is a mere filler that the test does not compare.
    QTest::newRow("past the largest int") << "2147483648" << false << false << 0;
    QTest::newRow("past the smallest int") << "-2147483649" << false << false << 0;
    QTest::newRow("empty") << "" << false << false << 0;
    QTest::newRow("sign only") << "-" << false << false << 0;
    QTest::newRow("two commas") << "1,5,3" << false << false << 0;
    QTest::newRow("two points") << "1.2.3" << false << false << 0;
    QTest::newRow("comma and point") << "1,5.3" << false << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << false << 0;
    QTest::newRow("infinity") << "inf" << false << false << 0;
    // One mil is 25.4 um. The floor applies after the conversion: 25.4 gives 25, half a mil is
    // 12.7 and gives 12, and minus half a mil gives -13.
    QTest::newRow("one mil") << "1" << true << true << 25;
    QTest::newRow("half a mil") << "0,5" << true << true << 12;
    QTest::newRow("minus half a mil") << "-0.5" << true << true << -13;
    QTest::newRow("315 mil is 8001 um") << "315" << true << true << 8001;
    // 2.4 * 25.4 = 60.96, so 60. Flooring the mils first would give 2 * 25.4 = 50.8 and thus 50.
    QTest::newRow("2,4 mil") << "2,4" << true << true << 60;
}

void tst_OvrNumberReading::plainAndOtherTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, mil);
    QFETCH(bool, ok);
    QFETCH(int, value);

    KessaOVRFileImporter importer;
    importer.units.setInputUnits(mil ? FNLocaleUnits::UNITS_MILS : FNLocaleUnits::UNITS_UM);
    // Starts as the opposite of what is expected, so a parser that leaves the flag untouched fails
    // the row.
    bool converted = !ok;
    const int result = importer.parseYUnitsValue(text, &converted);
    QCOMPARE(converted, ok);
    if (ok)
        QCOMPARE(result, value);

    int general = 0;
    // The reference has to pass the same table. The random test below has nothing but
    // generalValue() to compare with, so its worth depends on this check.
    QCOMPARE(generalValue(text, mil ? FNLocaleUnits::UNITS_MILS : FNLocaleUnits::UNITS_UM, &general), ok);
    if (ok)
        QCOMPARE(general, value);
}

void tst_OvrNumberReading::randomDecimalsMatchTheGeneralParser_data()
{
    QTest::addColumn<bool>("mil");
    QTest::newRow("micrometres") << false;
    QTest::newRow("mils") << true;
}

void tst_OvrNumberReading::randomDecimalsMatchTheGeneralParser()
{
    QFETCH(bool, mil);
    const FNLocaleUnits::Units unit = mil ? FNLocaleUnits::UNITS_MILS : FNLocaleUnits::UNITS_UM;
    KessaOVRFileImporter importer;
    importer.units.setInputUnits(unit);

    // The seed is fixed and the standard defines the generator's output, so each run meets the
    // same texts and a failure can be repeated. Plain remainders are used because the standard
    // leaves the algorithms of its distributions to the library.
    std::mt19937 random(20100305u);
    for (int n = 0; n < 100000; ++n) {
        // Up to 16 digits, so that both sides of the fast path's limit are met.
        QString text = random() % 2 ? QStringLiteral("-") : QString();
        // Up to nine integer digits always fit an int in micrometres. In mils the limit lies near
        // 84.5 million, so many nine-digit texts overflow and both parsers have to refuse them.
        const int integerDigits = 1 + int(random() % 9);
        const int fractionDigits = int(random() % 8);
        for (int d = 0; d < integerDigits; ++d)
            text += QChar('0' + int(random() % 10));
        // A separator is written only when digits follow it; a text such as "1." is left to the
        // table above.
        if (fractionDigits > 0) {
            text += random() % 2 ? QLatin1Char('.') : QLatin1Char(',');
            for (int d = 0; d < fractionDigits; ++d)
                text += QChar('0' + int(random() % 10));
        }
        int expected = 0;
        const bool expectedOk = generalValue(text, unit, &expected);
        bool ok = false;
        const int value = importer.parseYUnitsValue(text, &ok);
        // The results are compared only if both parsers accept the text, since a refusal leaves no
        // meaningful value.
        if (ok != expectedOk || (ok && value != expected))
            QFAIL(qPrintable(QStringLiteral("%1 read as %2 (%3), the general parser gives %4 (%5)")
                                 .arg(text).arg(value).arg(ok).arg(expected).arg(expectedOk)));
    }
}

KESSA_TEST_MAIN(tst_OvrNumberReading)
#include "tst_ovrnumberreading.moc"
