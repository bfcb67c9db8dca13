/*
 * Assembles the application window from its parts and connects their signals. The constructor's
 * steps build on one another: the stored unit system and line thickness come first, then the
 * providers, then the docks, main frame and dialogs, and last the menus, copiers and tab
 * controllers that need finished actions and tabs. Folders arrive from dialogs or through the open
 * slots and end in addDataset, which passes them on to the data set store. Closing the window
 * first settles the Info tab's typed text and then the unsaved changes.
 */
#include "kessamainwindow.h"
#include "ui_kessamainwindow.h"

#include "kessameasurementvaluesmodel.h"
#include "kessachartframe.h"
#include "kessainfoframe.h"
#include "kessamainframe.h"
#include "kessapolarplotframe.h"
#include "kessapcabout.h"
#include "kessapcdataprovider.h"
#include "kessapclinearplot.h"
#include "kessapcovrfileiconprovider.h"
#include "kessapcprinterdialog.h"
#include "kessapcpolarplot.h"
#include "kessapcvaluesview.h"
#include "kessapcwidgetprovider.h"

#include <kessaallbutinfotabchangeactioncontroller.h>
#include <kessadataset.h>
#include <kessadatasetadder.h>
#include <kessadatasetlist.h>
#include <kessadatasetstore.h>
#include <kessaimportovrfiledialog.h>
#include <kessameasurementadder.h>
#include <kessapcactionprovider.h>
#include <kessapcboxsyncwidget.h>
#include <kessapccreatenewmeasurementdialog.h>
#include <kessapccurrentviewcopier.h>
#include <kessapcmeasurement.h>
#include <kessapcplotmeasurementssummary.h>
#include <kessapcsettingkeys.h>
#include <kessaplotclipboardcopier.h>
#include <kessaplotmeasurement.h>
#include <kessaplotmeasurementlist.h>
#include <kessaplottabchangeactioncontroller.h>
#include <kessaselectedmeasurementsstore.h>
#include <kessatabchangeactioncontroller.h>

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {
// Counted from the window's polish event, so that the settings check runs after the window has had
// time to come up.
const int kValidateSettingsDelayMs = 500;
} // namespace

KessaMainWindow::KessaMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::KessaMainWindow>())
{
    m_ui->setupUi(this);
    // Set before the providers exist, so that what they build starts out in the stored system.
    applyStoredUnitSystem();
    createProviders(storedLineThickness());
    createDocks();
    createMainFrame();
    createPrinterDialog();
    createSyncDialogs();
    fillMenus();
    connect(m_actionProvider->getSettingsAction(), &QAction::triggered, this,
            &KessaMainWindow::slotShowSettingsScreen);
    // The toolbar, copiers and tab controllers follow the main frame and providers: they use the
    // tab widget and the actions made there.
    addToolBar(Qt::TopToolBarArea, m_widgetProvider->createToolBar());
    setUpCopiers();
    createTabControllers();
    // The stored system was set before this connection existed, so the call below brings the
    // menu's check mark in line once by hand.
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged, this, &KessaMainWindow::systemChanged);
    systemChanged(KessaLocaleUnits::instance()->unitSystem());
}

// The widgets go before the providers whose models and stylers they use.
KessaMainWindow::~KessaMainWindow()
{
    // The controllers hold the tab widget and actions, and the printer dialog holds both
    // providers, so these go while what they point to is still alive.
    m_allButInfoTabController.reset();
    m_plotTabController.reset();
    m_printerDialog.reset();
    // Direct children only: deeper widgets are deleted by their own parents, and listing them too
    // would delete them twice. This covers the docks and the main frame.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        delete child;
    // The reverse of createProviders: the widget provider was given the other two, and the data
    // provider was given the action provider.
    m_widgetProvider.reset();
    m_dataProvider.reset();
    m_actionProvider.reset();
}

void KessaMainWindow::applyStoredUnitSystem()
{
    KessaLocaleUnits::instance()->setUnitSystem(kessaStoredImperial() ? KessaLocaleUnits::Imperial
                                                                      : KessaLocaleUnits::Metric);
}

