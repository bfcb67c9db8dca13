/*
 * Checks the static helpers that format watts and turn a value and its maximum into a speed from 0
 * to 3. Both are table driven, and the rows sit around the points where the unit or the speed
 * changes. Formatting follows the default locale, so each row sets it first and cleanup() restores
 * the C locale.
 */
#include "fnwutils.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

class tst_FNWUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void versionTexts();
    void wattFormatting_data();
    void wattFormatting();
    void speed_data();
    void speed();
};

void tst_FNWUtils::versionTexts()
{
    QCOMPARE(FNWUtils::getVersion(), QStringLiteral("2.1.1"));
    // The kit's own build stamp, as the compiler's date and time macros write it.
    const QRegularExpression stamp(QStringLiteral(
        "^FNW Graphical Components, [A-Z][a-z]{2} [ 0-9]\\d \\d{4} \\d{2}:\\d{2}:\\d{2}$"));
    // The day may begin with a blank, because the date macro pads single digits that way.
    QVERIFY2(stamp.match(FNWUtils::getDescription()).hasMatch(), qPrintable(FNWUtils::getDescription()));
}

void tst_FNWUtils::wattFormatting_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("watt");
    QTest::addColumn<int>("mode"); // 0 auto scale, 1 watts, 2 kilowatts
    QTest::addColumn<QString>("expected");

    // The unit is chosen before rounding: 999.6 is below 1000 and stays in watts, then rounds up
    // to 1,000.
    QTest::newRow("en 999.6 rounds to 1,000 W") << "en_US" << 999.6 << 0 << "1,000 W";
    QTest::newRow("nl 999.6 rounds to 1.000 W") << "nl_NL" << 999.6 << 0 << "1.000 W";
    QTest::newRow("en 1000 is 1.0 kW") << "en_US" << 1000.0 << 0 << "1.0 kW";
    QTest::newRow("nl 1000 is 1,0 kW") << "nl_NL" << 1000.0 << 0 << "1,0 kW";
    // Only values from +1000 upwards switch to kilowatts. Negative ones stay in watts whatever
    // their size, and the sign is dropped from the text.
    QTest::newRow("en -1000 stays in watts") << "en_US" << -1000.0 << 0 << "1,000 W";
    QTest::newRow("en -2500 stays in watts") << "en_US" << -2500.0 << 0 << "2,500 W";
    QTest::newRow("nl 0 W") << "nl_NL" << 0.0 << 0 << "0 W";
    QTest::newRow("nl 3000 is 3,0 kW") << "nl_NL" << 3000.0 << 0 << "3,0 kW";
    QTest::newRow("en forced kW drops sign") << "en_US" << -2540.0 << 2 << "2.5 kW";
    QTest::newRow("nl forced W") << "nl_NL" << 12345.4 << 1 << "12.345 W";
}

void tst_FNWUtils::wattFormatting()
{
    QFETCH(QString, locale);
    QFETCH(double, watt);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    // The automatic mode picks the unit itself, whereas wattToString() obeys its flag even for
    // 12345.4 W.
    const QString text = mode == 0 ? FNWUtils::wattToStringAutoScale(watt)
                                   : FNWUtils::wattToString(watt, mode == 2);
    QCOMPARE(text, expected);
}

void tst_FNWUtils::speed_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 of 1000") << 1000.0 << 0.0 << 0;
    // The lower limit is exclusive: exactly 0.5 % still counts as stopped, and 0.6 % is the
    // slowest speed.
    QTest::newRow("5 of 1000 is exactly 0.5 %") << 1000.0 << 5.0 << 0;
    QTest::newRow("6 of 1000") << 1000.0 << 6.0 << 1;
    QTest::newRow("300 of 1000") << 1000.0 << 300.0 << 1;
    QTest::newRow("400 of 1000") << 1000.0 << 400.0 << 2;
    QTest::newRow("600 of 1000") << 1000.0 << 600.0 << 2;
    QTest::newRow("700 of 1000") << 1000.0 << 700.0 << 3;
    // Signs are ignored on both the value and the maximum, so only the ratio of the magnitudes
    // counts.
    QTest::newRow("-700 of 1000") << 1000.0 << -700.0 << 3;
    QTest::newRow("300 of -1000") << -1000.0 << 300.0 << 1;
    QTest::newRow("2000 of 3000 is above 66.6 %") << 3000.0 << 2000.0 << 3;
    // Without a maximum there is no ratio, and dividing must be avoided. A value other than 0 then
    // gives the middle speed, and 0 gives stopped.
    QTest::newRow("max 0, value -3") << 0.0 << -3.0 << 2;
    QTest::newRow("max 0, value 0") << 0.0 << 0.0 << 0;
}

void tst_FNWUtils::speed()
{
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(FNWUtils::calculateSpeed(max, value), expected);
}

// No widgets are created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_FNWUtils)
#include "tst_fnwutils.moc"
