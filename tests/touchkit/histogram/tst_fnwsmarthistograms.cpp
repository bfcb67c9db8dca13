/*
 * Checks the histograms that can carry a second histogram below their own plot: their titles,
 * their layout, and how parent and child move together. The title tests set a timestamp, which
 * belongs to x = 0, and pass an interval to updateTitle(); the title follows from the dates the
 * interval covers. One x unit is an hour, a day or a week, depending on the histogram. The tests
 * with a child call setChild() before init() on the parent and then init() on the child. The
 * movement test feeds both with the same three days and compares their x axes after period steps
 * and a mouse drag.
 */
#include "fnwhistogramdata.h"
#include "fnwhistogramlegend.h"
#include "fnwhistogramseries.h"
#include "fnwsmartdayhistogram.h"
#include "fnwsmartmonthhistogram.h"
#include "fnwsmartweekhistogram.h"
#include "fnwweekhistogram.h"
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"
#include "mouseinput.h"

namespace {
const int kX = QwtPlot::xBottom;

// Three days of hourly values, the newest day last.
void feedDays(FNWHistogram &histogram)
{
    auto *data = new FNWHistogramData; // the series owns it
    data->setWindowSize(24);
    data->setNrWindows(3);
    QVector<double> values;
    // Hour h of a day has the value h / 4, from 0 up to 5.75, and the three days are alike.
    for (int k = 0; k < 72; ++k)
        values << (k % 24) / 4.0;
    // One call starting at window 0 fills the three windows of 24 in a row.
    data->setWindowValues(0, 0, 72, values.constData(), false);
    auto *series = new FNWHistogramSeries(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    series->setData(data);
    histogram.addSeries(series);
    histogram.setScalePeriod(data->windowSize());
    histogram.setScaleInterval(data->interval());
    // Midnight of 3 March is x = 0, so the newest day spans 0 to 24 and the older days lie at -24
    // to 0 and -48 to -24.
    histogram.setDataChangedTimestamp(QDateTime(QDate(2025, 3, 3), QTime(0, 0)));
}

QwtInterval xInterval(const FNWHistogram &histogram)
{
    // Taken from the plot's axis, so it shows the range on screen after a step or a drag.
    return histogram.plot()->axisScaleDiv(kX).interval();
}
} // namespace

class tst_FNWSmartHistograms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void dayTitles_data();
    void dayTitles();
    void weekTitles_data();
    void weekTitles();
    void monthTitles_data();
    void monthTitles();
    void monthTitleReachesTheChild();
    void childSitsBetweenPlotAndLegend();
    void dayHistogramWithChildMovesTogether();
    void screenshot();
};

void tst_FNWSmartHistograms::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void tst_FNWSmartHistograms::dayTitles_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("title");
    const QDate monday(2025, 3, 3);
    const QDate lastOfMarch(2025, 3, 31);
    // The end of the interval is not included: 24 is midnight of Tuesday, yet the title names
    // Monday alone.
    QTest::newRow("en one day") << "en_GB" << monday << 0.0 << 24.0 << "Mon 3 March";
    // Hours 12 to 36 run from Monday noon to Tuesday noon, so both days are named. They share a
    // month, which is written once, at the end.
    QTest::newRow("en two days") << "en_GB" << monday << 12.0 << 36.0 << "Mon 3 t/m Tue 4 March";
    // When the days fall in different months, the first gets a short month name and the last keeps
    // the full one.
    QTest::newRow("en two months") << "en_GB" << lastOfMarch << 12.0 << 36.0 << "Mon 31 Mar t/m Tue 1 April";
    QTest::newRow("nl one day") << "nl_NL" << monday << 0.0 << 24.0 << "ma 3 maart";
    QTest::newRow("nl two days") << "nl_NL" << monday << 12.0 << 36.0 << "ma 3 t/m di 4 maart";
}

