/*
 * Turns a plain button click into one that carries the energy type, which is kept only in the
 * icon.
 */
#include "fnwenergytab.h"

#include "ui_fnwenergytab.h"

FNWEnergyTab::FNWEnergyTab(QWidget *parent)
    : FNWButton(parent)
    , m_ui(new Ui_FNWEnergyTab)
{
    m_ui->setupUi(this);
    // The base class is named because this class's own clicked signal hides the inherited one.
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
