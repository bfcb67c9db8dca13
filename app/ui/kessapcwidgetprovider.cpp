#include "kessapcwidgetprovider.h"

#include <QDialog>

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
    Q_UNUSED(parent)
    return nullptr;
}
