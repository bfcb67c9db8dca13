#ifndef KESSAPCDATAPROVIDER_H
#define KESSAPCDATAPROVIDER_H

#include <QObject>
#include <QString>

#include <memory>

class QItemSelectionModel;
class KessaActiveModelIndexConverter;
class KessaCurrentSelectedMeasurementModel;
class KessaDataSetAdder;
class KessaDataSetStore;
class KessaMachineTreeModel;
class KessaMachineTreeSelectionModel;
class KessaMeasurementAdder;
class KessaMeasurementChangedSignalDistributor;
class KessaMeasurementPlotModeSwitcher;
class KessaMeasurementSaver;
class KessaMeasurementValuesModel;
class KessaMeasurementVtirValuesModel;
class KessaPCActionProvider;
class KessaPCAlarmModel;
class KessaPCCurrentViewCopier;
class KessaPlotClipboardCopier;
class KessaSelectedMeasurementsModelVisibility;
class KessaSelectedMeasurementsStore;
class KessaUpdateChecker;
class KessaValuesClipboardCopier;

// The data side of the program: every store, model, switcher, copier and action
// controller, made once and wired to each other and to the registry's actions.
// Several of them listen to the plot-list store, and the order in which they were
// connected is the order in which they hear of a change: the models list a new
// measurement before it is coloured, and it is coloured before any plot draws it.
class KessaPCDataProvider : public QObject
{
    Q_OBJECT

public:
    explicit KessaPCDataProvider(KessaPCActionProvider *actionProvider);
    ~KessaPCDataProvider() override;

    // Runs the save prompts for changed measurements; false when closing must stop.
    bool saveChangesOnClose();
    QString getImportDir() const;

    KessaDataSetStore *getDataSetStore() const;
    KessaMachineTreeModel *getMachineTreeModel() const;
    KessaMachineTreeSelectionModel *getMachineTreeSelectionModel() const;
    KessaMeasurementAdder *getMeasurementAdder() const;
    KessaSelectedMeasurementsStore *getSelectedMeasurementsStore() const;
    KessaSelectedMeasurementsModelVisibility *getPlotListModel() const;
    KessaCurrentSelectedMeasurementModel *getCurrentSelectedMeasurementModel() const;
    QItemSelectionModel *getPlotListSelectionModel() const;
    KessaDataSetAdder *getDataSetAdder() const;
    KessaMeasurementValuesModel *getValuesModel() const;
    KessaMeasurementVtirValuesModel *getVtirValuesModel() const;
    KessaPCAlarmModel *getAlarmModel() const;
    KessaMeasurementPlotModeSwitcher *getPlotModeSwitcher() const;
    KessaPCCurrentViewCopier *getCurrentViewCopier() const;
    KessaValuesClipboardCopier *getValuesCopier() const;
    KessaValuesClipboardCopier *getVtirValuesCopier() const;
    KessaPlotClipboardCopier *getPlotCopier() const;
    KessaPlotClipboardCopier *getRadialPlotCopier() const;
    KessaActiveModelIndexConverter *getActiveModelIndexConverter() const;
    KessaMeasurementChangedSignalDistributor *getChangedSignalDistributor() const;
    KessaUpdateChecker *getUpdateChecker() const;
    KessaMeasurementSaver *getMeasurementSaver() const;

public Q_SLOTS:
    void setGraphLineThickness(int thickness);

private:
    struct Objects;

    void createStores();
    void wireDataSets();
    void createSwitchers();
    void createMeasurementAdder();
    void createPlotList();
    void createViewModels();
    void createCopiers();
    void createCommands();
    void createControllers();
    void createCheckers();

    KessaPCActionProvider *m_actionProvider;  // not owned
    // Everything made here, freed in reverse order of making when the program ends.
    std::unique_ptr<Objects> m_objects;
};

#endif // KESSAPCDATAPROVIDER_H
