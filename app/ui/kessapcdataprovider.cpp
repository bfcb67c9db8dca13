/*
 * Builds a set of long-lived objects once, in the constructor, and joins them with signals and
 * slots; afterwards it mostly hands out borrowed pointers to them. Data sets feed the machine
 * tree, while plotted measurements pass through one store whose added and removed signals reach
 * the list, value, alarm and colour objects. One selection over the plot list is shared by the
 * view models, commands and controllers. Later create steps take pointers made by earlier ones,
 * and the order of connecting is also the order in which listeners hear of a change.
 */
#include "kessapcdataprovider.h"

#include "kessaactivemodelindexconverter.h"
#include "kessacurrentselectedmeasurementmodel.h"
#include "kessameasurementvaluesmodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcalarmmodel.h"
#include "kessaselectedmeasurementsmodelvisibility.h"

#include <kessadataset.h>
#include <kessadatasetadder.h>
#include <kessadatasetremoveactioncontroller.h>
#include <kessadatasetstore.h>
#include <kessamachinetreemodel.h>
#include <kessamachinetreeselectionmodel.h>
#include <kessameasuremensaddedactioncontroller.h>
#include <kessameasurementaddactioncontroller.h>
#include <kessameasurementadder.h>
#include <kessameasurementchangedsignaldistributor.h>
#include <kessameasurementhasalarmsactioncontroller.h>
#include <kessameasurementhighlighter.h>
#include <kessameasurementisdirtyactioncontroller.h>
#include <kessameasurementplotmodeswitcher.h>
#include <kessameasurementrotator.h>
#include <kessameasurementsaver.h>
#include <kessameasurementunitswitcher.h>
#include <kessameasurementwriterfactory.h>
#include <kessapcactionprovider.h>
#include <kessapccolordistributor.h>
#include <kessapccurrentviewcopier.h>
#include <kessapcmeasurement.h>
#include <kessapcselectionforcer.h>
#include <kessapcsettingkeys.h>
#include <kessaplotclipboardcopier.h>
#include <kessaplotmeasurement.h>
#include <kessaselectedmeasurementsstore.h>
#include <kessaselectionactioncontroller.h>
#include <kessaupdatechecker.h>
#include <kessavaluesclipboardcopier.h>
#include <kessaversionchecker.h>

#include <QAction>
#include <QItemSelectionModel>

using Store = KessaSelectedMeasurementsStore;
using DataSets = KessaDataSetStore;

// Declared in the order of making, so that they are freed in reverse.
struct KessaPCDataProvider::Objects
{
    // A new member belongs below everything it is given a pointer to: the saver stands below its
    // writer factory, and the update checker below the version checker. A member placed too high
    // would outlive an object it may still use.
    std::unique_ptr<KessaDataSetStore> dataSetStore;
    std::unique_ptr<KessaDataSetAdder> dataSetAdder;
    std::unique_ptr<KessaSelectedMeasurementsStore> plotStore;
    std::unique_ptr<KessaMachineTreeModel> treeModel;
    std::unique_ptr<KessaMeasurementChangedSignalDistributor> distributor;
    KessaMachineTreeSelectionModel *treeSelection = nullptr;  // owned by the tree model
    std::unique_ptr<KessaDatasetRemoveActionController> datasetRemoveController;
    std::unique_ptr<KessaMeasurementPlotModeSwitcher> plotModeSwitcher;
    std::unique_ptr<KessaMeasurementUnitSwitcher> unitSwitcher;
    std::unique_ptr<KessaMeasurementAdder> measurementAdder;
    std::unique_ptr<KessaSelectedMeasurementsModelVisibility> plotListModel;
    std::unique_ptr<QItemSelectionModel> plotSelection;
    std::unique_ptr<KessaMeasurementHighlighter> highlighter;
    std::unique_ptr<KessaCurrentSelectedMeasurementModel> currentSelectedModel;
    std::unique_ptr<KessaPCSelectionForcer> selectionForcer;
    std::unique_ptr<KessaMeasurementValuesModel> valuesModel;
    std::unique_ptr<KessaMeasurementVtirValuesModel> vtirModel;
    std::unique_ptr<KessaActiveModelIndexConverter> converter;
    std::unique_ptr<KessaPCAlarmModel> alarmModel;
    std::unique_ptr<KessaValuesClipboardCopier> valuesCopier;
    std::unique_ptr<KessaValuesClipboardCopier> vtirCopier;
    std::unique_ptr<KessaPlotClipboardCopier> plotCopier;
    std::unique_ptr<KessaPlotClipboardCopier> radialPlotCopier;
    std::unique_ptr<KessaPCCurrentViewCopier> currentViewCopier;
    std::unique_ptr<KessaPCColorDistributor> colorDistributor;
    std::unique_ptr<KessaMeasurementRotator> rotator;
    std::unique_ptr<KessaMeasurementWriterFactory> saverWriterFactory;
    std::unique_ptr<KessaMeasurementSaver> saver;
    std::unique_ptr<KessaMeasurementAddActionController> measurementAddController;
    std::unique_ptr<KessaSelectionActionController> selectionController;
    std::unique_ptr<KessaMeasuremensAddedActionController> measurementsAddedController;
    std::unique_ptr<KessaMeasurementIsDirtyActionController> isDirtyController;
    std::unique_ptr<KessaMeasurementHasAlarmsActionController> hasAlarmsController;
    std::unique_ptr<KessaVersionChecker> versionChecker;
    std::unique_ptr<KessaUpdateChecker> updateChecker;
};

