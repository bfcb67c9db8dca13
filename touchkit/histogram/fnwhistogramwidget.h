#ifndef FNWHISTOGRAMWIDGET_H
#define FNWHISTOGRAMWIDGET_H

#include "fnwenergyicon.h"
#include "fnwtab.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <memory>

class FNWHistogram;
class QGridLayout;
class Ui_FNWHistogramWidget;

// Energy overview page: period tabs, one stacked page per period and energy type
// (page = period index + 4 x energy index) and the energy tab row.
class QD_FENWAWIDGETS_EXPORT FNWHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    enum ButtonType {
        PrevPeriodButton = 1,
        NextPeriodButton,
        DayButton,
        WeekButton,
        MonthButton,
        YearButton,
        ElectricityButton,
        GasButton,
        WaterButton,
        HeatingButton,
        SolarButton
    };
    Q_ENUM(ButtonType)

    explicit FNWHistogramWidget(QWidget *parent = nullptr);
    ~FNWHistogramWidget() override;

    void setHistogram(FNW::FNWTab period, FNW::FNWTab energy, FNWHistogram *histogram);
    void selectTab(FNW::FNWTab period, FNW::FNWTab energy);
    void showTabs(FNW::FNWTabs tabs);
    // -1 unless both are single tabs of their kind.
    int getHistogramIndex(FNW::FNWTab period, FNW::FNWTab energy);
    void pageChanged(FNWHistogram *histogram);

Q_SIGNALS:
    void sigBtnClicked(FNWHistogramWidget::ButtonType btn);

public Q_SLOTS:
    void setTitle(QString title);
    // Kept for connections; the page shows no page arrows.
    void has_page(bool prev_hasPage, bool next_hasPage);

private Q_SLOTS:
    void btnYear_clicked();
    void btnMonth_clicked();
    void btnWeek_clicked();
    void btnDay_clicked();
    void btnPrevPeriod_clicked();
    void btnNextPeriod_clicked();
    void btnEnergyTypeclicked(FNWEnergyIcon::Type type);
    void histogramChanged(FNWHistogram *hist);
    void pageChanged(int index);

private:
    void periodClicked(FNW::FNWTab period, ButtonType button);
    void showCurrentPage();
    FNWHistogram *currentHistogram() const;

    std::unique_ptr<Ui_FNWHistogramWidget> m_ui;
    FNW::FNWTab m_period = FNW::DayTab;
    FNW::FNWTab m_energy = FNW::ElectricityTab;
    QList<QGridLayout *> m_pageLayouts;
    QHash<int, FNWHistogram *> m_histograms;
};

#endif // FNWHISTOGRAMWIDGET_H
