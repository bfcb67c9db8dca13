/*
 * Joins the clicks of five tabs into one btn_clicked signal carrying the energy type. The
 * constructor connects the tabs and assigns their types, showTabs sets which are visible, and
 * selectTab selects one from code with the same signal as a click.
 */
#include "fnwenergytabwidget.h"

#include "fnwenergytab.h"
#include "fnwtouchkitlogging_p.h"
#include "ui_fnwenergytabwidget.h"

FNWEnergyTabWidget::FNWEnergyTabWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWEnergyTabWidget)
{
    m_ui->setupUi(this);
    const QList<FNWEnergyTab *> tabs = {m_ui->tabElectricity, m_ui->tabGas, m_ui->tabHeating,
                                        m_ui->tabWater, m_ui->tabSolar};
    for (FNWEnergyTab *tab : tabs)
        connect(tab, &FNWEnergyTab::clicked, this, &FNWEnergyTabWidget::btn_clicked);
    // Assigning the types after connecting is fine, since a tab reads its type only when clicked.
    m_ui->tabElectricity->setEnergyType(FNWEnergyIcon::Electricity);
    m_ui->tabGas->setEnergyType(FNWEnergyIcon::Gas);
    m_ui->tabHeating->setEnergyType(FNWEnergyIcon::Heating);
    m_ui->tabWater->setEnergyType(FNWEnergyIcon::Water);
    m_ui->tabSolar->setEnergyType(FNWEnergyIcon::SolarProduction);
}

FNWEnergyTabWidget::~FNWEnergyTabWidget() = default;

void FNWEnergyTabWidget::showTabs(FNW::FNWTabs tabs)
{
    // A tab whose flag is missing is hidden, so callers pass the full set each time.
    m_ui->tabElectricity->setVisible(tabs & FNW::ElectricityTab);
    m_ui->tabGas->setVisible(tabs & FNW::GasTab);
    m_ui->tabWater->setVisible(tabs & FNW::WaterTab);
    m_ui->tabHeating->setVisible(tabs & FNW::HeatingTab);
    m_ui->tabSolar->setVisible(tabs & FNW::SolarTab);
}

void FNWEnergyTabWidget::selectTab(FNW::FNWTab tab)
{
    FNWEnergyTab *selected = nullptr;
    switch (tab) {
    case FNW::ElectricityTab:
        qCDebug(lcTouchKit) << "ElectricityTab selected";
        selected = m_ui->tabElectricity;
        break;
    case FNW::GasTab:
        qCDebug(lcTouchKit) << "Gas Tab selected";
        selected = m_ui->tabGas;
        break;
    case FNW::WaterTab:
        selected = m_ui->tabWater;
        break;
    case FNW::HeatingTab:
        selected = m_ui->tabHeating;
        break;
    case FNW::SolarTab:
        selected = m_ui->tabSolar;
        break;
    // Any other value keeps the current selection and emits nothing; returning here also ensures
    // that selected is not null below.
    default:
        return;
    }
    selected->setChecked(true);
    // setChecked does not emit clicked, so the signal is sent by hand. It is sent even if the tab
    // was already selected.
    Q_EMIT btn_clicked(selected->getEnergyType());
}