// The action provider is not deleted here. It is dereferenced during construction, from
// wireDataSets() on, so it must be non-null and already have its actions.
KessaPCDataProvider::KessaPCDataProvider(KessaPCActionProvider *actionProvider)
    : m_actionProvider(actionProvider)
    , m_objects(std::make_unique<Objects>())
{
    // The sequence is a chain of dependencies. wireDataSets() makes the tree selection and
    // createSwitchers() the mode switcher, both of which createMeasurementAdder() passes on;
    // createPlotList() makes the selection that the view models, commands and controllers receive;
    // createCopiers() needs the finished value models. A step moved ahead of its source would pass
    // on a null pointer.
    createStores();
    wireDataSets();
    createSwitchers();
    createMeasurementAdder();
    createPlotList();
    createViewModels();
    createCopiers();
    createCommands();
    createControllers();
    createCheckers();
}

// Defaulted here, where Objects is a complete type, because the owning pointer must see the full
// definition to delete it.
KessaPCDataProvider::~KessaPCDataProvider() = default;

// The data sets and the plot list, with the fan-out of measurement changes as the
// plot-list store's first listener.
void KessaPCDataProvider::createStores()
{
    Objects &o = *m_objects;
    o.dataSetStore = std::make_unique<KessaDataSetStore>();
    // The import directory is read from the settings at this point, while the other stores do not
    // exist yet, so getImportDir() must not reach into m_objects.
    o.dataSetAdder = std::make_unique<KessaDataSetAdder>(o.dataSetStore.get(), getImportDir(), nullptr);
    o.plotStore = std::make_unique<KessaSelectedMeasurementsStore>();
    o.treeModel = std::make_unique<KessaMachineTreeModel>();
    // A measurement deleted from the data sets must not stay plotted, so its deletion is passed
    // straight on to the plot store.
    connect(o.dataSetStore.get(), &DataSets::sigMeasurementDeleted, o.plotStore.get(), &Store::removeMeasurement);
    Store *plotStore = o.plotStore.get();
    // Lets the data set store ask about unsaved edits, which the plot store knows of, without
    // holding that store itself. The callback keeps the raw pointer, so the plot store has to be
    // made before this line and not replaced later.
    o.dataSetStore->setUnsavedChanges(
        [plotStore](const QSharedPointer<KessaPCMeasurement> &m) { return plotStore->hasUnsavedChanges(m); });
    o.distributor = std::make_unique<KessaMeasurementChangedSignalDistributor>();
    // Qt calls directly connected slots in the order they were connected. Of the connections made
    // in this class, an added measurement therefore goes to the distributor, the plot list, the
    // values, the VTIR values, the alarms and then the colours. A removed one takes the same path,
    // with the data set adder second. Moving a connect call or a create step changes this order.
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.distributor.get(),
            &KessaMeasurementChangedSignalDistributor::onMeasurementAdded);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.distributor.get(),
            &KessaMeasurementChangedSignalDistributor::onMeasurementRemoved);
    // The adder's slot is private, so only the string form reaches it from here.
    connect(o.plotStore.get(), SIGNAL(storeChangeRemoved(QSharedPointer<KessaPlotMeasurement>)),
            o.dataSetAdder.get(), SLOT(storeChangeRemoved(QSharedPointer<KessaPlotMeasurement>)));
}

