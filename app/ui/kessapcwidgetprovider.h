#ifndef KESSAPCWIDGETPROVIDER_H
#define KESSAPCWIDGETPROVIDER_H

#include <QObject>

class QDialog;
class QWidget;
class KessaPCActionProvider;
class KessaPCDataProvider;

// Builds the program's panels, views and dialogs and wires them to the data side.
class KessaPCWidgetProvider : public QObject
{
    Q_OBJECT

public:
    KessaPCWidgetProvider(KessaPCDataProvider *dataProvider, KessaPCActionProvider *actionProvider);
    ~KessaPCWidgetProvider() override;

    // A new settings dialog for the caller to run with exec() and delete.
    virtual QDialog *createSettingsDialog(QWidget *parent);

protected:
    // For providers that build only some of the widgets, as tests do.
    KessaPCWidgetProvider();

private:
    KessaPCDataProvider *m_dataProvider = nullptr;
    KessaPCActionProvider *m_actionProvider = nullptr;
};

#endif // KESSAPCWIDGETPROVIDER_H