void tst_FNWSmartHistograms::dayTitles()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, title);
    QLocale::setDefault(QLocale(locale));
    FNWSmartDayHistogram histogram;
    histogram.init();
    histogram.setDataChangedTimestamp(QDateTime(date, QTime(0, 0)));
    // The spy starts after the timestamp is set, so the count covers updateTitle() alone. changed
    // has overloads, and qOverload picks the one with the histogram pointer.
    QSignalSpy changed(&histogram, qOverload<FNWHistogram *>(&FNWHistogram::changed));
    histogram.updateTitle(QwtInterval(min, max));
    QCOMPARE(histogram.title(), title);
    QCOMPARE(changed.count(), 1);
}

void tst_FNWSmartHistograms::weekTitles_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("min");
    QTest::addColumn<QString>("title");
    QTest::newRow("en same month") << "en_GB" << 0.0 << "3 t/m 9 March";
    // Seven days back from 3 March is 24 February. The interval ends at 0, which is not included,
    // so the last day is 2 March.
    QTest::newRow("en two months") << "en_GB" << -7.0 << "24 Feb t/m 2 March";
    QTest::newRow("nl same month") << "nl_NL" << 0.0 << "3 t/m 9 maart";
}

void tst_FNWSmartHistograms::weekTitles()
{
    QFETCH(QString, locale);
    QFETCH(double, min);
    QFETCH(QString, title);
    QLocale::setDefault(QLocale(locale));
    FNWSmartWeekHistogram histogram;
    histogram.init();
    histogram.setDataChangedTimestamp(QDateTime(QDate(2025, 3, 3), QTime(0, 0)));
    histogram.updateTitle(QwtInterval(min, min + 7));
    QCOMPARE(histogram.title(), title);
}

void tst_FNWSmartHistograms::monthTitles_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("title");
    // One unit is a week: 3 March plus 5 * 7 days is 7 April, so two months are touched. With 4
    // weeks the end is 31 March and one name is enough.
    QTest::newRow("en two months") << "en_GB" << QDate(2025, 3, 3) << 5.0 << "March / April";
    QTest::newRow("en one month") << "en_GB" << QDate(2025, 3, 3) << 4.0 << "March";
    // 29 January plus 35 days is 5 March. February lies in between, so the title gives a range
    // instead of two names with a slash.
    QTest::newRow("en three months") << "en_GB" << QDate(2025, 1, 29) << 5.0 << "January t/m March";
    QTest::newRow("nl two months") << "nl_NL" << QDate(2025, 3, 3) << 5.0 << "maart / april";
}

void tst_FNWSmartHistograms::monthTitles()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(double, max);
    QFETCH(QString, title);
    QLocale::setDefault(QLocale(locale));
    FNWSmartMonthHistogram histogram;
    histogram.init();
    histogram.setDataChangedTimestamp(QDateTime(date, QTime(0, 0)));
    histogram.updateTitle(QwtInterval(0, max));
    QCOMPARE(histogram.title(), title);
    // The week labels count from the data timestamp.
    const QwtText label = histogram.plot()->axisScaleDraw(kX)->label(1.5);
    // The first column has its centre at 0.5, so 1.5 is one week after the timestamp.
    QCOMPARE(label.text(), QLocale().toString(date.addDays(7), QStringLiteral("d MMM")));
}

void tst_FNWSmartHistograms::monthTitleReachesTheChild()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    FNWSmartMonthHistogram parent;
    auto *child = new FNWSmartMonthHistogram;
    parent.setChild(child);
    parent.init();
    child->init();
    parent.setDataChangedTimestamp(QDateTime(QDate(2025, 3, 3), QTime(0, 0)));
    // The child gets neither a timestamp nor an updateTitle() call from the test; its title has to
    // come through the parent.
    parent.updateTitle(QwtInterval(0, 4));
    QCOMPARE(child->title(), QStringLiteral("March"));
}