// Keeps the tree in step with the data set store and routes a removal asked for in the tree back
// through the plot store. The store's own removal signal then takes the data set out of the tree,
// so the tree follows the store and does not decide by itself.
void KessaPCDataProvider::wireDataSets()
{
    Objects &o = *m_objects;
    KessaMachineTreeModel *tree = o.treeModel.get();
    o.treeSelection = new KessaMachineTreeSelectionModel(tree);
    connect(o.dataSetStore.get(), &DataSets::storeChangedAdded, tree, &KessaMachineTreeModel::addDataSet);
    connect(o.dataSetStore.get(), &DataSets::storeChangedRemoved, tree, &KessaMachineTreeModel::removeDataSet);
    // storeChanged is overloaded, so each connection has to name the version it means: the one
    // without arguments refreshes the whole tree, the one carrying a data set updates just that
    // data set.
    connect(o.dataSetStore.get(), QOverload<>::of(&DataSets::storeChanged), tree, &KessaMachineTreeModel::refresh);
    connect(o.dataSetStore.get(), QOverload<QSharedPointer<KessaDataSet>>::of(&DataSets::storeChanged), tree,
            &KessaMachineTreeModel::updateDataSet);
    // A data set closes only once its plotted measurements are off the plot list:
    // a cancelled save question keeps both.
    connect(tree, &KessaMachineTreeModel::sigDataSetRemoved, o.dataSetStore.get(),
            [&o](QSharedPointer<KessaDataSet> dataSet) {
                // The release must come first, since its result decides whether the data set goes.
                // On false nothing further happens here and the data set stays in the store.
                // Capturing o by reference refers to the Objects struct on the heap, not to the
                // local name, so the lambda stays valid after this method returns for as long as
                // m_objects keeps that struct.
                if (o.plotStore->releaseMeasurements(dataSet->getMeasurements()))
                    o.dataSetStore->removeDataSet(dataSet);
            });
    // The controller takes the selection pointer by value, so it can be made only after
    // treeSelection has been set above; before that the pointer is null.
    o.datasetRemoveController = std::make_unique<KessaDatasetRemoveActionController>(
        o.treeSelection, m_actionProvider->getRemoveDatasetAction());
}

// Joins the mode and unit actions to their switchers. For the plot mode the link runs both ways,
// so the actions also follow a mode change that did not start from a click on them.
void KessaPCDataProvider::createSwitchers()
{
    Objects &o = *m_objects;
    using Modes = KessaMeasurementPlotModeSwitcher;
    o.plotModeSwitcher = std::make_unique<Modes>(o.plotStore.get(), nullptr);
    QAction *peak = m_actionProvider->getPeakModeAction();
    QAction *shape = m_actionProvider->getShapeModeAction();
    connect(peak, &QAction::triggered, o.plotModeSwitcher.get(), &Modes::switchToPeakMode);
    connect(shape, &QAction::triggered, o.plotModeSwitcher.get(), &Modes::switchToShapeMode);
    // The way back from switcher to action does not loop: setChecked() makes a QAction emit
    // toggled(), not triggered(), and only triggered() is connected to the switcher.
    connect(o.plotModeSwitcher.get(), &Modes::switchedToPeakMode, peak, &QAction::setChecked);
    connect(o.plotModeSwitcher.get(), &Modes::switchedToShapeMode, shape, &QAction::setChecked);
    // The signal's value shows or hides the action instead of greying it out. The plot list model
    // drives the visibility and the check mark of this same action too, in createPlotList(), so
    // the latest signal from either side wins.
    connect(o.plotModeSwitcher.get(), &Modes::enablePeakMode, peak, &QAction::setVisible);

    o.unitSwitcher = std::make_unique<KessaMeasurementUnitSwitcher>(o.plotStore.get(), nullptr);
    connect(m_actionProvider->getImperialAction(), &QAction::triggered, o.unitSwitcher.get(),
            &KessaMeasurementUnitSwitcher::switchToImperial);
    connect(m_actionProvider->getMetricAction(), &QAction::triggered, o.unitSwitcher.get(),
            &KessaMeasurementUnitSwitcher::switchToMetric);
}

