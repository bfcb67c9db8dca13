/*
 * Shows one of 20 histogram pages, chosen by a period and an energy. Both are turned into a single
 * index that selects the stack page, its layout and its histogram alike. Clicks update the stored
 * period or energy and switch the page; the stack's currentChanged signal then leads to
 * pageChanged(), which moves the histogram to its first period and takes over its title. Pages
 * without a histogram stay empty.
 */
#include "fnwhistogramwidget.h"

#include "fnwhistogram.h"
#include "fnwstyle.h"
#include "fnwtouchkitlogging_p.h"
#include "ui_fnwhistogramwidget.h"

#include <QGridLayout>

namespace {
const int kPeriodCount = 4;
const int kEnergyCount = 5;

int periodIndex(FNW::FNWTab tab)
{
    switch (tab) {
    case FNW::DayTab: return 0;
    case FNW::WeekTab: return 1;
    case FNW::MonthTab: return 2;
    case FNW::YearTab: return 3;
    // Any tab that is not a period gives -1, which getHistogramIndex() passes on as no page.
    default: return -1;
    }
}

int energyIndex(FNW::FNWTab tab)
{
    switch (tab) {
    case FNW::ElectricityTab: return 0;
    case FNW::GasTab: return 1;
    case FNW::WaterTab: return 2;
    case FNW::HeatingTab: return 3;
    case FNW::SolarTab: return 4;
    default: return -1;
    }
}
} // namespace

FNWHistogramWidget::FNWHistogramWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWHistogramWidget)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Inactive, QPalette::ButtonText,
                 QBrush(FNWStyle().color(FNWStyle::White50)));
    setPalette(pal);
    m_ui->setupUi(this);
    m_ui->stackedWidget->setCurrentIndex(0);
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this,
            qOverload<int>(&FNWHistogramWidget::pageChanged));
    connect(m_ui->btnYear, &QAbstractButton::clicked, this, &FNWHistogramWidget::btnYear_clicked);
    connect(m_ui->btnMonth, &QAbstractButton::clicked, this, &FNWHistogramWidget::btnMonth_clicked);
    connect(m_ui->btnWeek, &QAbstractButton::clicked, this, &FNWHistogramWidget::btnWeek_clicked);
    connect(m_ui->btnDay, &QAbstractButton::clicked, this, &FNWHistogramWidget::btnDay_clicked);
    connect(m_ui->btnEnergyTab, &FNWEnergyTabWidget::btn_clicked, this,
            &FNWHistogramWidget::btnEnergyTypeclicked);
    // The loop index is later used for the stack page and for m_pageLayouts, so these pages must
    // be the first in the stack and keep their order.
    for (int i = 0; i < kPeriodCount * kEnergyCount; ++i) {
        auto *page = new QWidget;
        auto *layout = new QGridLayout(page);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        m_ui->stackedWidget->addWidget(page);
        m_pageLayouts.append(layout);
    }
}

FNWHistogramWidget::~FNWHistogramWidget() = default;

int FNWHistogramWidget::getHistogramIndex(FNW::FNWTab period, FNW::FNWTab energy)
{
    const int p = periodIndex(period);
    const int e = energyIndex(energy);
    // The period varies fastest: week (1) and water (2) give 1 + 4 * 2 = 9, and year with solar
    // gives the last index, 3 + 4 * 4 = 19.
    const int index = (p < 0 || e < 0) ? -1 : p + kPeriodCount * e;
    qCDebug(lcTouchKit) << "getHistogramIndex:" << "p:" << p << "e:" << e << "i:" << index;
    return index;
}

void FNWHistogramWidget::setHistogram(FNW::FNWTab period, FNW::FNWTab energy,
                                      FNWHistogram *histogram)
{
    const int index = getHistogramIndex(period, energy);
    qCDebug(lcTouchKit) << "setHistogram()" << index << histogram;
    // Returning here keeps a negative index away from at(), which requires a valid one.
    if (index < 0 || !histogram)
        return;
    m_histograms.insert(index, histogram);
    m_pageLayouts.at(index)->addWidget(histogram);
    connect(histogram, qOverload<FNWHistogram *>(&FNWHistogram::changed), this,
            &FNWHistogramWidget::histogramChanged);
    connect(histogram, qOverload<bool, bool>(&FNWHistogram::has_page), this,
            &FNWHistogramWidget::has_page);
}

void FNWHistogramWidget::selectTab(FNW::FNWTab period, FNW::FNWTab energy)
{
    if (periodIndex(period) >= 0)
        m_period = period;
    // setChecked() does not emit clicked, so choosing a tab from code does not run periodClicked()
    // or send its sigBtnClicked.
    switch (period) {
    case FNW::DayTab: m_ui->btnDay->setChecked(true); break;
    case FNW::WeekTab: m_ui->btnWeek->setChecked(true); break;
    case FNW::MonthTab: m_ui->btnMonth->setChecked(true); break;
    case FNW::YearTab: m_ui->btnYear->setChecked(true); break;
    default: break;
    }
    m_ui->btnEnergyTab->selectTab(energy);
    const int index = getHistogramIndex(period, energy);
    if (index < 0)
        return;
    m_ui->stackedWidget->setCurrentIndex(index);
    // The stack emits currentChanged only when the index really changes. The direct call moves to
    // the first period and refreshes the title even if the page was already showing.
    pageChanged(index);
}

