#include "fnwtotalstodaywidget.h"

#include "fnwbutton.h"
#include "fnwminidayhistogram.h"
#include "fnwpixmapcache.h"
#include "fnwstyle.h"
#include "fnwwidgetlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QFont cabin(int pointSize)
{
    QFont font(QStringLiteral("Cabin"));
    font.setPointSize(pointSize);
    return font;
}
} // namespace

class Ui_FNWTotalsTodayWidget
{
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    FNWWidgetLabel *lblTitle = nullptr;
    FNWButton *btnTop = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lblHistogramTop = nullptr;
    FNWEnergyIcon *iconHistogramTop = nullptr;
    QWidget *graphContainerConsumption = nullptr;
    FNWButton *btnBottom = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lblHistogramBottom = nullptr;
    FNWEnergyIcon *iconHistogramBottom = nullptr;
    QWidget *graphContainerProduction = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("FNWTotalsTodayWidget"));
        form->resize(152, 175);
        form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        verticalLayout_3 = new QVBoxLayout(form);
        verticalLayout_3->setSpacing(2);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        lblTitle = new FNWWidgetLabel(form);
        lblTitle->setObjectName(QStringLiteral("lblTitle"));
        lblTitle->setFont(cabin(12));
        lblTitle->setTitle(QStringLiteral("totaal vandaag"));
        verticalLayout_3->addWidget(lblTitle);
        btnTop = tileButton(form, "btnTop");
        verticalLayout_2 = buttonLayout(btnTop);
        horizontalLayout_3 = captionRow(btnTop, verticalLayout_2, "lblHistogramTop", "verbruik",
                                        "iconHistogramTop", lblHistogramTop, iconHistogramTop);
        graphContainerConsumption = graphContainer(btnTop, "graphContainerConsumption", 0);
        verticalLayout_2->addWidget(graphContainerConsumption);
        btnBottom = tileButton(form, "btnBottom");
        verticalLayout = buttonLayout(btnBottom);
        horizontalLayout = captionRow(btnBottom, verticalLayout, "lblHistogramBottom", "productie",
                                      "iconHistogramBottom", lblHistogramBottom, iconHistogramBottom);
        graphContainerProduction = graphContainer(btnBottom, "graphContainerProduction", 136);
        verticalLayout->addWidget(graphContainerProduction);
        form->setWindowTitle(QStringLiteral("Form"));
    }

private:
    FNWButton *tileButton(QWidget *form, const char *name)
    {
        auto *button = new FNWButton(form);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(152, 75);
        button->setMaximumSize(152, 75);
        QPixmap background;
        FNWPixmapCache::load(background, QStringLiteral(":/fnw/graphics/main/buttons/btn_rect_small.png"));
        button->setBackground(background);
        verticalLayout_3->addWidget(button);
        return button;
    }

    static QVBoxLayout *buttonLayout(FNWButton *button)
    {
        auto *layout = new QVBoxLayout(button);
        layout->setSpacing(0);
        layout->setContentsMargins(8, 4, 8, 4);
        return layout;
    }

    static QHBoxLayout *captionRow(QWidget *button, QVBoxLayout *layout, const char *labelName,
                                   const char *text, const char *iconName, QLabel *&label,
                                   FNWEnergyIcon *&icon)
    {
        auto *row = new QHBoxLayout();
        label = new QLabel(button);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setFont(cabin(11));
        label->setText(QString::fromLatin1(text));
        row->addWidget(label);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        icon = new FNWEnergyIcon(button);
        icon->setObjectName(QString::fromLatin1(iconName));
        icon->setUseBigIcon(false);
        icon->setEnergyType(FNWEnergyIcon::Electricity);
        row->addWidget(icon);
        layout->addLayout(row);
        return row;
    }

    static QWidget *graphContainer(QWidget *button, const char *name, int minimumWidth)
    {
        auto *container = new QWidget(button);
        container->setObjectName(QString::fromLatin1(name));
        container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        container->setMinimumSize(minimumWidth, 30);
        return container;
    }
};

FNWTotalsTodayWidget::FNWTotalsTodayWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_FNWTotalsTodayWidget)
{
    m_ui->setupUi(this);
    const FNWStyle style;
    for (QLabel *label : {m_ui->lblHistogramTop, m_ui->lblHistogramBottom}) {
        QPalette pal = label->palette();
        style.setButtonColor(pal, FNWStyle::White);
        label->setPalette(pal);
    }
    m_productionHistogram = new FNWMiniDayHistogram(this);
    m_consumptionHistogram = new FNWMiniDayHistogram(this);
    auto *consumption = new QVBoxLayout(m_ui->graphContainerConsumption);
    consumption->setContentsMargins(0, 0, 0, 0);
    consumption->addWidget(m_consumptionHistogram);
    auto *production = new QVBoxLayout(m_ui->graphContainerProduction);
    production->setContentsMargins(0, 0, 0, 0);
    production->addWidget(m_productionHistogram);
    m_consumptionHistogram->init();
    m_productionHistogram->init();
    connect(m_ui->btnTop, &QAbstractButton::clicked, this,
            &FNWTotalsTodayWidget::btn_top_histogram_clicked);
    connect(m_ui->btnBottom, &QAbstractButton::clicked, this,
            &FNWTotalsTodayWidget::btn_bottom_histogram_clicked);
}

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