// Hears of a removed data set after the tree model dropped it.
void KessaPCDataProvider::createMeasurementAdder()
{
    Objects &o = *m_objects;
    // Needs three results of earlier steps: the plot store, the tree selection and the mode
    // switcher. Run before wireDataSets() or createSwitchers(), it would be given a null pointer.
    o.measurementAdder = std::make_unique<KessaMeasurementAdder>(o.plotStore.get(), o.treeSelection,
                                                                 o.plotModeSwitcher.get());
    connect(o.dataSetStore.get(), &DataSets::storeChangedRemoved, o.measurementAdder.get(),
            &KessaMeasurementAdder::onActionRemoveDataset);
    // When a data set's measurement is replaced by another object, the adder hears of it here,
    // because a shared pointer held elsewhere would go on referring to the old one.
    connect(o.dataSetStore.get(), &DataSets::sigMeasurementReplaced, o.measurementAdder.get(),
            &KessaMeasurementAdder::onMeasurementReplaced);
}

// Sets up the list of plotted measurements and the one selection over it. The highlighter, the
// current-measurement model and the selection forcer all receive that selection, so they agree on
// what is selected.
void KessaPCDataProvider::createPlotList()
{
    Objects &o = *m_objects;
    using Model = KessaSelectedMeasurementsModelVisibility;
    o.plotListModel = std::make_unique<Model>();
    // With this one-argument constructor Qt also makes the list model the QObject parent of the
    // selection. That does not clash with the unique_ptr only because plotSelection is declared
    // below plotListModel: it is deleted first and leaves its parent's list of children. The other
    // way round it would be deleted twice.
    o.plotSelection = std::make_unique<QItemSelectionModel>(o.plotListModel.get());
    o.highlighter = std::make_unique<KessaMeasurementHighlighter>(o.plotSelection.get());
    o.currentSelectedModel = std::make_unique<KessaCurrentSelectedMeasurementModel>(o.plotSelection.get());
    QAction *peak = m_actionProvider->getPeakModeAction();
    // These two let the list model adjust the peak action directly, beside the connections from
    // the mode switcher. Anyone changing how the action is shown or checked has to consider both
    // sources.
    connect(o.plotListModel.get(), &Model::sigLastRemoved, peak, &QAction::setVisible);
    connect(o.plotListModel.get(), &Model::sigSwitchToPeak, peak, &QAction::setChecked);
    // Connected before the value and alarm models are, so the plot list hears of a new measurement
    // ahead of them. The alarm model is given a selection over this list, and would otherwise be
    // told of a measurement the list had not yet been offered.
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.plotListModel.get(), &Model::addMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.plotListModel.get(), &Model::removeMeasurement);
    // Removal runs in both directions: the store tells the model above, and here the model tells
    // the store. The store is the place from which the other listeners learn of it, so a removal
    // that starts in the list has to go through it.
    connect(o.plotListModel.get(), &Model::sigMeasurementRemoved, o.plotStore.get(), &Store::removePlotMeasurement);
    o.selectionForcer = std::make_unique<KessaPCSelectionForcer>(o.plotSelection.get());
}

