/*
 * Shows production, consumption and grid power on a tile, with arrows for the production and grid
 * flows. Each setter stores its value and calls updateUI, which refreshes the labels and arrows
 * from the stored fields, so the setters may be called in any order. Grid power is not an input:
 * it is derived as consumption minus production, and only while the metering status is good. The
 * labels carry no sign, so the arrow direction alone tells drawing from feeding in.
 */
#include "fnwcurrentstatuswidget.h"

#include "fnwutils.h"
#include "ui_fnwcurrentstatuswidget.h"

namespace {

void runAt(FNWAnimatedArrows *arrows, int speed)
{
    arrows->setSpeed(FNWAnimatedArrows::Speed(speed));
    // Arrows that already run only get the new speed, and a stopped speed never starts them.
    if (speed != FNWAnimatedArrows::Stopped && !arrows->getRunning())
        arrows->start();
}

} // namespace

FNWCurrentStatusWidget::FNWCurrentStatusWidget(QWidget *parent)
    : FNWLabeledButton(parent)
    , m_ui(new Ui::FNWCurrentStatusWidget)
{
    m_ui->setupUi(this);
    m_ui->arrowsPV->setDirection(FNWAnimatedArrows::Right);
    m_ui->arrowsPV->setSize(FNWAnimatedArrows::Normal);
    m_ui->arrowsPowerGrid->setDirection(FNWAnimatedArrows::Left);
    m_ui->arrowsPowerGrid->setSize(FNWAnimatedArrows::Normal);
    // Taps go through to the tile's button.
    m_ui->widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateUI();
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
FNWCurrentStatusWidget::~FNWCurrentStatusWidget() = default;

void FNWCurrentStatusWidget::setProduction(double watt)
{
    m_production = watt;
    updateUI();
}

void FNWCurrentStatusWidget::setMaxProduction(double watt)
{
    m_maxProduction = watt;
    updateUI();
}

void FNWCurrentStatusWidget::setConsumption(double watt)
{
    m_consumption = watt;
    updateUI();
}

void FNWCurrentStatusWidget::setMeteringStatus(bool ok)
{
    m_meteringStatus = ok;
    updateUI();
}

void FNWCurrentStatusWidget::updateUI()
{
    if (m_meteringStatus) {
        m_netPower = m_consumption - m_production;
        m_ui->lblConsumption->setText(FNWUtils::wattToStringAutoScale(m_consumption));
        m_ui->lblPowerGrid->setText(FNWUtils::wattToStringAutoScale(m_netPower));
        // Power drawn from the grid flows toward the consumer.
        m_ui->arrowsPowerGrid->setDirection(m_netPower > 0 ? FNWAnimatedArrows::Left
                                                           : FNWAnimatedArrows::Right);
        // Consumption 500 and production 2000 give a net of -1500: arrows to the right, and a 300
        // % share of consumption, so fast.
        runAt(m_ui->arrowsPowerGrid, FNWUtils::calculateSpeed(m_consumption, m_netPower));
    } else {
        m_ui->lblConsumption->setText(QStringLiteral("?"));
        m_ui->lblPowerGrid->setText(QStringLiteral("?"));
        m_ui->arrowsPowerGrid->setSpeed(FNWAnimatedArrows::Stopped);
    }
    m_ui->lblProduction->setText(FNWUtils::wattToStringAutoScale(m_production));
    runAt(m_ui->arrowsPV, FNWUtils::calculateSpeed(m_maxProduction, m_production));
}