// Returns the thickness to use and brings the setting in line with it. If the setting holds the
// text "3.0" and the thickness read is 3, the texts differ and 3 is written; an equal text causes
// no write.
int KessaMainWindow::storedLineThickness()
{
    const int thickness = kessaStoredLineThickness();
    if (kessaReadSetting(kGraphLineThicknessKey).toString() != QString::number(thickness))
        kessaWriteSetting(kGraphLineThicknessKey, thickness);
    return thickness;
}

// A later change travels from the widget provider through the window's own
// graphLineThicknessChanged to the data provider. No signal is sent for the starting value, so it
// is set on both providers directly.
void KessaMainWindow::createProviders(int lineThickness)
{
    m_actionProvider = std::make_unique<KessaPCActionProvider>();
    m_dataProvider = std::make_unique<KessaPCDataProvider>(m_actionProvider.get());
    m_dataProvider->setGraphLineThickness(lineThickness);
    connect(this, &KessaMainWindow::graphLineThicknessChanged, m_dataProvider.get(),
            &KessaPCDataProvider::setGraphLineThickness);
    m_widgetProvider = std::make_unique<KessaPCWidgetProvider>(m_dataProvider.get(), m_actionProvider.get());
    m_widgetProvider->setGraphLineThickness(lineThickness);
    connect(m_widgetProvider.get(), &KessaPCWidgetProvider::graphLineThicknessChanged, this,
            &KessaMainWindow::graphLineThicknessChanged);
}

