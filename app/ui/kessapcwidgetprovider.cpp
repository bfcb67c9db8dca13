#include "kessapcwidgetprovider.h"

#include "kessapcsettingsdialog.h"

KessaPCWidgetProvider::KessaPCWidgetProvider(KessaPCDataProvider *dataProvider,
                                             KessaPCActionProvider *actionProvider)
    : m_dataProvider(dataProvider)
    , m_actionProvider(actionProvider)
{
}

KessaPCWidgetProvider::KessaPCWidgetProvider() = default;

KessaPCWidgetProvider::~KessaPCWidgetProvider() = default;

QDialog *KessaPCWidgetProvider::createSettingsDialog(QWidget *parent)
{
    return new KessaPCSettings(parent);
}
