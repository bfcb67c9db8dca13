#include "fnwenergytab.h"

#include "fnwpixmapcache.h"

#include <QGridLayout>

class Ui_FNWEnergyTab
{
public:
    QGridLayout *gridLayout = nullptr;
    FNWEnergyIcon *icon = nullptr;

    void setupUi(FNWButton *tab)
    {
        gridLayout = new QGridLayout(tab);
        icon = new FNWEnergyIcon(tab);
        icon->setUseBigIcon(true);
        gridLayout->addWidget(icon, 0, 0, 1, 1);
        tab->setWindowTitle(QStringLiteral("Form"));
    }
};

namespace {
QPixmap cached(const char *path)
{
    QPixmap pixmap;
    FNWPixmapCache::load(pixmap, QString::fromLatin1(path));
    return pixmap;
}
} // namespace

FNWEnergyTab::FNWEnergyTab(QWidget *parent)
    : FNWButton(parent)
    , m_ui(new Ui_FNWEnergyTab)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FNWEnergyTab"));
    setEnabled(true);
    resize(47, 40);
    setCheckable(false);
    setChecked(false);
    setBackground(cached(":/fnw/graphics/gwe/icons/gwe_btn_act.png"));
    setBackgroundOff(cached(":/fnw/graphics/gwe/icons/gwe_btn_ina.png"));
    m_ui->setupUi(this);
    connect(this, &QAbstractButton::clicked, this, &FNWEnergyTab::slot_btn_clicked);
}

FNWEnergyTab::~FNWEnergyTab() = default;

FNWEnergyIcon::Type FNWEnergyTab::getEnergyType() const
{
    return m_ui->icon->getEnergyType();
}

void FNWEnergyTab::setEnergyType(FNWEnergyIcon::Type type)
{
    m_ui->icon->setEnergyType(type);
}

void FNWEnergyTab::slot_btn_clicked()
{
    Q_EMIT clicked(m_ui->icon->getEnergyType());
}
