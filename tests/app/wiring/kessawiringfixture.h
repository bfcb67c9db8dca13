#ifndef KESSAWIRINGFIXTURE_H
#define KESSAWIRINGFIXTURE_H

#include <QItemSelectionModel>
#include <QString>
#include <QTabWidget>

#include <memory>

#include "kessaallbutinfotabchangeactioncontroller.h"
#include "kessameasurementvaluesmodel.h"
#include "kessameasurementvtirvaluesmodel.h"
#include "kessapcalarmmodel.h"
#include "kessapclinearplot.h"
#include "kessapcplotstyler.h"
#include "kessapcpolarplot.h"
#include "kessapcpolarstyler.h"
#include "kessapcselectionforcer.h"
#include "kessaplotclipboardcopier.h"
#include "kessaselectedmeasurementsmodelvisibility.h"
#include "kessavaluesclipboardcopier.h"
#include "kessadatasetadder.h"
#include "kessadatasetlist.h"
#include "kessadatasetremoveactioncontroller.h"
#include "kessadatasetstore.h"
#include "kessamachinetreemodel.h"
#include "kessamachinetreeselectionmodel.h"
#include "kessameasuremensaddedactioncontroller.h"
#include "kessameasurementaddactioncontroller.h"
#include "kessameasurementadder.h"
#include "kessameasurementchangedsignaldistributor.h"
#include "kessameasurementhasalarmsactioncontroller.h"
#include "kessameasurementhighlighter.h"
#include "kessameasurementisdirtyactioncontroller.h"
#include "kessameasurementplotmodeswitcher.h"
#include "kessameasurementrotator.h"
#include "kessameasurementsaver.h"
#include "kessameasurementunitswitcher.h"
#include "kessameasurementwriterfactory.h"
#include "kessapcactionprovider.h"
#include "kessapccolordistributor.h"
#include "kessapccurrentviewcopier.h"
#include "kessaplottabchangeactioncontroller.h"
#include "kessaremoveselecteditemsmodelaction.h"
#include "kessaselectedmeasurementsmodel.h"
#include "kessaselectedmeasurementsstore.h"
#include "kessaselectionactioncontroller.h"

// The data side's real objects, connected as the program's providers connect
// them and in the same order: the plot-list store's listeners hear of a change
// fan-out first and the tab controllers last. Tests drive the whole chain
// through the registry's actions. Listeners that connect themselves are made
// in the constructor's body, in wiring order.
struct KessaWiringFixture
{
    explicit KessaWiringFixture(const QString &importDir = QString());
    ~KessaWiringFixture();
    KessaWiringFixture(const KessaWiringFixture &) = delete;
    KessaWiringFixture &operator=(const KessaWiringFixture &) = delete;

    // A page of the tab frame by its object name; showPage makes it current.
    QWidget *page(const QString &name) const;
    void showPage(const QString &name);
    // The data-set panel on the tree, with the actions and selection the
    // widget provider gives it.
    std::unique_ptr<KessaDatasetList> makeDatasetList();

    KessaPCActionProvider actions;
    KessaMeasurementWriterFactory writerFactory;
    KessaDataSetStore dataSetStore;
    KessaDataSetAdder dataSetAdder;
    KessaMachineTreeModel treeModel;
    KessaMachineTreeSelectionModel *treeSelection; // owned by the tree model
    KessaSelectedMeasurementsStore plotStore;
    KessaSelectedMeasurementsModelVisibility plotModel;
    QItemSelectionModel plotSelection;
    KessaMeasurementValuesModel valuesModel;
    KessaMeasurementVtirValuesModel vtirModel;
    KessaPCAlarmModel alarmModel;
    KessaPCPlotStyler linearStyler;
    KessaPCPolarStyler polarStyler;
    // The main window's tab frame: "info", "values", "vtir", "chart" with the
    // linear plot and "radial" with the polar plot.
    QTabWidget tabFrame;
    KessaPCLinearPlot *linearPlot; // owned by its page
    KessaPCPolarPlot *polarPlot;   // owned by its page

    std::unique_ptr<KessaMeasurementChangedSignalDistributor> fanOut;
    std::unique_ptr<KessaPCSelectionForcer> selectionForcer;
    std::unique_ptr<KessaPCColorDistributor> colorDistributor;
    std::unique_ptr<KessaMeasurementHighlighter> highlighter;
    std::unique_ptr<KessaMeasurementPlotModeSwitcher> modeSwitcher;
    std::unique_ptr<KessaMeasurementAdder> measurementAdder;
    std::unique_ptr<KessaMeasurementUnitSwitcher> unitSwitcher;
    std::unique_ptr<KessaMeasurementRotator> rotator;
    std::unique_ptr<KessaMeasurementSaver> saver;
    std::unique_ptr<KessaRemoveSelectedItemsModelAction> removeDatasets;
    std::unique_ptr<KessaRemoveSelectedItemsModelAction> removePlotted;
    std::unique_ptr<KessaPCCurrentViewCopier> currentViewCopier;
    std::unique_ptr<KessaValuesClipboardCopier> valuesCopier;
    std::unique_ptr<KessaValuesClipboardCopier> vtirCopier;
    std::unique_ptr<KessaValuesClipboardCopier> alarmCopier;
    std::unique_ptr<KessaPlotClipboardCopier> linearPlotCopier;
    std::unique_ptr<KessaPlotClipboardCopier> polarPlotCopier;

    std::unique_ptr<KessaDatasetRemoveActionController> datasetRemoveController;
    std::unique_ptr<KessaMeasurementAddActionController> measurementAddController;
    std::unique_ptr<KessaSelectionActionController> plotListSelectionController;
    std::unique_ptr<KessaMeasuremensAddedActionController> measurementsAddedController;
    std::unique_ptr<KessaMeasurementIsDirtyActionController> isDirtyController;
    std::unique_ptr<KessaMeasurementHasAlarmsActionController> hasAlarmsController;
    std::unique_ptr<KessaPlotTabChangeActionController> plotTabController;
    std::unique_ptr<KessaAllButInfoTabChangeActionController> allButInfoTabController;

private:
    void buildTabFrame();
    void wireFanOut();
    void wireDataSets();
    void wirePlotListModel();
    void wireListeners();
    void wireSwitchers();
    void buildDataControllers();
    void wirePlots();
    void wireCommands();
    void wireCopiers();
    void buildTabControllers();
};

#endif // KESSAWIRINGFIXTURE_H