// Both panels land in the left dock area, the data set list first. The casts give the braced list
// one common element type, which the loop needs.
void KessaMainWindow::createDocks()
{
    for (QWidget *panel : {static_cast<QWidget *>(m_widgetProvider->createDatasetList()),
                           static_cast<QWidget *>(m_widgetProvider->createPlotMeasurementList())}) {
        auto *dock = new QDockWidget(this);
        // Movable alone leaves out closing and floating, so the user cannot lose a panel that no
        // menu here would bring back.
        dock->setFeatures(QDockWidget::DockWidgetMovable);
        dock->setWidget(panel);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
}

// In the order that puts the linear plot ahead of the polar plot among the
// plot list's listeners.
void KessaMainWindow::createMainFrame()
{
    KessaPCWidgetProvider &w = *m_widgetProvider;
    KessaMainFrame::Pages pages;
    // Kept besides being a page, because closeEvent asks this frame about typed text.
    m_infoFrame = w.createInfoFrame();
    pages.info = m_infoFrame;
    pages.values = w.createValuesView();
    // The table puts a refused entry back; the status bar says why.
    connect(m_dataProvider->getValuesModel(), &KessaMeasurementValuesModel::editRefused, this,
            [this](const QString &reason) { statusBar()->showMessage(reason); });
    // A re-read of an open folder names here the files it newly skipped: a box
    // for each notice of a folder being written to would pile up.
    connect(m_dataProvider->getDataSetStore(), &KessaDataSetStore::filesSkipped, this,
            [this](QSharedPointer<KessaDataSet> dataSet, const QHash<QString, KessaDataSet::Failure> &files) {
                statusBar()->showMessage(KessaDataSetAdder::skippedFilesLine(dataSet->getPath(), files));
            });
    // Said once, as it is plotted: its shape view stays empty rather than made up.
    connect(m_dataProvider->getSelectedMeasurementsStore(), &KessaSelectedMeasurementsStore::storeChangeAdded, this,
            [this](const QSharedPointer<KessaPlotMeasurement> &plotted) {
                const QSharedPointer<KessaPCMeasurement> m = plotted->getMeasurement();
                // Both conditions count: without shape samples there is no profile to miss, and
                // with a calibration that converts them the profile is shown.
                if (!m->getShapeData()->data.isEmpty() && !m->getSensorUtils()->convertsSamples())
                    statusBar()->showMessage(tr("The sensor calibration of %1 cannot convert its samples: its "
                                                "shape view shows no profile.")
                                                 .arg(m->fileName));
            });
    pages.vtir = w.createVtirView();
    KessaPCLinearPlot *linear = w.createLinearPlot();
    // The provider is told which plot is in use as soon as it is made, and the same goes for the
    // polar plot below.
    w.setLinearPlot(linear);
    pages.linearPlot = linear;
    pages.chartSummary = w.createPlotSummary();
    KessaPCPolarPlot *polar = w.createPolarPlot();
    w.setPolarPlot(polar);
    pages.polarPlot = polar;
    pages.radialSummary = w.createPlotSummary();
    // Made without a parent; setCentralWidget then gives the window ownership, and with it the
    // pages inside.
    m_mainFrame = new KessaMainFrame(pages, m_dataProvider->getVtirValuesModel());
    setCentralWidget(m_mainFrame);
}

// Needs the data and widget providers, and connects the print action straight to exec, so one
// dialog object serves every report.
void KessaMainWindow::createPrinterDialog()
{
    m_printerDialog = std::make_unique<KessaPcPrinterDialog>(m_dataProvider.get(), m_widgetProvider.get(),
                                                             m_dataProvider->getPlotListSelectionModel());
    connect(m_actionProvider->getPrintReportAction(), &QAction::triggered, m_printerDialog.get(),
            &KessaPcPrinterDialog::exec);
}

// The three dialogs differ in the number passed: 1 for download, 0 for upload and 2 for clean.
// They are children of the window and are reused at each trigger. Only the download dialog is
// connected to open folders afterwards.
void KessaMainWindow::createSyncDialogs()
{
    auto *download = new KessaPCBoxSyncWidget(this, 1);
    auto *upload = new KessaPCBoxSyncWidget(this, 0);
    auto *clean = new KessaPCBoxSyncWidget(this, 2);
    connect(m_actionProvider->getDownloadFromBoxAction(), &QAction::triggered, download, &QDialog::exec);
    connect(m_actionProvider->getUploadToBoxAction(), &QAction::triggered, upload, &QDialog::exec);
    connect(m_actionProvider->getCleanBoxAction(), &QAction::triggered, clean, &QDialog::exec);
    connect(download, &KessaPCBoxSyncWidget::openMeasurements, this, &KessaMainWindow::openMeasurementsDataset);
}

// The import, exit and about actions are made before the menus are filled, because fillFileMenu
// adds two of them and the help menu the third.
void KessaMainWindow::fillMenus()
{
    m_importAction = new QAction(tr("&Import OVR File..."), this);
    m_importAction->setStatusTip(tr("Import a measurment in the legacy OVR format"));
    connect(m_importAction, &QAction::triggered, this, &KessaMainWindow::importOVRFile);
    m_exitAction = std::make_unique<QAction>(tr("Exit"));
    connect(m_exitAction.get(), &QAction::triggered, this, &QWidget::close);
    m_aboutAction = std::make_unique<QAction>(tr("About Tovrin14"));
    connect(m_aboutAction.get(), &QAction::triggered, this, &KessaMainWindow::showAbout);

    fillFileMenu();
    const KessaPCActionProvider &a = *m_actionProvider;
    m_ui->menuBox->addActions({a.getDownloadFromBoxAction(), a.getUploadToBoxAction(), a.getCleanBoxAction()});
    fillToolsMenu();
    m_ui->menuHelp->addAction(m_aboutAction.get());
}

void KessaMainWindow::fillFileMenu()
{
    const KessaPCActionProvider &a = *m_actionProvider;
    QMenu *menu = m_ui->menuFile;
    menu->addAction(a.getCreateNewMeasurementAction());
    connect(a.getCreateNewMeasurementAction(), &QAction::triggered, this, &KessaMainWindow::createNewMeasurement);
    menu->addActions({a.getSaveAction(), a.getSaveAsAction(), m_importAction, a.getAddDatasetAction()});
    menu->addSeparator();
    menu->addAction(a.getPrintReportAction());
    menu->addSeparator();
    menu->addAction(m_exitAction.get());
}

// The two unit actions sit in a submenu of their own; systemChanged sets the check mark on the one
// in force.
void KessaMainWindow::fillToolsMenu()
{
    const KessaPCActionProvider &a = *m_actionProvider;
    QMenu *menu = m_ui->menuTools;
    menu->addActions({a.getPeakModeAction(), a.getShapeModeAction()});
    menu->addSeparator();
    QMenu *units = menu->addMenu(tr("Set Unit System"));
    units->addActions({a.getImperialAction(), a.getMetricAction()});
    menu->addActions({a.getSettingsAction(), a.getSetAxisAction(), a.getSetLineThicknessAction()});
}

// The two plot copiers get the whole chart and radial frames, so the summary below the plot
// belongs to the widget they are given. The current-view copier gets the tab widget and one copy
// action per tab kind; Info has none.
void KessaMainWindow::setUpCopiers()
{
    using Kind = KessaTabChangeActionController::TabKind;
    const KessaPCActionProvider &a = *m_actionProvider;
    m_dataProvider->getPlotCopier()->setWidget(m_mainFrame->getChartFrame());
    m_dataProvider->getRadialPlotCopier()->setWidget(m_mainFrame->getRadialFrame());
    KessaPCCurrentViewCopier *copier = m_dataProvider->getCurrentViewCopier();
    copier->setTabWidget(m_mainFrame->getTabWidget());
    copier->setCopyAction(Kind::Values, a.getCopyValuesAction());
    copier->setCopyAction(Kind::Vtir, a.getCopyVtirValuesAction());
    copier->setCopyAction(Kind::Chart, a.getCopyPlotAction());
    copier->setCopyAction(Kind::Radial, a.getCopyRadialPlotAction());
}

// Two groups of actions follow the tabs and the selected measurements: axis and line thickness in
// the first, copying and the peak and shape modes in the second.
void KessaMainWindow::createTabControllers()
{
    const KessaPCActionProvider &a = *m_actionProvider;
    QTabWidget *tabs = m_mainFrame->getTabWidget();
    KessaSelectedMeasurementsStore *store = m_dataProvider->getSelectedMeasurementsStore();
    m_plotTabController = std::make_unique<KessaPlotTabChangeActionController>(
        tabs, store, QList<QAction *>{a.getSetAxisAction(), a.getSetLineThicknessAction()});
    m_allButInfoTabController = std::make_unique<KessaAllButInfoTabChangeActionController>(
        tabs, store, QList<QAction *>{a.getCopyToClipboardAction(), a.getPeakModeAction(), a.getShapeModeAction()});
}

// The window keeps ownership of what these four return; the pointers end with it.
KessaPCDataProvider *KessaMainWindow::dataProvider() const { return m_dataProvider.get(); }
KessaPCWidgetProvider *KessaMainWindow::widgetProvider() const { return m_widgetProvider.get(); }
KessaPCActionProvider *KessaMainWindow::actionProvider() const { return m_actionProvider.get(); }
KessaMainFrame *KessaMainWindow::mainFrame() const { return m_mainFrame; }

// The style still polishes the window: the event goes on to QMainWindow.
bool KessaMainWindow::event(QEvent *event)
{
    // Qt sends this event when the widget is first prepared for showing, before it is visible.
    // With the window as context, the timer's call is dropped if the window is destroyed first.
    if (event->type() == QEvent::Polish)
        QTimer::singleShot(kValidateSettingsDelayMs, this, &KessaMainWindow::validateSettings);
    return QMainWindow::event(event);
}

// A failed save the user does not want to lose, or a cancel, keeps the window open.
// Text typed on the Info tab is asked about first: applied, it is a change to save.
void KessaMainWindow::closeEvent(QCloseEvent *event)
{
    // The order of the two calls matters: when the first returns false, the second is not made, so
    // no saving is started for a close already called off.
    if (m_infoFrame->settleTypedEdits() && m_dataProvider->saveChangesOnClose())
        event->accept();
    else
        event->ignore();
}

void KessaMainWindow::importOVRFile()
{
    // Declared before the dialog so that it outlives it: the dialog keeps just a pointer to the
    // provider.
    KessaPCOVRFileIconProvider iconProvider;
    QFileDialog dialog(parentWidget(), tr("Open OVR File"), QDir::currentPath(),
                       QStringLiteral("OVR7100 Files (*.ovr)"));
    // A custom icon provider has an effect in Qt's own file dialog, not in the platform's native
    // one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&iconProvider);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every chosen file gets an import dialog of its own. Cancelling one skips that file and goes
    // on with the next.
    for (const QString &file : dialog.selectedFiles()) {
        KessaImportOvrFileDialog import(file, m_widgetProvider.get(), this);
        import.setPlotList(m_dataProvider->getSelectedMeasurementsStore());
        // Files written during the import reach the store at once, even if the dialog is then
        // cancelled; opening the target folder waits for acceptance.
        connect(&import, &KessaImportOvrFileDialog::filesWritten, m_dataProvider->getDataSetStore(),
                &KessaDataSetStore::reloadFiles);
        if (import.exec() == QDialog::Accepted)
            addDataset(import.getImportLocation());
    }
}

// The dialog's signals are handled while exec runs, so addFile may open and plot the new
// measurement before the dialog has gone.
void KessaMainWindow::createNewMeasurement()
{
    std::unique_ptr<KessaPCCreateNewMeasurementDialog> dialog(m_widgetProvider->createNewMeasurementDialog());
    dialog->setPlotList(m_dataProvider->getSelectedMeasurementsStore());
    connect(dialog.get(), &KessaPCCreateNewMeasurementDialog::openNewMeasurement, this, &KessaMainWindow::addFile);
    connect(dialog.get(), &KessaPCCreateNewMeasurementDialog::filesWritten, m_dataProvider->getDataSetStore(),
            &KessaDataSetStore::reloadFiles);
    dialog->exec();
}

void KessaMainWindow::addDataset(QString dir)
{
    // The adder is needed just for this call and lives on the stack.
    KessaDataSetAdder adder(m_dataProvider->getDataSetStore(), dir, this);
    adder.doAddSilent();
}

// Opens the folder, finds the file's measurement in it and plots it. The lookup goes by folder
// path first and by data set name only when no open set matches that path.
void KessaMainWindow::addFile(QString dirPath, QString dirName, QString file, bool exclusive)
{
    addDataset(dirPath);
    // The folder may be open under another name, reached through a link.
    const QSharedPointer<KessaDataSet> dataSet = m_dataProvider->getDataSetStore()->findDataSetOfFolder(dirPath);
    const QSharedPointer<KessaPCMeasurement> measurement =
        dataSet ? dataSet->findMeasurement(file) : m_dataProvider->getDataSetStore()->findMeasurement(dirName, file);
    // Leaves before the plot list is touched: a file that is not found must not cost the user the
    // measurements already plotted.
    if (!measurement)
        return;
    if (exclusive)
        m_dataProvider->getSelectedMeasurementsStore()->clearAllMeasurements();
    m_dataProvider->getMeasurementAdder()->onActionAddMeasurement(measurement);
}

// An empty or vanished import folder becomes the documents default, stored even
// when that folder cannot be made.
void KessaMainWindow::validateSettings()
{
    // QDir takes an empty path as the working directory, which would pass the exists test, so an
    // empty setting is checked for separately.
    const QString importDir = kessaReadSetting(kImportDirKey).toString();
    if (!importDir.isEmpty() && QDir(importDir).exists())
        return;
    const QString fallback = kessaDefaultImportDir();
    if (!QDir(fallback).exists())
        QDir().mkpath(fallback);
    kessaWriteSetting(kImportDirKey, fallback);
}

void KessaMainWindow::slotShowSettingsScreen()
{
    // Made without a parent, so the unique_ptr is its one owner and deletes it when the slot
    // returns.
    std::unique_ptr<QDialog> dialog(m_widgetProvider->createSettingsDialog(nullptr));
    dialog->exec();
}

// Opens the folders one after another in the order given; an empty list does nothing.
void KessaMainWindow::openMeasurementsDataset(QList<QString> folders)
{
    for (const QString &folder : folders)
        addDataset(folder);
}

void KessaMainWindow::openMeasurementDataset(QString folder)
{
    addDataset(folder);
}

void KessaMainWindow::systemChanged(KessaLocaleUnits::System system)
{
    // Any value other than Imperial marks the metric action. setChecked emits toggled but not
    // triggered, so handlers of triggered do not run again.
    QAction *action = system == KessaLocaleUnits::Imperial ? m_actionProvider->getImperialAction()
                                                           : m_actionProvider->getMetricAction();
    action->setChecked(true);
}

void KessaMainWindow::showAbout()
{
    std::unique_ptr<KessaPCAbout> about(m_widgetProvider->createAboutDialog());
    about->exec();
}