// Each value model has two inputs: the plot store says which measurements exist, and the
// converter, fed by the plot-list selection, says which one is active. Both models share the
// converter, so they are told of the same active measurement.
void KessaPCDataProvider::createViewModels()
{
    Objects &o = *m_objects;
    o.valuesModel = std::make_unique<KessaMeasurementValuesModel>();
    o.vtirModel = std::make_unique<KessaMeasurementVtirValuesModel>();
    o.converter = std::make_unique<KessaActiveModelIndexConverter>(o.plotSelection.get());
    using Values = KessaMeasurementValuesModel;
    connect(o.converter.get(), &KessaActiveModelIndexConverter::currentChanged, o.valuesModel.get(),
            &Values::setActiveMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.valuesModel.get(), &Values::addMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.valuesModel.get(), &Values::removeMeasurement);
    using Vtir = KessaMeasurementVtirValuesModel;
    connect(o.converter.get(), &KessaActiveModelIndexConverter::currentChanged, o.vtirModel.get(),
            &Vtir::setActiveMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.vtirModel.get(), &Vtir::addMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.vtirModel.get(), &Vtir::removeMeasurement);
    // No QObject parent is passed, since the unique_ptr already owns the model. It receives the
    // selection directly instead of going through the converter, because it can show all, the
    // selected or just the current measurement.
    o.alarmModel = std::make_unique<KessaPCAlarmModel>(o.plotSelection.get(), nullptr);
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.alarmModel.get(), &KessaPCAlarmModel::addMeasurement);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.alarmModel.get(),
            &KessaPCAlarmModel::removeMeasurement);
}

// Gives each copy action its own copier. The two value copiers are bound to their models at once,
// which is why the models must exist by now.
void KessaPCDataProvider::createCopiers()
{
    Objects &o = *m_objects;
    const KessaPCActionProvider &a = *m_actionProvider;
    o.valuesCopier = std::make_unique<KessaValuesClipboardCopier>();
    o.valuesCopier->setModel(o.valuesModel.get());
    connect(a.getCopyValuesAction(), &QAction::triggered, o.valuesCopier.get(), &KessaValuesClipboardCopier::trigger);
    o.vtirCopier = std::make_unique<KessaValuesClipboardCopier>();
    o.vtirCopier->setModel(o.vtirModel.get());
    connect(a.getCopyVtirValuesAction(), &QAction::triggered, o.vtirCopier.get(),
            &KessaValuesClipboardCopier::trigger);
    // This copier, the radial one and the current-view copier get no plot or view in this class;
    // their accessors below are how other code reaches them.
    o.plotCopier = std::make_unique<KessaPlotClipboardCopier>();
    connect(a.getCopyPlotAction(), &QAction::triggered, o.plotCopier.get(), &KessaPlotClipboardCopier::trigger);
    o.radialPlotCopier = std::make_unique<KessaPlotClipboardCopier>();
    connect(a.getCopyRadialPlotAction(), &QAction::triggered, o.radialPlotCopier.get(),
            &KessaPlotClipboardCopier::trigger);
    o.currentViewCopier = std::make_unique<KessaPCCurrentViewCopier>();
    connect(a.getCopyToClipboardAction(), &QAction::triggered, o.currentViewCopier.get(),
            &KessaPCCurrentViewCopier::copyCurrentView);
}

