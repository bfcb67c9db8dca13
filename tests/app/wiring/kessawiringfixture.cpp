/*
 * Builds the stores, models, controllers, plots and copiers of the application around one tab
 * widget and joins them by signals, so that tests can drive the real wiring. Measurements enter
 * and leave through plotStore, whose added and removed signals feed the models, the colours and
 * the plots; data sets go through dataSetStore to the tree model. The provider's actions start the
 * commands, which work on the tree's selection or the plot list's. Directly connected slots run in
 * the order of their connection, so the sequence of the wiring steps is part of the behaviour.
 */
#include "kessawiringfixture.h"

#include <QAction>
#include <QVBoxLayout>

#include "kessadataset.h"
#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"

using Store = KessaSelectedMeasurementsStore;
using TabKind = KessaTabChangeActionController::TabKind;

// The steps of the body also depend on each other's objects. wireFanOut() makes the distributor
// that buildDataControllers() gives a receiver, and wireDataSets() makes the mode switcher that
// wireSwitchers() connects. Moving a step ahead of the one that fills its pointer would hand a
// null object to connect() or dereference it.
KessaWiringFixture::KessaWiringFixture(const QString &importDir)
    : dataSetAdder(&dataSetStore, importDir, nullptr)
    , treeSelection(new KessaMachineTreeSelectionModel(&treeModel))
    , plotSelection(&plotModel)
    , alarmModel(&plotSelection, nullptr)
    , linearPlot(new KessaPCLinearPlot(&linearStyler, nullptr))
    , polarPlot(new KessaPCPolarPlot(&polarStyler, nullptr))
{
    buildTabFrame();
    wireFanOut();
    wireDataSets();
    wirePlotListModel();
    wireListeners();
    wireSwitchers();
    buildDataControllers();
    wirePlots();
    wireCommands();
    wireCopiers();
    buildTabControllers();
}

KessaWiringFixture::~KessaWiringFixture() = default;

// Looks the page up by the object name set in buildTabFrame(), through the whole tree of children,
// because the tab widget keeps its pages in an inner stack. An unknown name gives null.
QWidget *KessaWiringFixture::page(const QString &name) const
{
    return tabFrame.findChild<QWidget *>(name);
}

// The name must be one of those in buildTabFrame(), such as "chart".
void KessaWiringFixture::showPage(const QString &name)
{
    tabFrame.setCurrentWidget(page(name));
}

// The caller owns the list, but it works on the fixture's tree model, selection and actions, so it
// should be destroyed before the fixture.
std::unique_ptr<KessaDatasetList> KessaWiringFixture::makeDatasetList()
{
    const KessaPCActionProvider &a = actions;
    auto list = std::make_unique<KessaDatasetList>(&treeModel, a.getAddDatasetAction(), a.getRemoveDatasetAction(),
                                                   a.getPlotMeasurementAction(), a.getRemoveMeasurementAction(),
                                                   a.getDeleteMeasurementFileAction());
    // Replaces the view's own selection model with the shared one. Without this, choosing a row in
    // the list would not reach the measurement adder and the controllers, which were built on
    // treeSelection.
    list->setSelectionModel(treeSelection);
    return list;
}

void KessaWiringFixture::buildTabFrame()
{
    linearPlot->init();
    polarPlot->init();
    // Only the last two pages hold a plot. The others stay empty widgets, enough for switching
    // tabs.
    const QList<QPair<const char *, QWidget *>> pages{
        {"info", nullptr}, {"values", nullptr}, {"vtir", nullptr}, {"chart", linearPlot}, {"radial", polarPlot}};
    for (const auto &page : pages) {
        auto *widget = new QWidget;
        widget->setObjectName(QLatin1String(page.first));
        // The layout makes the plot a child of the page, and addTab() puts the page under
        // tabFrame. The plots therefore die with tabFrame, and linearPlot and polarPlot are plain
        // pointers to them.
        if (page.second)
            (new QVBoxLayout(widget))->addWidget(page.second);
        tabFrame.addTab(widget, QLatin1String(page.first));
    }
}

