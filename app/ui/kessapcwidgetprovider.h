#ifndef KESSAPCWIDGETPROVIDER_H
#define KESSAPCWIDGETPROVIDER_H

#include <QObject>
#include <QPointer>

#include <list>

class QDialog;
class QWidget;
class KessaPCActionProvider;
class KessaPCDataProvider;
#include "kessapcplotstyler.h"
#include "kessapcpolarstyler.h"

class KessaPCLinearPlot;
class KessaPCPolarPlot;

// Builds the program's panels, views and dialogs and wires them to the data side.
class KessaPCWidgetProvider : public QObject
{
    Q_OBJECT

public:
    KessaPCWidgetProvider(KessaPCDataProvider *dataProvider, KessaPCActionProvider *actionProvider);
    ~KessaPCWidgetProvider() override;

    // A new settings dialog for the caller to run with exec(); null while the
    // program has none.
    virtual QDialog *createSettingsDialog(QWidget *parent);

    // New plots without parent, set up and following the line thickness; the
    // caller owns them. Their stylers live as long as the provider.
    KessaPCLinearPlot *createLinearPlot();
    KessaPCPolarPlot *createPolarPlot();
    // The plots of the Chart and Radial tabs.
    void setLinearPlot(KessaPCLinearPlot *plot);
    void setPolarPlot(KessaPCPolarPlot *plot);
    KessaPCLinearPlot *getLinearPlot() const;
    KessaPCPolarPlot *getPolarPlot() const;

    int getGraphLineThickness() const;

public slots:
    // Emits on every call, also when the value is unchanged.
    void setGraphLineThickness(int thickness);

signals:
    void graphLineThicknessChanged(int thickness);

protected:
    // For providers that build only some of the widgets, as tests do.
    KessaPCWidgetProvider();

private:
    KessaPCPlotStyler *createPlotStyler();
    KessaPCPolarStyler *createPolarStyler();

    KessaPCDataProvider *m_dataProvider = nullptr;
    KessaPCActionProvider *m_actionProvider = nullptr;
    QPointer<KessaPCLinearPlot> m_linearPlot;
    QPointer<KessaPCPolarPlot> m_polarPlot;
    int m_graphLineThickness = 1;
    // A list keeps every styler at its address while more are made; the final
    // holder shows they are never destroyed through a base.
    template<typename Styler>
    struct Held final
    {
        Styler styler;
    };
    std::list<Held<KessaPCPlotStyler>> m_plotStylers;
    std::list<Held<KessaPCPolarStyler>> m_polarStylers;
};

#endif // KESSAPCWIDGETPROVIDER_H
