/*
 * Checks the labels, tick lengths and tick positions of the histogram axes without opening a
 * window. The label tests are data driven: a _data slot fills a table, and its partner runs once
 * per row, builds a fresh scale draw and compares the text for one axis value. Several of them set
 * the default QLocale, a global the labels depend on, and cleanup() puts it back. The engine tests
 * pass an interval to divideScale() and compare the ticks, which have majors at the column centres
 * and medium ticks at the column borders.
 */
#include "fnwdayscaledraw.h"
#include "fnwkwhscaledraw.h"
#include "fnwmonthkwhscaledraw.h"
#include "fnwmonthscaledraw.h"
#include "fnwnoscaledraw.h"
#include "fnwscaleengine.h"
#include "fnwweekscaledraw.h"

#include <qwt_scale_div.h>

#include <QtTest>

class tst_FNWHistogramScales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void dayLabels_data();
    void dayLabels();
    void weekLabels_data();
    void weekLabels();
    void monthLabels_data();
    void monthLabels();
    void kwhLabels_data();
    void kwhLabels();
    void drawSettings();
    void engineCentresMajorTicks();
    void engineReversedAndEmpty();
};

void tst_FNWHistogramScales::cleanup()
{
    // Runs after each data row, even when a failed QCOMPARE has left the test early, so a Dutch
    // locale cannot leak into the next row.
    QLocale::setDefault(QLocale::c());
}

void tst_FNWHistogramScales::dayLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // Hours wrap round the day: -1 + 24 = 23 and 24 - 24 = 0.
    QTest::newRow("before midnight") << -1.0 << "23:00";
    QTest::newRow("next midnight") << 24.0 << "00:00";
    QTest::newRow("half rounds away from zero") << 5.5 << "06:00";
    QTest::newRow("noon") << 12.0 << "12:00";
}

void tst_FNWHistogramScales::dayLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(FNWDayScaleDraw().label(value).text(), label);
}

void tst_FNWHistogramScales::weekLabels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("day");
    for (const QString &locale : {QStringLiteral("en_GB"), QStringLiteral("nl_NL")}) {
        // A column is one unit wide with its centre at .5, so 0.5 is Monday (day 1) and 6.5 is
        // Sunday (day 7). A week earlier, -6.5 + 7 = 0.5 must give Monday again, so negative
        // values have to wrap as well.
        QTest::addRow("%s first column", qPrintable(locale)) << locale << 0.5 << 1;
        QTest::addRow("%s a week before", qPrintable(locale)) << locale << -6.5 << 1;
        QTest::addRow("%s last column", qPrintable(locale)) << locale << 6.5 << 7;
        QTest::addRow("%s wednesday", qPrintable(locale)) << locale << 2.5 << 3;
    }
}

void tst_FNWHistogramScales::weekLabels()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, day);
    QLocale::setDefault(QLocale(locale));
    // The 0.5 given to the scale draw is the centre of the first column: 2.5 - 0.5 = 2 days after
    // Monday gives day 3.
    QCOMPARE(FNWWeekScaleDraw(0.5).label(value).text(), QLocale(locale).dayName(day, QLocale::ShortFormat));
}

void tst_FNWHistogramScales::monthLabels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("en first week") << "en_GB" << 0.5 << "3 Mar";
    QTest::newRow("en second week") << "en_GB" << 1.5 << "10 Mar";
    // One unit is a week here: -0.5 lies one unit before 0.5, and 3 March minus 7 days is 24
    // February.
    QTest::newRow("en week before") << "en_GB" << -0.5 << "24 Feb";
    QTest::newRow("nl first week") << "nl_NL" << 0.5 << "3 mrt.";
    QTest::newRow("nl week before") << "nl_NL" << -0.5 << "24 feb.";
}

void tst_FNWHistogramScales::monthLabels()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, label);
    QLocale::setDefault(QLocale(locale));
    FNWMonthScaleDraw draw(0.5);
    // Without a start timestamp there is no date to count from, so the label is empty. The same
    // object gives dates once the timestamp is set.
    QCOMPARE(draw.label(value).text(), QString());
    draw.setStartTimestamp(QDateTime(QDate(2025, 3, 3), QTime(0, 0)));
    QCOMPARE(draw.label(value).text(), label);
}