// First listener of the store, so a measurement's changes reach the save
// controller before anybody else hears of the measurement.
void KessaWiringFixture::wireFanOut()
{
    fanOut.reset(new KessaMeasurementChangedSignalDistributor);
    QObject::connect(&plotStore, &Store::storeChangeAdded, fanOut.get(),
                     &KessaMeasurementChangedSignalDistributor::onMeasurementAdded);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, fanOut.get(),
                     &KessaMeasurementChangedSignalDistributor::onMeasurementRemoved);
}

// Joins the data set store with the plot store in both directions and lets the tree model follow
// the data sets. It also creates the mode switcher and the measurement adder.
void KessaWiringFixture::wireDataSets()
{
    using DataSets = KessaDataSetStore;
    // A measurement deleted from the data sets must leave the plot store too.
    QObject::connect(&dataSetStore, &DataSets::sigMeasurementDeleted, &plotStore, &Store::removeMeasurement);
    // The data set store gets a question to ask instead of a pointer to the plot store. The lambda
    // holds this, so the fixture must stay at its address.
    dataSetStore.setUnsavedChanges(
        [this](const QSharedPointer<KessaPCMeasurement> &m) { return plotStore.hasUnsavedChanges(m); });
    // Connected by signature text, which is checked at run time only: after a change of the signal
    // or the slot this still compiles, and connect() merely warns and fails.
    QObject::connect(&plotStore, SIGNAL(storeChangeRemoved(QSharedPointer<KessaPlotMeasurement>)), &dataSetAdder,
                     SLOT(storeChangeRemoved(QSharedPointer<KessaPlotMeasurement>)));
    QObject::connect(&dataSetStore, &DataSets::storeChangedAdded, &treeModel, &KessaMachineTreeModel::addDataSet);
    QObject::connect(&dataSetStore, &DataSets::storeChangedRemoved, &treeModel,
                     &KessaMachineTreeModel::removeDataSet);
    // storeChanged has two overloads. The one without an argument refreshes the whole tree, the
    // one with a data set updates just that one.
    QObject::connect(&dataSetStore, QOverload<>::of(&DataSets::storeChanged), &treeModel,
                     &KessaMachineTreeModel::refresh);
    QObject::connect(&dataSetStore, QOverload<QSharedPointer<KessaDataSet>>::of(&DataSets::storeChanged),
                     &treeModel, &KessaMachineTreeModel::updateDataSet);
    // A data set removed in the tree leaves the store only if the plot store agrees to release its
    // measurements. When releaseMeasurements() returns false, the store keeps the data set.
    QObject::connect(&treeModel, &KessaMachineTreeModel::sigDataSetRemoved, &dataSetStore,
                     [this](QSharedPointer<KessaDataSet> dataSet) {
                         if (plotStore.releaseMeasurements(dataSet->getMeasurements()))
                             dataSetStore.removeDataSet(dataSet);
                     });
    // Created here and not in wireSwitchers(), because the measurement adder takes it as an
    // argument.
    modeSwitcher.reset(new KessaMeasurementPlotModeSwitcher(&plotStore, nullptr));
    measurementAdder.reset(new KessaMeasurementAdder(&plotStore, treeSelection, modeSwitcher.get()));
    // Connected after the tree model's slot for the same signal, so the tree has handled the
    // removal when the adder hears of it.
    QObject::connect(&dataSetStore, &DataSets::storeChangedRemoved, measurementAdder.get(),
                     &KessaMeasurementAdder::onActionRemoveDataset);
    QObject::connect(&dataSetStore, &DataSets::sigMeasurementReplaced, measurementAdder.get(),
                     &KessaMeasurementAdder::onMeasurementReplaced);
    QObject::connect(actions.getAddDatasetAction(), &QAction::triggered, &dataSetAdder, &KessaDataSetAdder::doAdd);
    using Adder = KessaMeasurementAdder;
    QObject::connect(actions.getPlotMeasurementAction(), &QAction::triggered, measurementAdder.get(),
                     &Adder::onActionAddSelection);
    QObject::connect(actions.getRemoveMeasurementAction(), &QAction::triggered, measurementAdder.get(),
                     &Adder::onActionRemoveSelection);
    QObject::connect(actions.getDeleteMeasurementFileAction(), &QAction::triggered, measurementAdder.get(),
                     &Adder::onActionDeleteFileSelection);
}

