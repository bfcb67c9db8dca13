/*
 * Checks the page widget that shows one histogram per combination of energy and period, and the
 * button that holds a single histogram. Clicks and selectTab() both lead to an index in a stack of
 * 20 pages, and the tests follow that index, the checked tabs, the header title and the
 * sigBtnClicked signal. Most tests work on a new widget made by init() and find its children by
 * object name. The histograms placed on the pages come from one helper that feeds four weeks of
 * values, so the titles can be predicted from the timestamp.
 */
#include "fnwbutton.h"
#include "fnwenergytab.h"
#include "fnwhistogrambutton.h"
#include "fnwhistogramdata.h"
#include "fnwhistogramseries.h"
#include "fnwhistogramwidget.h"
#include "fnwtextlabel.h"
#include "fnwweekhistogram.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "exposedwidget.h"
#include "kessatest.h"

namespace {
// A week histogram fed with four weeks from a store, timestamp Monday 3 March.
FNWWeekHistogram *weekHistogram(const QDateTime &timestamp = QDateTime(QDate(2025, 3, 3), QTime()))
{
    auto *histogram = new FNWWeekHistogram;
    histogram->init();
    auto *series = new FNWHistogramSeries(QStringLiteral("verbruik"), QBrush(Qt::red), false);
    auto *data = new FNWHistogramData; // the series owns it
    data->setWindowSize(7);
    data->setNrWindows(4);
    QVector<double> values;
    // The values 1 to 7 repeat for four weeks. Week w is read from offset 7 * w, so w = 2 starts
    // at element 14.
    for (int k = 0; k < 28; ++k)
        values << (k % 7) + 1;
    for (unsigned w = 0; w < 4; ++w)
        data->setWindowValues(w, 0, 7, values.constData() + 7 * w, false);
    series->setData(data);
    histogram->addSeries(series);
    histogram->setScalePeriod(7);
    histogram->setScaleInterval(data->interval());
    // The timestamp belongs to x = 0, so the newest week, 0 to 7, starts on 3 March. QDateTime
    // turns the invalid QTime of the default argument into midnight.
    histogram->setDataChangedTimestamp(timestamp);
    return histogram;
}
} // namespace

class tst_FNWHistogramWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pageIndices_data();
    void pageIndices();
    void tabsSwitchPages();
    void hostSelectsAPage();
    void selectTabWithTwoPeriods();
    void pageWithoutHistogram();
    void showTabs();
    void titleFollowsTheShownHistogram();
    void histogramButton();
    void screenshot();

private:
    // These helpers depend on the widget's object names and on its child types; renaming a child
    // there means changing the lookups here.
    QStackedWidget *stack() const { return m_widget->findChild<QStackedWidget *>(); }
    QString titleText() const { return m_widget->findChild<FNWTextLabel *>("lblTitle")->text(); }
    FNWButton *periodButton(const char *name) const { return m_widget->findChild<FNWButton *>(name); }

    // Made in init() and deleted in cleanup() around each test and data row, so checked tabs and
    // pages do not carry over. Histograms placed on a page are its descendants and are deleted
    // with it.
    FNWHistogramWidget *m_widget = nullptr;
};

void tst_FNWHistogramWidget::initTestCase()
{
    // The spies hand the signal's enum argument back through a QVariant, which needs the type
    // known to the meta-object system.
    qRegisterMetaType<FNWHistogramWidget::ButtonType>();
    // The page reports every step on the kit's debug category; keep the log short.
    QLoggingCategory::setFilterRules(QStringLiteral("fenwa.touchkit.debug=false"));
    // The expected titles below hold English month names, so the locale is fixed for the whole
    // run.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
}

void tst_FNWHistogramWidget::init()
{
    m_widget = new FNWHistogramWidget;
}

void tst_FNWHistogramWidget::cleanup()
{
    delete m_widget;
    m_widget = nullptr;
}

void tst_FNWHistogramWidget::pageIndices_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("index");
    // The index is 4 times the energy's position plus the period's position, both counted from the
    // lowest bit of their group. Month (0x4) is 2 and gas (0x20) is 1, giving 1 * 4 + 2 = 6; year
    // solar gives 4 * 4 + 3 = 19, the last page.
    QTest::newRow("day electricity") << 0x1 << 0x10 << 0;
    QTest::newRow("month gas") << 0x4 << 0x20 << 6;
    QTest::newRow("week water") << 0x2 << 0x40 << 9;
    QTest::newRow("year solar") << 0x8 << 0x100 << 19;
    // Both arguments must hold one bit of their own group. 0x3 joins day and week, 0x30 joins
    // electricity and gas, and 0x10 is no period, so these rows expect -1.
    QTest::newRow("two periods") << 0x3 << 0x10 << -1;
    QTest::newRow("energy as period") << 0x10 << 0x10 << -1;
    QTest::newRow("two energies") << 0x1 << 0x30 << -1;
}