// The colour comes after the models and before the plots, which the widget
// provider connects later.
void KessaPCDataProvider::createCommands()
{
    Objects &o = *m_objects;
    const KessaPCActionProvider &a = *m_actionProvider;
    o.colorDistributor = std::make_unique<KessaPCColorDistributor>();
    connect(o.plotStore.get(), &Store::storeChangeAdded, o.colorDistributor.get(),
            &KessaPCColorDistributor::onMeasurementAdded);
    connect(o.plotStore.get(), &Store::storeChangeRemoved, o.colorDistributor.get(),
            &KessaPCColorDistributor::onMeasurementRemoved);
    using R = KessaMeasurementRotator;
    // The rotator receives both the store and the selection, so it can reach all plotted
    // measurements as well as the chosen ones. Flipping, aligning and resetting go to it too,
    // further down.
    o.rotator = std::make_unique<R>(o.plotStore.get(), o.plotSelection.get());
    connect(a.getRotateClockwiseAction(), &QAction::triggered, o.rotator.get(), &R::rotateClockWise);
    connect(a.getRotateCounterClockwiseAction(), &QAction::triggered, o.rotator.get(), &R::rotateCounterClockWise);
    using S = KessaMeasurementSaver;
    o.saverWriterFactory = std::make_unique<KessaMeasurementWriterFactory>();
    // The saver keeps using the factory it is handed, so the factory is declared above it and is
    // freed after it.
    o.saver = std::make_unique<S>(o.saverWriterFactory.get(), o.plotStore.get(), o.plotSelection.get());
    connect(a.getSaveAction(), &QAction::triggered, o.saver.get(), &S::saveSelection);
    connect(a.getSaveAsAction(), &QAction::triggered, o.saver.get(), &S::saveAs);
    connect(a.getSaveCopyAction(), &QAction::triggered, o.saver.get(), &S::saveCopy);
    // The saver is not given the data set store, so these two signals are how the data sets learn
    // of files it has moved or written. Without them the tree side would not be told that the
    // files on disk have changed.
    connect(o.saver.get(), &S::measurementMoved, o.dataSetStore.get(), &DataSets::moveMeasurement);
    connect(o.saver.get(), &S::filesWritten, o.dataSetStore.get(), &DataSets::reloadFiles);
    connect(a.getFlipDataAction(), &QAction::triggered, o.rotator.get(), &R::flip);
    connect(a.getAlignHighestAction(), &QAction::triggered, o.rotator.get(), &R::alignHighest);
    connect(a.getAlignLowestAction(), &QAction::triggered, o.rotator.get(), &R::alignLowest);
    connect(a.getResetRotationAction(), &QAction::triggered, o.rotator.get(), &R::reset);
}

// Ties groups of actions to the state they depend on: the tree selection, the plot-list selection
// or the contents of the plot store. No action is handed to two of these controllers; keep it so
// when adding one, or two conditions would govern the same action.
void KessaPCDataProvider::createControllers()
{
    Objects &o = *m_objects;
    const KessaPCActionProvider &a = *m_actionProvider;
    o.measurementAddController = std::make_unique<KessaMeasurementAddActionController>(
        o.treeSelection, QList<QAction *>{a.getPlotMeasurementAction(), a.getDeleteMeasurementFileAction()});
    // Save is left out of this list although Save As and Save Copy are in it: it has a controller
    // of its own below, which also has to follow changes to the measurement itself.
    o.selectionController = std::make_unique<KessaSelectionActionController>(
        o.plotSelection.get(),
        QList<QAction *>{a.getRemoveMeasurementAction(), a.getRotateClockwiseAction(),
                         a.getRotateCounterClockwiseAction(), a.getResetRotationAction(), a.getFlipDataAction(),
                         a.getSaveAsAction(), a.getSaveCopyAction()},
        KessaSelectionActionController::EveryRow);
    // These actions depend on the plot store and not on the selection: aligning, copying the view
    // and printing do not need a selected row to be offered.
    o.measurementsAddedController = std::make_unique<KessaMeasuremensAddedActionController>(
        o.plotStore.get(), QList<QAction *>{a.getAlignHighestAction(), a.getAlignLowestAction(),
                                            a.getCopyToClipboardAction(), a.getPrintReportAction()});
    o.isDirtyController =
        std::make_unique<KessaMeasurementIsDirtyActionController>(o.plotSelection.get(), a.getSaveAction());
    // The controller is built from the selection and the action alone, so an edit that leaves the
    // selection as it is reaches it through the distributor. The text is what Qt's SLOT() macro
    // yields: a leading 1 marks a slot, followed by its signature. The compiler does not check it,
    // so renaming forcedUpdate() means changing this string as well.
    o.distributor->addReceiver(o.isDirtyController.get(), QStringLiteral("1forcedUpdate()"));
    o.hasAlarmsController =
        std::make_unique<KessaMeasurementHasAlarmsActionController>(o.plotSelection.get(), a.getShowAlarmsAction());
}

// The update checker's timers start from its constructor.
void KessaPCDataProvider::createCheckers()
{
    // The version checker comes first because the update checker is handed its pointer, and it is
    // also declared first so that it is freed last.
    m_objects->versionChecker = std::make_unique<KessaVersionChecker>();
    m_objects->updateChecker = std::make_unique<KessaUpdateChecker>(m_objects->versionChecker.get());
}