// The plot list follows the store, and a removal that begins in the list travels back to the
// store.
void KessaWiringFixture::wirePlotListModel()
{
    using Model = KessaSelectedMeasurementsModel;
    using Visible = KessaSelectedMeasurementsModelVisibility;
    QObject::connect(&plotStore, &Store::storeChangeAdded, &plotModel, &Visible::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, &plotModel, &Visible::removeMeasurement);
    // The way back: other listeners learn of a removal made in the list only through the store.
    QObject::connect(&plotModel, &Model::sigMeasurementRemoved, &plotStore, &Store::removePlotMeasurement);
    // The peak action's visibility and check mark are also set by the mode switcher, see
    // wireSwitchers(). Whichever signal comes last decides.
    QObject::connect(&plotModel, &Model::sigLastRemoved, actions.getPeakModeAction(), &QAction::setVisible);
    QObject::connect(&plotModel, &Model::sigSwitchToPeak, actions.getPeakModeAction(), &QAction::setChecked);
    selectionForcer.reset(new KessaPCSelectionForcer(&plotSelection));
}

// After the models and before the plots: a measurement has its colour by the
// time a plot makes its curves.
void KessaWiringFixture::wireListeners()
{
    QObject::connect(&plotStore, &Store::storeChangeAdded, &valuesModel,
                     &KessaMeasurementValuesModel::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, &valuesModel,
                     &KessaMeasurementValuesModel::removeMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeAdded, &vtirModel,
                     &KessaMeasurementVtirValuesModel::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, &vtirModel,
                     &KessaMeasurementVtirValuesModel::removeMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeAdded, &alarmModel, &KessaPCAlarmModel::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, &alarmModel, &KessaPCAlarmModel::removeMeasurement);
    // Last of the listeners here, yet still ahead of wirePlots(). Of the slots connected in this
    // fixture, an added measurement reaches the distributor, the plot list, the values, VTIR and
    // alarm models, the colours, then the linear and the polar plot.
    colorDistributor.reset(new KessaPCColorDistributor);
    QObject::connect(&plotStore, &Store::storeChangeAdded, colorDistributor.get(),
                     &KessaPCColorDistributor::onMeasurementAdded);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, colorDistributor.get(),
                     &KessaPCColorDistributor::onMeasurementRemoved);
    highlighter.reset(new KessaMeasurementHighlighter(&plotSelection));
}

// The mode actions and the switcher are joined both ways: a triggered action asks for a mode, and
// the switcher reports the mode back to the check marks. The unit actions get no such answer here.
void KessaWiringFixture::wireSwitchers()
{
    unitSwitcher.reset(new KessaMeasurementUnitSwitcher(&plotStore, nullptr));
    using Modes = KessaMeasurementPlotModeSwitcher;
    QAction *peak = actions.getPeakModeAction();
    QAction *shape = actions.getShapeModeAction();
    QObject::connect(peak, &QAction::triggered, modeSwitcher.get(), &Modes::switchToPeakMode);
    QObject::connect(shape, &QAction::triggered, modeSwitcher.get(), &Modes::switchToShapeMode);
    // This does not loop: setChecked() emits toggled but not triggered, and the switcher listens
    // to triggered. The check mark also follows when the mode is changed by something other than
    // the action.
    QObject::connect(modeSwitcher.get(), &Modes::switchedToPeakMode, peak, &QAction::setChecked);
    QObject::connect(modeSwitcher.get(), &Modes::switchedToShapeMode, shape, &QAction::setChecked);
    // Despite the signal's name, the action is shown or hidden and not enabled or disabled.
    QObject::connect(modeSwitcher.get(), &Modes::enablePeakMode, peak, &QAction::setVisible);
    QObject::connect(actions.getImperialAction(), &QAction::triggered, unitSwitcher.get(),
                     &KessaMeasurementUnitSwitcher::switchToImperial);
    QObject::connect(actions.getMetricAction(), &QAction::triggered, unitSwitcher.get(),
                     &KessaMeasurementUnitSwitcher::switchToMetric);
}

