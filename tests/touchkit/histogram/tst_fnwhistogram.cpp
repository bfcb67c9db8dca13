/*
 * Tests the week histogram on a store of four weeks: titles, stepping, dragging, a linked child
 * histogram, series and legend. fourWeeks() and feed() load the data, with x counted in days from
 * kMonday, so the newest week spans 0 to 7 and the oldest -21 to -14. init() comes before feeding
 * and stepping, apart from one case that checks the state without it. Results are read mainly from
 * the bottom axis, the title and the has_page signal.
 */
#include "fnwhistogramdata.h"
#include "fnwhistogramlegenditem.h"
#include "fnwhistogramseries.h"
#include "fnwscaledraw.h"
#include "fnwweekhistogram.h"
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"

namespace {
const int kX = QwtPlot::xBottom;
const QDateTime kMonday(QDate(2025, 3, 3), QTime(0, 0));

// Four weeks of daily values 1 .. 28, the newest week last.
FNWHistogramData *fourWeeks()
{
    auto *data = new FNWHistogramData; // the series owns it
    data->setWindowSize(7);
    data->setNrWindows(4);
    QVector<double> values;
    for (int k = 0; k < 28; ++k)
        values << k + 1;
    // Window 0 is the oldest: it gets 1 .. 7 from offset 0, while window 3 gets 22 .. 28 from
    // offset 21. The last argument turns off the merging of equal neighbours.
    for (unsigned w = 0; w < 4; ++w)
        data->setWindowValues(w, 0, 7, values.constData() + 7 * w, false);
    return data;
}

// Passes the store's period of 7 and its interval of -21 .. 7 on to the histogram, which needs
// them to step and to know where the data ends. The series is left to the histogram and not freed
// here.
void feed(FNWHistogram &histogram)
{
    auto *series = new FNWHistogramSeries(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    FNWHistogramData *data = fourWeeks();
    series->setData(data);
    histogram.addSeries(series);
    histogram.setScalePeriod(data->windowSize());
    histogram.setScaleInterval(data->interval());
    histogram.setDataChangedTimestamp(kMonday);
}

QwtInterval xInterval(const FNWHistogram &histogram)
{
    return histogram.plot()->axisScaleDiv(kX).interval();
}
} // namespace

class tst_FNWHistogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void digitsFollowTheStep_data();
    void digitsFollowTheStep();
    void beforeInitNothingMoves();
    void weekTitles_data();
    void weekTitles();
    void stepsFollowTheStore();
    void dragMovesTheChild();
    void childFollowsSteps();
    void sizeHintAddsTheChild();
    void seriesOwnership();
    void legendUsesKitItems();
    void screenshot();
};

// Runs after each case and data row, so a locale set by one does not change the month names in the
// next.
void tst_FNWHistogram::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// The expected digits follow the size of the step, not its written form: for 0.25, -log10(0.25) =
// 0.6 rounds up to 1, for 0.01 the result is 2, and steps of 1 and 5 need none.
void tst_FNWHistogram::digitsFollowTheStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("digits");
    QTest::newRow("quarter") << 0.25 << 1;
    QTest::newRow("hundredth") << 0.01 << 2;
    QTest::newRow("one") << 1.0 << 0;
    QTest::newRow("five") << 5.0 << 0;
}

void tst_FNWHistogram::digitsFollowTheStep()
{
    QFETCH(double, step);
    QFETCH(int, digits);
    FNWWeekHistogram histogram;
    histogram.init();
    histogram.setAxisScale(QwtPlot::yLeft, 0, 10, step);
    auto *draw = dynamic_cast<FNWScaleDraw *>(histogram.plot()->axisScaleDraw(QwtPlot::yLeft));
    QVERIFY(draw);
    QCOMPARE(draw->getDigits(), digits);
    // The x axis has no FNWScaleDraw: nothing happens.
    histogram.setScaleDigits(kX, 3);
}

// Without init() there is no mover, yet the calls have to be accepted. prev and next start as true
// so that the checks prove has_page() writes false, and the last call shows that both pointers may
// be null.
void tst_FNWHistogram::beforeInitNothingMoves()
{
    FNWWeekHistogram histogram;
    QCOMPARE(histogram.mover(), nullptr);
    histogram.setScalePeriod(7);
    histogram.setScaleInterval(QwtInterval(-21, 7));
    histogram.showPrevPeriod();
    histogram.showNextPeriod();
    histogram.showFirstPeriod();
    bool prev = true;
    bool next = true;
    histogram.has_page(&prev, &next);
    QVERIFY(!prev);
    QVERIFY(!next);
    histogram.has_page(nullptr, nullptr);
}