void tst_FNWSmartHistograms::childSitsBetweenPlotAndLegend()
{
    FNWSmartDayHistogram parent;
    auto *child = new FNWSmartDayHistogram;
    parent.setChild(child);
    parent.init();
    child->init();
    QLayout *layout = parent.layout();
    // The order in the layout is plot, child, spacer, legend, so both plots stand together above
    // one legend.
    QCOMPARE(layout->itemAt(0)->widget(), parent.plot());
    QCOMPARE(layout->itemAt(1)->widget(), child);
    QVERIFY(layout->itemAt(2)->spacerItem());
    auto *legend = qobject_cast<FNWHistogramLegend *>(layout->itemAt(3)->widget());
    QVERIFY(legend);
    QCOMPARE(legend->minimumHeight(), 71);

    // The base histogram does not place its child.
    FNWWeekHistogram base;
    auto *baseChild = new FNWWeekHistogram;
    base.setChild(baseChild);
    base.init();
    QCOMPARE(base.layout()->indexOf(baseChild), -1);
}

void tst_FNWSmartHistograms::dayHistogramWithChildMovesTogether()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    FNWSmartDayHistogram parent;
    auto *child = new FNWSmartDayHistogram;
    parent.setChild(child);
    parent.init();
    child->init();
    feedDays(parent);
    feedDays(*child);
    // Connected before the first step, so the count of 2 further on stands for one signal from
    // showFirstPeriod() and one from showPrevPeriod().
    QSignalSpy pages(&parent, qOverload<bool, bool>(&FNWHistogram::has_page));
    parent.showFirstPeriod();
    QCOMPARE(xInterval(parent), QwtInterval(0, 24));
    QCOMPARE(xInterval(*child), QwtInterval(0, 24));
    QCOMPARE(parent.title(), QStringLiteral("Mon 3 March"));
    parent.showPrevPeriod();
    // The child is not told to move; it follows the parent's step.
    QCOMPARE(xInterval(*child), QwtInterval(-24, 0));
    QCOMPARE(parent.title(), QStringLiteral("Sun 2 March"));
    QCOMPARE(pages.count(), 2);
    // On the middle one of three days there is a period on either side, so both flags are true.
    QCOMPARE(pages.last().at(0).toBool(), true);
    QCOMPARE(pages.last().at(1).toBool(), true);

    // The drag needs a canvas with its final size, so the window must be on screen first.
    QVERIFY(kessaShowExposed(&parent, QSize(493, 600)));
    QWidget *canvas = parent.plot()->canvas();
    const QPoint from(canvas->width() / 2, canvas->height() / 2);
    // Dragging to the left pulls newer hours into view, so the interval leaves -24 to 0 in the
    // direction of 0 to 24.
    KessaMouse::drag(canvas, from, from + QPoint(-100, 0), Qt::LeftButton, 5);
    const QwtInterval dragged = xInterval(parent);
    // The exact distance depends on the width of the canvas, so the check asks for a start
    // strictly between two days.
    QVERIFY2(dragged.minValue() > -24 && dragged.minValue() < 0, qPrintable(QString::number(dragged.minValue())));
    QCOMPARE(xInterval(*child), dragged);
    parent.showNextPeriod();
    // From a position between two days, the next period starts on a day border again and is not
    // simply 24 hours further.
    QCOMPARE(xInterval(parent), QwtInterval(0, 24));
    QCOMPARE(xInterval(*child), QwtInterval(0, 24));
    // The second flag tells whether a newer period exists, and the newest day has none.
    QCOMPARE(pages.last().at(1).toBool(), false);
}

void tst_FNWSmartHistograms::screenshot()
{
    const QString path = qEnvironmentVariable("FNW_HISTOGRAM_SCREENSHOT");
    if (path.isEmpty())
        QSKIP("set FNW_HISTOGRAM_SCREENSHOT to a file name to save a picture");
    FNWSmartDayHistogram parent;
    auto *child = new FNWSmartDayHistogram;
    parent.setChild(child);
    parent.init();
    child->init();
    feedDays(parent);
    feedDays(*child);
    // The samples reach 5.75, so limits of 0 to 6 keep the columns inside the plot.
    parent.setValueLimits(QwtInterval(0, 6));
    parent.showFirstPeriod();
    QVERIFY(kessaShowExposed(&parent, QSize(493, 600)));
    QVERIFY(parent.grab().save(path));
}

KESSA_TEST_MAIN(tst_FNWSmartHistograms)
#include "tst_fnwsmarthistograms.moc"