// Ties groups of actions to what they depend on: the tree's selection, the plot list's selection
// or the content of the plot store. An action that moves to another group changes the condition it
// follows.
void KessaWiringFixture::buildDataControllers()
{
    const KessaPCActionProvider &a = actions;
    datasetRemoveController.reset(new KessaDatasetRemoveActionController(treeSelection, a.getRemoveDatasetAction()));
    measurementAddController.reset(new KessaMeasurementAddActionController(
        treeSelection, {a.getPlotMeasurementAction(), a.getDeleteMeasurementFileAction()}));
    // Save is left out of this list, since it has a controller of its own below. Save As and Save
    // Copy go by the selection.
    plotListSelectionController.reset(new KessaSelectionActionController(
        &plotSelection,
        {a.getRemoveMeasurementAction(), a.getRotateClockwiseAction(), a.getRotateCounterClockwiseAction(),
         a.getResetRotationAction(), a.getFlipDataAction(), a.getSaveAsAction(), a.getSaveCopyAction()},
        KessaSelectionActionController::EveryRow));
    // These commands concern the plotted measurements as a whole, so this controller gets the
    // store and no selection.
    measurementsAddedController.reset(new KessaMeasuremensAddedActionController(
        &plotStore,
        {a.getAlignHighestAction(), a.getAlignLowestAction(), a.getCopyToClipboardAction(),
         a.getPrintReportAction()}));
    isDirtyController.reset(new KessaMeasurementIsDirtyActionController(&plotSelection, a.getSaveAction()));
    hasAlarmsController.reset(new KessaMeasurementHasAlarmsActionController(&plotSelection, a.getShowAlarmsAction()));
    // The leading 1 is what Qt's SLOT() macro puts before a signature, so the text must keep it
    // and must match the slot's name exactly. The line needs both the distributor from
    // wireFanOut() and the controller created just above.
    fanOut->addReceiver(isDirtyController.get(), QStringLiteral("1forcedUpdate()"));
}

// After the data controllers and before the tab controllers.
void KessaWiringFixture::wirePlots()
{
    // Removals keep the same order as additions: the colour distributor hears of them before the
    // plots do.
    QObject::connect(&plotStore, &Store::storeChangeAdded, linearPlot, &KessaPCLinearPlot::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, linearPlot, &KessaPCLinearPlot::removeMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeAdded, polarPlot, &KessaPCPolarPlot::addMeasurement);
    QObject::connect(&plotStore, &Store::storeChangeRemoved, polarPlot, &KessaPCPolarPlot::removeMeasurement);
}

// Gives each view its own copier and its own copy action. Which of them the general copy command
// uses is settled in buildTabControllers(). The plots must exist by now, as their copiers take the
// pointers.
void KessaWiringFixture::wireCopiers()
{
    const KessaPCActionProvider &a = actions;
    valuesCopier.reset(new KessaValuesClipboardCopier(&valuesModel, nullptr));
    vtirCopier.reset(new KessaValuesClipboardCopier(&vtirModel, nullptr));
    alarmCopier.reset(new KessaValuesClipboardCopier(&alarmModel, nullptr));
    linearPlotCopier.reset(new KessaPlotClipboardCopier(linearPlot));
    polarPlotCopier.reset(new KessaPlotClipboardCopier(polarPlot));
    using Values = KessaValuesClipboardCopier;
    QObject::connect(a.getCopyValuesAction(), &QAction::triggered, valuesCopier.get(), &Values::trigger);
    QObject::connect(a.getCopyVtirValuesAction(), &QAction::triggered, vtirCopier.get(), &Values::trigger);
    QObject::connect(a.getCopyPlotAction(), &QAction::triggered, linearPlotCopier.get(),
                     &KessaPlotClipboardCopier::trigger);
    QObject::connect(a.getCopyRadialPlotAction(), &QAction::triggered, polarPlotCopier.get(),
                     &KessaPlotClipboardCopier::trigger);
}

