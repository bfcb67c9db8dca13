#ifndef KESSAPCWIDGETPROVIDER_H
#define KESSAPCWIDGETPROVIDER_H

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QDialog;
class QToolBar;
class QWidget;
class KessaDatasetList;
class KessaInfoFrame;
class KessaMeasurementWriterFactory;
class KessaPCAbout;
class KessaPCCreateNewMeasurementDialog;
class KessaPCPlotMeasurementsSummary;
class KessaPlotMeasurementList;
class KessaPCAlarmWidget;
class KessaPCLineThicknessDialog;
class KessaPCValuesView;
class KessaPCActionProvider;
class KessaPCDataProvider;
class KessaPCLinearPlot;
class KessaPCPlotStyler;
class KessaPCPolarPlot;
class KessaPCPolarStyler;

// Builds the program's panels, views and dialogs and wires them to the data side.
class KessaPCWidgetProvider : public QObject
{
    Q_OBJECT

public:
    KessaPCWidgetProvider(KessaPCDataProvider *dataProvider, KessaPCActionProvider *actionProvider);
    ~KessaPCWidgetProvider() override;

    int getGraphLineThickness() const;
    KessaPCAlarmWidget *getAlarmWidget() const;

    // A new settings dialog for the caller to run with exec() and delete.
    virtual QDialog *createSettingsDialog(QWidget *parent);

    // Each create operation makes a new parentless widget for the caller to place
    // or delete.
    KessaPCCreateNewMeasurementDialog *createNewMeasurementDialog();
    KessaDatasetList *createDatasetList();
    KessaInfoFrame *createInfoFrame();
    KessaPCAbout *createAboutDialog();
    KessaPlotMeasurementList *createPlotMeasurementList();
    KessaPCPlotMeasurementsSummary *createPlotSummary();
    KessaPCValuesView *createValuesView();
    KessaPCValuesView *createVtirView();
    QToolBar *createToolBar();

    // The caller owns the styler and keeps it alive as long as its plot.
    KessaPCPlotStyler *createPlotStyler() const;
    KessaPCPolarStyler *createPolarStyler() const;
    // A parentless plot following the plot list and the line thickness; its
    // styler goes with it.
    KessaPCLinearPlot *createLinearPlot();
    KessaPCPolarPlot *createPolarPlot();

    // The plots of the Chart and Radial tabs.
    void setLinearPlot(KessaPCLinearPlot *plot);
    void setPolarPlot(KessaPCPolarPlot *plot);
    KessaPCLinearPlot *getLinearPlot() const;
    KessaPCPolarPlot *getPolarPlot() const;

Q_SIGNALS:
    void graphLineThicknessChanged(int thickness);

public Q_SLOTS:
    void setGraphLineThickness(int thickness);

protected:
    // For providers that build only some of the widgets, as tests do.
    KessaPCWidgetProvider();

private:
    void createAlarmWidget();
    void createLineThicknessDialog();
    template<typename Plot>
    void connectToPlotList(Plot *plot);
    KessaMeasurementWriterFactory *newWriterFactory();

    KessaPCDataProvider *m_dataProvider = nullptr;
    KessaPCActionProvider *m_actionProvider = nullptr;
    QPointer<KessaPCLinearPlot> m_linearPlot;  // owned by the Chart tab
    QPointer<KessaPCPolarPlot> m_polarPlot;    // owned by the Radial tab
    int m_graphLineThickness = 1;
    std::unique_ptr<KessaPCAlarmWidget> m_alarmWidget;
    std::unique_ptr<KessaPCLineThicknessDialog> m_lineThicknessDialog;
    // Kept for the widgets that write with them, which may live until the end.
    std::vector<std::unique_ptr<KessaMeasurementWriterFactory>> m_writerFactories;
};

#endif // KESSAPCWIDGETPROVIDER_H
