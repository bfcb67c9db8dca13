/*
 * Assembles a tile from a generated form and two small day histograms, one in each graph
 * container. The accessors pass straight through to the form's labels and icons, so those widgets
 * hold the only copy of each value. Clicks on the two buttons leave the tile as its own signals.
 */
#include "fnwtotalstodaywidget.h"

#include "fnwminidayhistogram.h"
#include "fnwstyle.h"
#include "ui_fnwtotalstodaywidget.h"

#include <QVBoxLayout>

FNWTotalsTodayWidget::FNWTotalsTodayWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWTotalsTodayWidget)
{
    // Creates the form's widgets, so it must come before any use of the m_ui members.
    m_ui->setupUi(this);
    const FNWStyle style;
    for (QLabel *label : {m_ui->lblHistogramTop, m_ui->lblHistogramBottom}) {
        QPalette pal = label->palette();
        style.setButtonColor(pal, FNWStyle::White);
        // The colour was changed in a copy of the palette, so it has to be set back on the label.
        label->setPalette(pal);
    }
    m_productionHistogram = new FNWMiniDayHistogram(this);
    m_consumptionHistogram = new FNWMiniDayHistogram(this);
    auto *consumption = new QVBoxLayout(m_ui->graphContainerConsumption);
    consumption->setContentsMargins(0, 0, 0, 0);
    // Adding the histogram to this layout makes the container its parent in place of the tile, and
    // the container then deletes it.
    consumption->addWidget(m_consumptionHistogram);
    auto *production = new QVBoxLayout(m_ui->graphContainerProduction);
    production->setContentsMargins(0, 0, 0, 0);
    production->addWidget(m_productionHistogram);
    m_consumptionHistogram->init();
    m_productionHistogram->init();
    // Connects signal to signal, so no slot is needed, and the button's checked argument is
    // dropped.
    connect(m_ui->btnTop, &QAbstractButton::clicked, this,
            &FNWTotalsTodayWidget::btn_top_histogram_clicked);
    connect(m_ui->btnBottom, &QAbstractButton::clicked, this,
            &FNWTotalsTodayWidget::btn_bottom_histogram_clicked);
}

// Defined here because deleting the form through std::unique_ptr needs its complete type, which
// the header only forward declares.
FNWTotalsTodayWidget::~FNWTotalsTodayWidget() = default;

QString FNWTotalsTodayWidget::getTitle() const { return m_ui->lblTitle->getTitle(); }
void FNWTotalsTodayWidget::setTitle(QString title) { m_ui->lblTitle->setTitle(title); }
QString FNWTotalsTodayWidget::getTopTitle() const { return m_ui->lblHistogramTop->text(); }
void FNWTotalsTodayWidget::setTopTitle(QString title) { m_ui->lblHistogramTop->setText(title); }
QString FNWTotalsTodayWidget::getBottomTitle() const { return m_ui->lblHistogramBottom->text(); }
void FNWTotalsTodayWidget::setBottomTitle(QString title) { m_ui->lblHistogramBottom->setText(title); }

FNWEnergyIcon::Type FNWTotalsTodayWidget::getTopEnergyType() const
{
    return m_ui->iconHistogramTop->getEnergyType();
}

void FNWTotalsTodayWidget::setTopEnergyType(FNWEnergyIcon::Type type)
{
    m_ui->iconHistogramTop->setEnergyType(type);
}

FNWEnergyIcon::Type FNWTotalsTodayWidget::getBottomEnergyType() const
{
    return m_ui->iconHistogramBottom->getEnergyType();
}

void FNWTotalsTodayWidget::setBottomEnergyType(FNWEnergyIcon::Type type)
{
    m_ui->iconHistogramBottom->setEnergyType(type);
}