// Passes on the saver's own answer unchanged, so the meaning of true and false is set there.
bool KessaPCDataProvider::saveChangesOnClose()
{
    return m_objects->saver->saveChangesOnClose();
}

// Reads the setting anew on each call and keeps no copy. It works without any of the objects in
// m_objects, which createStores() relies on.
QString KessaPCDataProvider::getImportDir() const
{
    return kessaReadSetting(kImportDirKey).toString();
}

// Passes the number on as given, without limiting it or writing it to the settings.
void KessaPCDataProvider::setGraphLineThickness(int thickness)
{
    m_objects->plotStore->setLineThickness(thickness);
}

// The accessors from here on lend pointers: m_objects keeps ownership, so a caller must neither
// delete them nor use them after this provider is gone. They are set once the constructor has
// finished and are not replaced later.
KessaDataSetStore *KessaPCDataProvider::getDataSetStore() const { return m_objects->dataSetStore.get(); }
KessaMachineTreeModel *KessaPCDataProvider::getMachineTreeModel() const { return m_objects->treeModel.get(); }
KessaMachineTreeSelectionModel *KessaPCDataProvider::getMachineTreeSelectionModel() const
{
    // Unlike its neighbours this object is held by a plain pointer and is freed together with the
    // tree model.
    return m_objects->treeSelection;
}
KessaMeasurementAdder *KessaPCDataProvider::getMeasurementAdder() const
{
    return m_objects->measurementAdder.get();
}
KessaSelectedMeasurementsStore *KessaPCDataProvider::getSelectedMeasurementsStore() const
{
    return m_objects->plotStore.get();
}
KessaSelectedMeasurementsModelVisibility *KessaPCDataProvider::getPlotListModel() const
{
    return m_objects->plotListModel.get();
}
KessaCurrentSelectedMeasurementModel *KessaPCDataProvider::getCurrentSelectedMeasurementModel() const
{
    return m_objects->currentSelectedModel.get();
}
// A view that uses this selection has to show the model from getPlotListModel() itself, because
// Qt's item views refuse a selection model that works on a different model.
QItemSelectionModel *KessaPCDataProvider::getPlotListSelectionModel() const { return m_objects->plotSelection.get(); }
KessaDataSetAdder *KessaPCDataProvider::getDataSetAdder() const { return m_objects->dataSetAdder.get(); }
KessaMeasurementValuesModel *KessaPCDataProvider::getValuesModel() const { return m_objects->valuesModel.get(); }
KessaMeasurementVtirValuesModel *KessaPCDataProvider::getVtirValuesModel() const
{
    return m_objects->vtirModel.get();
}
KessaPCAlarmModel *KessaPCDataProvider::getAlarmModel() const { return m_objects->alarmModel.get(); }
KessaMeasurementPlotModeSwitcher *KessaPCDataProvider::getPlotModeSwitcher() const
{
    return m_objects->plotModeSwitcher.get();
}
KessaPCCurrentViewCopier *KessaPCDataProvider::getCurrentViewCopier() const
{
    return m_objects->currentViewCopier.get();
}
KessaValuesClipboardCopier *KessaPCDataProvider::getValuesCopier() const { return m_objects->valuesCopier.get(); }
KessaValuesClipboardCopier *KessaPCDataProvider::getVtirValuesCopier() const { return m_objects->vtirCopier.get(); }
KessaPlotClipboardCopier *KessaPCDataProvider::getPlotCopier() const { return m_objects->plotCopier.get(); }
KessaPlotClipboardCopier *KessaPCDataProvider::getRadialPlotCopier() const
{
    return m_objects->radialPlotCopier.get();
}
KessaActiveModelIndexConverter *KessaPCDataProvider::getActiveModelIndexConverter() const
{
    return m_objects->converter.get();
}
KessaMeasurementChangedSignalDistributor *KessaPCDataProvider::getChangedSignalDistributor() const
{
    return m_objects->distributor.get();
}
KessaUpdateChecker *KessaPCDataProvider::getUpdateChecker() const { return m_objects->updateChecker.get(); }
KessaMeasurementSaver *KessaPCDataProvider::getMeasurementSaver() const { return m_objects->saver.get(); }