void tst_FNWHistogramWidget::pageIndices()
{
    QFETCH(int, period);
    QFETCH(int, energy);
    QFETCH(int, index);
    QCOMPARE(m_widget->getHistogramIndex(FNW::FNWTab(period), FNW::FNWTab(energy)), index);
}

void tst_FNWHistogramWidget::tabsSwitchPages()
{
    QCOMPARE(stack()->count(), 20);
    QCOMPARE(stack()->currentIndex(), 0);
    QSignalSpy clicked(m_widget, &FNWHistogramWidget::sigBtnClicked);
    m_widget->findChild<FNWEnergyTab *>("tabGas")->click();
    periodButton("btnMonth")->click();
    QCOMPARE(stack()->currentIndex(), 6);
    m_widget->findChild<FNWEnergyTab *>("tabWater")->click();
    // Changing the energy keeps the month: water is 2, so 2 * 4 + 2 = 10.
    QCOMPARE(stack()->currentIndex(), 10);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(0).at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::GasButton);
    QCOMPARE(clicked.at(1).at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::MonthButton);
    QCOMPARE(clicked.at(2).at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::WaterButton);
    QCOMPARE(m_widget->findChild<FNWEnergyIcon *>("energyIcon")->getEnergyType(), FNWEnergyIcon::Water);
}

void tst_FNWHistogramWidget::hostSelectsAPage()
{
    FNWWeekHistogram *histogram = weekHistogram();
    m_widget->setHistogram(FNW::WeekTab, FNW::GasTab, histogram);
    // Leaves the newest week on purpose, so that the interval check below proves that selectTab()
    // goes back to it.
    histogram->showPrevPeriod();
    QSignalSpy clicked(m_widget, &FNWHistogramWidget::sigBtnClicked);
    m_widget->selectTab(FNW::WeekTab, FNW::GasTab);
    QVERIFY(periodButton("btnWeek")->isChecked());
    QVERIFY(m_widget->findChild<FNWEnergyTab *>("tabGas")->isChecked());
    QCOMPARE(stack()->currentIndex(), 5);
    QCOMPARE(histogram->parentWidget(), stack()->widget(5));
    // The newest period, and its title in the header.
    QCOMPARE(histogram->plot()->axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 7));
    QCOMPARE(titleText(), QStringLiteral("weekoverzicht - 3 t/m 9 March"));
    // Although both the period and the energy change, the host's call gives one signal, and it
    // names the energy.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::GasButton);

    // The slot is called by its name. invokeMethod() returns false when no such slot exists, so a
    // renamed slot fails the test.
    QVERIFY(QMetaObject::invokeMethod(m_widget, "btnPrevPeriod_clicked"));
    QCOMPARE(clicked.last().at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::PrevPeriodButton);
    QCOMPARE(titleText(), QStringLiteral("weekoverzicht - 24 Feb t/m 2 March"));
    QVERIFY(QMetaObject::invokeMethod(m_widget, "btnNextPeriod_clicked"));
    QCOMPARE(clicked.last().at(0).value<FNWHistogramWidget::ButtonType>(), FNWHistogramWidget::NextPeriodButton);

    m_widget->findChild<FNWEnergyTab *>("tabWater")->click();
    // The week chosen by the host stays in force for a later click: 2 * 4 + 1 = 9.
    QCOMPARE(stack()->currentIndex(), 9);
}

void tst_FNWHistogramWidget::selectTabWithTwoPeriods()
{
    periodButton("btnWeek")->click();
    m_widget->findChild<FNWEnergyTab *>("tabGas")->click();
    QCOMPARE(stack()->currentIndex(), 5);
    // ignoreMessage() also fails the test when the message does not come. The debug category,
    // switched off in initTestCase(), is therefore on during this one call.
    QTest::ignoreMessage(QtDebugMsg, "ElectricityTab selected");
    QLoggingCategory::setFilterRules(QStringLiteral("fenwa.touchkit.debug=true"));
    m_widget->selectTab(FNW::FNWTab(0x3), FNW::ElectricityTab);
    QLoggingCategory::setFilterRules(QStringLiteral("fenwa.touchkit.debug=false"));
    // 0x3 does not name a single period, so the week stays checked. The energy does change, which
    // gives page 0 * 4 + 1 = 1.
    QVERIFY(periodButton("btnWeek")->isChecked());
    QCOMPARE(stack()->currentIndex(), 1);
}