// The end of the interval is exclusive and fractions are dropped: 3.5 gives 3 March + 3 - 1 = 5
// March, and -3.5 counts as -3, which is 28 February. The first month is named only where it
// differs from the last.
void tst_FNWHistogram::weekTitles_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("title");
    QTest::newRow("en same month") << "en_GB" << 0.0 << 7.0 << "weekoverzicht - 3 t/m 9 March";
    QTest::newRow("en two months") << "en_GB" << -7.0 << 0.0 << "weekoverzicht - 24 Feb t/m 2 March";
    QTest::newRow("en after a drag") << "en_GB" << -3.5 << 3.5 << "weekoverzicht - 28 Feb t/m 5 March";
    QTest::newRow("nl same month") << "nl_NL" << 0.0 << 7.0 << "weekoverzicht - 3 t/m 9 maart";
    QTest::newRow("nl two months") << "nl_NL" << -7.0 << 0.0 << "weekoverzicht - 24 feb. t/m 2 maart";
}

void tst_FNWHistogram::weekTitles()
{
    QFETCH(QString, locale);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, title);
    QLocale::setDefault(QLocale(locale));
    FNWWeekHistogram histogram;
    histogram.init();
    histogram.setDataChangedTimestamp(kMonday);
    QSignalSpy changed(&histogram, qOverload<FNWHistogram *>(&FNWHistogram::changed));
    histogram.updateTitle(QwtInterval(min, max));
    QCOMPARE(histogram.title(), title);
    QCOMPARE(changed.count(), 1);
}

void tst_FNWHistogram::stepsFollowTheStore()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    FNWWeekHistogram histogram;
    histogram.init();
    feed(histogram);
    QSignalSpy pages(&histogram, qOverload<bool, bool>(&FNWHistogram::has_page));
    histogram.showFirstPeriod();
    // One step emits has_page once, with the previous page as first argument and the next page as
    // second. The newest week has no next page.
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.last().at(0).toBool(), true);
    QCOMPARE(pages.last().at(1).toBool(), false);
    QCOMPARE(xInterval(histogram), QwtInterval(0, 7));
    QCOMPARE(histogram.title(), QStringLiteral("weekoverzicht - 3 t/m 9 March"));
    for (int i = 0; i < 3; ++i)
        histogram.showPrevPeriod();
    // Three steps of 7 back from 0 .. 7 reach the oldest week, which has no previous page. 3 March
    // less 21 days is 10 February, the start of the title below.
    QCOMPARE(xInterval(histogram), QwtInterval(-21, -14));
    QCOMPARE(pages.count(), 4);
    QCOMPARE(pages.last().at(0).toBool(), false);
    QCOMPARE(pages.last().at(1).toBool(), true);
    QCOMPARE(histogram.title(), QStringLiteral("weekoverzicht - 10 t/m 16 February"));
    histogram.showNextPeriod();
    QCOMPARE(xInterval(histogram), QwtInterval(-14, -7));
}

void tst_FNWHistogram::dragMovesTheChild()
{
    FNWWeekHistogram parent;
    auto *child = new FNWWeekHistogram;
    parent.setChild(child);
    FNWWeekHistogram other;
    // The first child stays in place. other lives on the stack, so the parent must not take it
    // over.
    parent.setChild(&other);
    QCOMPARE(parent.getChild(), child);
    QCOMPARE(child->getParent(), &parent);
    QCOMPARE(child->parentWidget(), &parent);
    parent.init();
    child->init();
    feed(parent);
    parent.showFirstPeriod();
    QVERIFY(kessaShowExposed(&parent, QSize(493, 600)));
    QWidget *canvas = parent.plot()->canvas();
    QSignalSpy pages(&parent, qOverload<bool, bool>(&FNWHistogram::has_page));
    const QPoint from(canvas->width() / 2, canvas->height() / 2);
    KessaMouse::drag(canvas, from, from + QPoint(100, 0), Qt::LeftButton, 5);
    QVERIFY(pages.count() > 0);
    const QwtInterval shown = xInterval(parent);
    // Dragging right brings in older days. The canvas is at most 493 pixels wide for 7 days, so
    // 100 pixels are at least 100 * 7 / 493 = 1.4 days, well past the half day asked for.
    QVERIFY2(shown.minValue() < -0.5, qPrintable(QString::number(shown.minValue())));
    QCOMPARE(xInterval(*child), shown);
    QCOMPARE(child->plot()->axisStepSize(kX), parent.plot()->axisStepSize(kX));
}

