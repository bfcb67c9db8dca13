/*
 * Lets the user choose imperial or metric units, with m_imperial as the choice between the stored
 * setting and the two radio buttons. loadSettings fills the flag from the setting and showSettings
 * copies it to the buttons, while a user's toggle changes the flag and emits needsSaving. Only
 * save writes it, then reads it back so that the page shows what was stored.
 */
#include "kessapcunitsettings.h"

#include "kessalocaleunits.h"
#include <kessapcsettingkeys.h>
#include "ui_kessapcunitsettings.h"

#include <QSettings>

KessaPCUnitSettings::KessaPCUnitSettings(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::KessaPCUnitSettings)
{
    m_ui->setupUi(this);
    // A save of the dialog reaches this page also when the user never opened it.
    loadSettings();
    showSettings();
    connect(m_ui->rdoEmperial, &QRadioButton::toggled, this, &KessaPCUnitSettings::onEmpericalToggled);
}

KessaPCUnitSettings::~KessaPCUnitSettings() = default;

void KessaPCUnitSettings::showEvent(QShowEvent *event)
{
    loadSettings();
    showSettings();
    QWidget::showEvent(event);
}

void KessaPCUnitSettings::onEmpericalToggled(bool toggled)
{
    if (toggled == m_imperial)
        return;
    m_imperial = toggled;
    Q_EMIT needsSaving();
}

void KessaPCUnitSettings::save()
{
    QSettings settings;
    const KessaLocaleUnits::System system = m_imperial ? KessaLocaleUnits::Imperial : KessaLocaleUnits::Metric;
    KessaLocaleUnits::instance()->setUnitSystem(system);
    settings.setValue(kDefaultUnitsKey, m_imperial ? kImperialValue : kMetricValue);
    settings.sync();
    loadSettings();
    showSettings();
}

void KessaPCUnitSettings::loadSettings()
{
    QSettings settings;
    settings.sync();
    // Any stored text other than kImperialValue counts as metric.
    m_imperial = settings.value(kDefaultUnitsKey).toString() == kImperialValue;
}

// The toggles this causes find the flag already equal and report nothing.
void KessaPCUnitSettings::showSettings()
{
    m_ui->rdoEmperial->setChecked(m_imperial);
    m_ui->rdoMetric->setChecked(!m_imperial);
}