void tst_FNWHistogramWidget::pageWithoutHistogram()
{
    // A page accepts a histogram of another period: this week histogram sits on the day page and
    // still supplies the title.
    m_widget->setHistogram(FNW::DayTab, FNW::GasTab, weekHistogram());
    m_widget->findChild<FNWEnergyTab *>("tabGas")->click();
    const QString title = titleText();
    QCOMPARE(title, QStringLiteral("weekoverzicht - 3 t/m 9 March"));
    // Year with gas is page 7, which has no histogram, so the header keeps the last title.
    periodButton("btnYear")->click();
    QCOMPARE(titleText(), title);
    QSignalSpy clicked(m_widget, &FNWHistogramWidget::sigBtnClicked);
    QVERIFY(QMetaObject::invokeMethod(m_widget, "btnPrevPeriod_clicked"));
    QVERIFY(QMetaObject::invokeMethod(m_widget, "btnNextPeriod_clicked"));
    // With no histogram on the page there is no period to move, and the two slots report nothing.
    QCOMPARE(clicked.count(), 0);
    // A negative index places nothing.
    FNWWeekHistogram stray;
    // 0x3 holds two periods, so the index is -1. The histogram lives on the stack and must not get
    // a parent that would delete it.
    m_widget->setHistogram(FNW::FNWTab(0x3), FNW::GasTab, &stray);
    QCOMPARE(stray.parentWidget(), nullptr);
}

void tst_FNWHistogramWidget::showTabs()
{
    // isVisible() is false for a child of a hidden window, so the widget must be shown before the
    // checks.
    m_widget->show();
    // One mask carries both groups: the period bits choose the buttons and the energy bits choose
    // the tabs.
    m_widget->showTabs(FNW::DayTab | FNW::WeekTab | FNW::ElectricityTab | FNW::SolarTab);
    QVERIFY(periodButton("btnDay")->isVisible());
    QVERIFY(periodButton("btnWeek")->isVisible());
    QVERIFY(!periodButton("btnMonth")->isVisible());
    QVERIFY(!periodButton("btnYear")->isVisible());
    QStringList shown;
    for (FNWEnergyTab *tab : m_widget->findChildren<FNWEnergyTab *>())
        if (tab->isVisible())
            shown << tab->objectName();
    QCOMPARE(shown, (QStringList{"tabElectricity", "tabSolar"}));
}

void tst_FNWHistogramWidget::titleFollowsTheShownHistogram()
{
    FNWWeekHistogram *shown = weekHistogram();
    // A date in June gives this histogram a title unlike that of the shown one, so a title taken
    // from the wrong page would be noticed.
    FNWWeekHistogram *hidden = weekHistogram(QDateTime(QDate(2025, 6, 2), QTime()));
    m_widget->setHistogram(FNW::DayTab, FNW::ElectricityTab, shown);
    m_widget->setHistogram(FNW::WeekTab, FNW::ElectricityTab, hidden);
    m_widget->selectTab(FNW::DayTab, FNW::ElectricityTab);
    const QString title = titleText();
    // A histogram on a page that is not current may move to another period without touching the
    // header.
    hidden->showPrevPeriod();
    QCOMPARE(titleText(), title);
    shown->showPrevPeriod();
    QCOMPARE(titleText(), QStringLiteral("weekoverzicht - 24 Feb t/m 2 March"));
}

void tst_FNWHistogramWidget::histogramButton()
{
    FNWHistogramButton button;
    QCOMPARE(button.size(), QSize(322, 175));
    button.setTitle(QStringLiteral("verbruik"));
    QCOMPARE(button.getTitle(), QStringLiteral("verbruik"));
    FNWWeekHistogram *histogram = weekHistogram();
    button.setHistogram(histogram);
    // The histogram becomes a child of the inner button, which then owns it. A click on that inner
    // button comes out as the outer clicked signal.
    QCOMPARE(histogram->parentWidget(), button.findChild<FNWButton *>("button"));
    QSignalSpy clicked(&button, &FNWHistogramButton::clicked);
    button.findChild<FNWButton *>("button")->click();
    QCOMPARE(clicked.count(), 1);
}

void tst_FNWHistogramWidget::screenshot()
{
    const QString path = qEnvironmentVariable("FNW_HISTOGRAM_SCREENSHOT");
    if (path.isEmpty())
        QSKIP("set FNW_HISTOGRAM_SCREENSHOT to a file name to save a picture");
    // Set before the histogram is made, so its texts are Dutch. cleanup() leaves the locale alone,
    // so the test puts it back itself.
    QLocale::setDefault(QLocale(QStringLiteral("nl_NL")));
    FNWWeekHistogram *histogram = weekHistogram();
    // The largest sample is 7, so these limits just hold the tallest column.
    histogram->setValueLimits(QwtInterval(0, 7));
    m_widget->setHistogram(FNW::WeekTab, FNW::ElectricityTab, histogram);
    m_widget->selectTab(FNW::WeekTab, FNW::ElectricityTab);
    QVERIFY(kessaShowExposed(m_widget, QSize(640, 480)));
    QVERIFY(m_widget->grab().save(path));
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
}

KESSA_TEST_MAIN(tst_FNWHistogramWidget)
#include "tst_fnwhistogramwidget.moc"