void tst_FNWHistogram::childFollowsSteps()
{
    FNWWeekHistogram parent;
    auto *child = new FNWWeekHistogram;
    parent.setChild(child);
    parent.init();
    child->init();
    feed(parent);
    // Equal intervals: the child is nudged and still ends at the parent's step.
    parent.showFirstPeriod();
    QCOMPARE(xInterval(*child), QwtInterval(0, 7));
    QCOMPARE(child->plot()->axisStepSize(kX), 1.0);
    // Steps of 1 over 0 .. 7 would give eight ticks with both ends counted; seven means one per
    // day.
    QCOMPARE(child->plot()->axisScaleDiv(kX).ticks(QwtScaleDiv::MajorTick).size(), 7);
    parent.showPrevPeriod();
    QCOMPARE(xInterval(*child), QwtInterval(-7, 0));
    // The child's period settings came down the chain.
    QCOMPARE(child->mover()->axisPeriodSize(kX), 7.0);
    QCOMPARE(child->mover()->axisValidInterval(kX), QwtInterval(-21, 7));
    // The child drives the parent back; it steps from its own mover's position,
    // which following the parent does not change.
    child->showPrevPeriod();
    // The child's mover still stood at 0 .. 7, so its step leads to -7 .. 0, where the parent
    // already is. A step from the shown interval would have given -14 .. -7.
    QCOMPARE(xInterval(*child), QwtInterval(-7, 0));
    QCOMPARE(xInterval(parent), QwtInterval(-7, 0));
}

void tst_FNWHistogram::sizeHintAddsTheChild()
{
    FNWWeekHistogram parent;
    auto *child = new FNWWeekHistogram;
    // Both hints are taken before setChild(), so they are independent of the sum they are compared
    // with. QSize adds widths as well as heights.
    const QSize plotHint = parent.plot()->sizeHint();
    const QSize childHint = child->sizeHint();
    parent.setChild(child);
    QCOMPARE(parent.sizeHint(), plotHint + childHint);
}

void tst_FNWHistogram::seriesOwnership()
{
    FNWWeekHistogram histogram;
    histogram.init();
    auto *under = new FNWHistogramSeries(QStringLiteral("productie"), false);
    auto *over = new FNWHistogramSeries(QStringLiteral("verbruik"), false);
    histogram.addSeries(over);
    histogram.prependSeries(under);
    // Prepending gives under the z value 0 and leaves over at 1, so z follows the place in the
    // list and not the order of the calls.
    QCOMPARE(under->z(), 0.0);
    QCOMPARE(over->z(), 1.0);
    QCOMPARE(histogram.plot()->itemList().size(), 2);
    // A series the histogram does not hold must be left alone: foreign is on the stack, and
    // deleting it would be undefined behaviour.
    FNWHistogramSeries foreign(QStringLiteral("foreign"), false);
    histogram.delSeries(&foreign);
    histogram.delSeries(over);
    QCOMPARE(histogram.plot()->itemList().size(), 1);
}

void tst_FNWHistogram::legendUsesKitItems()
{
    FNWWeekHistogram histogram;
    histogram.init();
    feed(histogram);
    // The item is found below the histogram but not below the plot, so the legend has to sit
    // outside the plot.
    const auto items = histogram.findChildren<FNWHistogramLegendItem *>();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text().text(), QStringLiteral("verbruik"));
    QVERIFY(!histogram.plot()->findChild<FNWHistogramLegendItem *>());
}

// Saves a picture for a person to look at and compares nothing with it.
void tst_FNWHistogram::screenshot()
{
    const QString path = qEnvironmentVariable("FNW_HISTOGRAM_SCREENSHOT");
    if (path.isEmpty())
        QSKIP("set FNW_HISTOGRAM_SCREENSHOT to a file name to save a picture");
    QLocale::setDefault(QLocale(QStringLiteral("nl_NL")));
    FNWWeekHistogram histogram;
    histogram.init();
    feed(histogram);
    histogram.setValueLimits(QwtInterval(0, 28));
    histogram.showFirstPeriod();
    histogram.showPrevPeriod();
    QVERIFY(kessaShowExposed(&histogram, QSize(493, 330)));
    QVERIFY(histogram.grab().save(path));
}

KESSA_TEST_MAIN(tst_FNWHistogram)
#include "tst_fnwhistogram.moc"