// Connects the commands that change, save or remove measurements and data sets. The rotator and
// the saver get both the plot store and the plot list's selection.
void KessaWiringFixture::wireCommands()
{
    const KessaPCActionProvider &a = actions;
    rotator.reset(new KessaMeasurementRotator(&plotStore, &plotSelection));
    KessaMeasurementRotator *r = rotator.get();
    using R = KessaMeasurementRotator;
    QObject::connect(a.getRotateClockwiseAction(), &QAction::triggered, r, &R::rotateClockWise);
    QObject::connect(a.getRotateCounterClockwiseAction(), &QAction::triggered, r, &R::rotateCounterClockWise);
    QObject::connect(a.getFlipDataAction(), &QAction::triggered, r, &R::flip);
    QObject::connect(a.getResetRotationAction(), &QAction::triggered, r, &R::reset);
    QObject::connect(a.getAlignHighestAction(), &QAction::triggered, r, &R::alignHighest);
    QObject::connect(a.getAlignLowestAction(), &QAction::triggered, r, &R::alignLowest);

    saver.reset(new KessaMeasurementSaver(&writerFactory, &plotStore, &plotSelection));
    using S = KessaMeasurementSaver;
    QObject::connect(a.getSaveAction(), &QAction::triggered, saver.get(), &S::saveSelection);
    QObject::connect(a.getSaveAsAction(), &QAction::triggered, saver.get(), &S::saveAs);
    QObject::connect(a.getSaveCopyAction(), &QAction::triggered, saver.get(), &S::saveCopy);
    // The saver does not know the data set store. These two signals let that store follow a
    // measurement that moved and reload files that were written.
    QObject::connect(saver.get(), &S::measurementMoved, &dataSetStore, &KessaDataSetStore::moveMeasurement);
    QObject::connect(saver.get(), &S::filesWritten, &dataSetStore, &KessaDataSetStore::reloadFiles);

    // Works on the tree model, not on the data set store. The store hears of it through
    // sigDataSetRemoved, and the lambda in wireDataSets() then asks the plot store first.
    removeDatasets.reset(new KessaRemoveSelectedItemsModelAction(&treeModel, treeSelection));
    QObject::connect(a.getRemoveDatasetAction(), &QAction::triggered, removeDatasets.get(),
                     &KessaRemoveSelectedItemsModelAction::trigger);
    // The same class for the plot list; here the store is reached through sigMeasurementRemoved,
    // connected in wirePlotListModel().
    removePlotted.reset(new KessaRemoveSelectedItemsModelAction(&plotModel, &plotSelection));
}

// Last, as the main window builds them after every provider.
void KessaWiringFixture::buildTabControllers()
{
    const KessaPCActionProvider &a = actions;
    plotTabController.reset(new KessaPlotTabChangeActionController(
        &tabFrame, &plotStore, {a.getSetAxisAction(), a.getSetLineThicknessAction()}));
    // Copy to clipboard is also in the list of measurementsAddedController, so two controllers
    // handle that action. A change to one has to take the other into account.
    allButInfoTabController.reset(new KessaAllButInfoTabChangeActionController(
        &tabFrame, &plotStore, {a.getCopyToClipboardAction(), a.getPeakModeAction(), a.getShapeModeAction()}));
    currentViewCopier.reset(new KessaPCCurrentViewCopier(&tabFrame));
    // Pairs a kind of tab with the action that wireCopiers() joined to a copier: Chart has the
    // copy plot action, which leads to linearPlotCopier. The info tab gets no action.
    currentViewCopier->setCopyAction(KessaTabChangeActionController::Values, a.getCopyValuesAction());
    currentViewCopier->setCopyAction(KessaTabChangeActionController::Vtir, a.getCopyVtirValuesAction());
    currentViewCopier->setCopyAction(KessaTabChangeActionController::Chart, a.getCopyPlotAction());
    currentViewCopier->setCopyAction(KessaTabChangeActionController::Radial, a.getCopyRadialPlotAction());
    QObject::connect(a.getCopyToClipboardAction(), &QAction::triggered, currentViewCopier.get(),
                     &KessaPCCurrentViewCopier::copyCurrentView);
}