void FNWHistogramWidget::showTabs(FNW::FNWTabs tabs)
{
    m_ui->btnDay->setVisible(tabs & FNW::DayTab);
    m_ui->btnWeek->setVisible(tabs & FNW::WeekTab);
    m_ui->btnMonth->setVisible(tabs & FNW::MonthTab);
    m_ui->btnYear->setVisible(tabs & FNW::YearTab);
    m_ui->btnEnergyTab->showTabs(tabs);
}

void FNWHistogramWidget::setTitle(QString title)
{
    m_ui->lblTitle->setText(title);
}

void FNWHistogramWidget::has_page(bool, bool)
{
}

// Refreshes the title only; unlike the overload taking an index, it leaves the visible period
// where it is.
void FNWHistogramWidget::pageChanged(FNWHistogram *histogram)
{
    if (histogram)
        setTitle(histogram->title());
}

void FNWHistogramWidget::periodClicked(FNW::FNWTab period, ButtonType button)
{
    m_period = period;
    // The page is switched before the signal goes out, so receivers already find the new page
    // showing.
    showCurrentPage();
    Q_EMIT sigBtnClicked(button);
}

void FNWHistogramWidget::btnYear_clicked()
{
    periodClicked(FNW::YearTab, YearButton);
}

void FNWHistogramWidget::btnMonth_clicked()
{
    periodClicked(FNW::MonthTab, MonthButton);
}

void FNWHistogramWidget::btnWeek_clicked()
{
    periodClicked(FNW::WeekTab, WeekButton);
}

void FNWHistogramWidget::btnDay_clicked()
{
    periodClicked(FNW::DayTab, DayButton);
}

FNWHistogram *FNWHistogramWidget::currentHistogram() const
{
    // Null when no histogram was set for the visible page, so callers have to check.
    return m_histograms.value(m_ui->stackedWidget->currentIndex(), nullptr);
}

void FNWHistogramWidget::btnPrevPeriod_clicked()
{
    FNWHistogram *h = currentHistogram();
    qCDebug(lcTouchKit) << "btnPrevPeriod_clicked()" << m_ui->stackedWidget->currentIndex() << h;
    // Without a histogram there is nothing to move, and no signal is sent either.
    if (!h)
        return;
    h->showPrevPeriod();
    Q_EMIT sigBtnClicked(PrevPeriodButton);
}

void FNWHistogramWidget::btnNextPeriod_clicked()
{
    FNWHistogram *h = currentHistogram();
    qCDebug(lcTouchKit) << "btnNextPeriod_clicked()" << m_ui->stackedWidget->currentIndex() << h;
    if (!h)
        return;
    h->showNextPeriod();
    Q_EMIT sigBtnClicked(NextPeriodButton);
}

void FNWHistogramWidget::btnEnergyTypeclicked(FNWEnergyIcon::Type type)
{
    static const FNW::FNWTab kTabs[] = {FNW::ElectricityTab, FNW::GasTab, FNW::WaterTab,
                                        FNW::HeatingTab, FNW::SolarTab};
    m_ui->energyIcon->setEnergyType(type);
    qCDebug(lcTouchKit) << "btnEnergyTypeclicked " << int(type);
    const int t = int(type);
    // The type serves as an index, so kTabs, energyIndex() and the button values counted from
    // ElectricityButton must share one order. Type 2 selects WaterTab and sends ElectricityButton
    // + 2. A type outside 0 to 4 changes the icon but keeps the current energy and sends nothing.
    if (t >= 0 && t < kEnergyCount) {
        m_energy = kTabs[t];
        Q_EMIT sigBtnClicked(ButtonType(ElectricityButton + t));
    }
    showCurrentPage();
}

void FNWHistogramWidget::showCurrentPage()
{
    const int index = getHistogramIndex(m_period, m_energy);
    // If the page is already showing, the stack emits nothing and the histogram keeps its current
    // period.
    if (index >= 0)
        m_ui->stackedWidget->setCurrentIndex(index);
}

void FNWHistogramWidget::histogramChanged(FNWHistogram *)
{
    // Uses the visible histogram rather than the one that changed, so a change on a hidden page
    // cannot replace the title.
    pageChanged(currentHistogram());
}

void FNWHistogramWidget::pageChanged(int index)
{
    FNWHistogram *h = m_histograms.value(index, nullptr);
    qCDebug(lcTouchKit) << "pageChanged()" << index << h;
    if (!h)
        return;
    // Move first and read the title afterwards, because a change of the bottom axis makes the
    // histogram update its title.
    h->showFirstPeriod();
    setTitle(h->title());
}