void tst_FNWHistogramScales::kwhLabels_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("label");
    // The number of digits is fixed, so 1.5 is padded to two decimals instead of losing the zero.
    QTest::newRow("en two digits") << "en_GB" << 2 << "1.50";
    QTest::newRow("nl two digits") << "nl_NL" << 2 << "1,50";
    QTest::newRow("nl default digits") << "nl_NL" << 1 << "1,5";
    QTest::newRow("en no digits") << "en_GB" << 0 << "2";
}

void tst_FNWHistogramScales::kwhLabels()
{
    QFETCH(QString, locale);
    QFETCH(int, digits);
    QFETCH(QString, label);
    QLocale::setDefault(QLocale(locale));
    FNWMonthKWhScaleDraw draw;
    QCOMPARE(draw.getDigits(), 1);
    draw.setDigits(digits);
    QCOMPARE(draw.label(1.5).text(), label);
}

void tst_FNWHistogramScales::drawSettings()
{
    FNWNoScaleDraw none;
    QVERIFY(!none.hasComponent(QwtAbstractScaleDraw::Backbone));
    QVERIFY(!none.hasComponent(QwtAbstractScaleDraw::Ticks));
    QVERIFY(!none.hasComponent(QwtAbstractScaleDraw::Labels));
    FNWDayScaleDraw day;
    QCOMPARE(day.tickLength(QwtScaleDiv::MajorTick), 40.0);
    QCOMPARE(day.tickLength(QwtScaleDiv::MediumTick), 18.0);
    QCOMPARE(day.spacing(), 10.0);
    FNWMonthKWhScaleDraw kwh;
    QCOMPARE(kwh.tickLength(QwtScaleDiv::MinorTick), 0.0);
    QCOMPARE(kwh.labelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!kwh.hasComponent(QwtAbstractScaleDraw::Backbone));
    FNWWeekScaleDraw week(0.5);
    // The week's major ticks mark the column centres and carry the labels, so they get no length.
    // The medium ticks at the borders are the lines one sees.
    QCOMPARE(week.tickLength(QwtScaleDiv::MediumTick), 40.0);
    QCOMPARE(week.tickLength(QwtScaleDiv::MajorTick), 0.0);
    QCOMPARE(week.spacing(), 15.0);
}

void tst_FNWHistogramScales::engineCentresMajorTicks()
{
    // Interval 0 to 7, at most 7 major and 2 minor steps, step size 1. The 0.5 moves the majors
    // from the whole numbers to the centres.
    const QwtScaleDiv div = FNWScaleEngine(0.5).divideScale(0, 7, 7, 2, 1);
    // The parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), (QList<double>{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
    QCOMPARE(div.ticks(QwtScaleDiv::MediumTick), (QList<double>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(div.interval(), QwtInterval(0, 7));
    // A negative period, as the histograms show older periods.
    const QwtScaleDiv older = FNWScaleEngine(0.5).divideScale(-7, 0, 7, 2, 1);
    QCOMPARE(older.ticks(QwtScaleDiv::MajorTick).first(), -6.5);
    QVERIFY(older.ticks(QwtScaleDiv::MediumTick).contains(0.0));
}

void tst_FNWHistogramScales::engineReversedAndEmpty()
{
    const QwtScaleDiv reversed = FNWScaleEngine(0.5).divideScale(7, 0, 7, 2, 1);
    QCOMPARE(reversed.lowerBound(), 7.0);
    QCOMPARE(reversed.upperBound(), 0.0);
    // Qwt's invert() lists the ticks in the reversed order.
    QCOMPARE(reversed.ticks(QwtScaleDiv::MajorTick), (QList<double>{6.5, 5.5, 4.5, 3.5, 2.5, 1.5, 0.5}));
    // An interval of zero width gives equal bounds, which is what isEmpty() looks at.
    QVERIFY(FNWScaleEngine(0.5).divideScale(3, 3, 7, 2, 1).isEmpty());
    // Step size 0 lets Qwt choose one.
    QVERIFY(!FNWScaleEngine(0.5).divideScale(0, 7, 7, 2, 0).ticks(QwtScaleDiv::MajorTick).isEmpty());
}

// Labels and ticks are computed without a GUI application, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_FNWHistogramScales)
#include "tst_fnwhistogramscales.moc"
