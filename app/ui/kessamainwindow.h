#ifndef KESSAMAINWINDOW_H
#define KESSAMAINWINDOW_H

#include "kessalocaleunits.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class KessaAllButInfoTabChangeActionController;
class KessaInfoFrame;
class KessaMainFrame;
class KessaPCActionProvider;
class KessaPCBoxSyncWidget;
class KessaPcPrinterDialog;
class KessaPCDataProvider;
class KessaPCWidgetProvider;
class KessaPlotTabChangeActionController;

namespace Ui {
class KessaMainWindow;
}

// The program's only top-level window: the data-set and plot-list docks, the tab
// frame, menus and toolbar, all made from the three providers it creates.
class KessaMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit KessaMainWindow(QWidget *parent = nullptr);
    ~KessaMainWindow() override;

    KessaPCDataProvider *dataProvider() const;
    KessaPCWidgetProvider *widgetProvider() const;
    KessaPCActionProvider *actionProvider() const;
    KessaMainFrame *mainFrame() const;

Q_SIGNALS:
    // Declared for a splash screen's progress; nothing reports progress yet.
    void loadingProgressChanged(int progress);
    void graphLineThicknessChanged(int thickness);

public Q_SLOTS:
    void openMeasurementsDataset(QList<QString> folders);
    void openMeasurementDataset(QString folder);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void importOVRFile();
    void createNewMeasurement();
    void addDataset(QString dir);
    void addFile(QString dirPath, QString dirName, QString file, bool exclusive);
    void validateSettings();
    void slotShowSettingsScreen();
    void systemChanged(KessaLocaleUnits::System system);
    void showAbout();

private:
    static int storedLineThickness();
    static void applyStoredUnitSystem();
    void createProviders(int lineThickness);
    void createDocks();
    void createMainFrame();
    void createPrinterDialog();
    void createSyncDialogs();
    void fillMenus();
    void fillFileMenu();
    void fillToolsMenu();
    void setUpCopiers();
    void createTabControllers();

    std::unique_ptr<Ui::KessaMainWindow> m_ui;
    std::unique_ptr<KessaPCActionProvider> m_actionProvider;
    std::unique_ptr<KessaPCDataProvider> m_dataProvider;
    std::unique_ptr<KessaPCWidgetProvider> m_widgetProvider;
    KessaMainFrame *m_mainFrame = nullptr;  // the central widget
    KessaInfoFrame *m_infoFrame = nullptr;  // a page of m_mainFrame
    // Hidden and without a parent window; keeps the report choices for the run.
    std::unique_ptr<KessaPcPrinterDialog> m_printerDialog;
    QAction *m_importAction = nullptr;      // child of the window
    std::unique_ptr<QAction> m_exitAction;
    std::unique_ptr<QAction> m_aboutAction;
    std::unique_ptr<KessaPlotTabChangeActionController> m_plotTabController;
    std::unique_ptr<KessaAllButInfoTabChangeActionController> m_allButInfoTabController;
};

#endif // KESSAMAINWINDOW_H
