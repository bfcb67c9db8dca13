#ifndef KESSAMEASUREMENTADDER_H
#define KESSAMEASUREMENTADDER_H

#include <QList>
#include <QObject>
#include <QSharedPointer>

class KessaDataSet;
class KessaMachineTreeSelectionModel;
class KessaMeasurementPlotModeSwitcher;
class KessaPCMeasurement;
class KessaSelectedMeasurementsStore;

// Turns the actions on the data-set tree into changes of the plot list, plotting
// only measurements that can be shown together with those already plotted.
class KessaMeasurementAdder : public QObject
{
    Q_OBJECT

public:
    using MeasurementList = QList<QSharedPointer<KessaPCMeasurement>>;

    KessaMeasurementAdder(KessaSelectedMeasurementsStore *store, KessaMachineTreeSelectionModel *selectionModel,
                          KessaMeasurementPlotModeSwitcher *modeSwitcher);
    ~KessaMeasurementAdder() override;

public Q_SLOTS:
    void onActionAddMeasurement(QSharedPointer<KessaPCMeasurement> measurement);
    void onActionAddSelection();
    void onActionAddDataSet(QSharedPointer<KessaDataSet> dataSet);
    void onActionRemoveDataset(QSharedPointer<KessaDataSet> dataSet);
    void onActionRemoveMeasurement(QSharedPointer<KessaPCMeasurement> measurement);
    void onActionRemoveSelection();
    void onActionDeleteFileSelection();
    // A plotted measurement whose file was written over gives way to the new
    // reading, which is checked like any measurement added.
    void onMeasurementReplaced(QSharedPointer<KessaPCMeasurement> replacedMeasurement,
                               QSharedPointer<KessaPCMeasurement> replacement);

private:
    bool isPlotModePossible(QSharedPointer<KessaPCMeasurement> measurement);
    bool isSameMeasurementType(QSharedPointer<KessaPCMeasurement> measurement);
    bool hasSimilarBarCount(QSharedPointer<KessaPCMeasurement> measurement);
    void addToPlotList(QSharedPointer<KessaPCMeasurement> measurement);
    void addAllToPlotList(const MeasurementList &measurements);
    void addCheckedMeasurements(const MeasurementList &candidates);
    void reportRefusedMeasurements(const MeasurementList &noHighResolution, const MeasurementList &otherKind,
                                   const MeasurementList &otherLength);
    void reportNoHighResolution(const MeasurementList &refused);
    void reportOtherKind(const MeasurementList &refused);
    void reportOtherLength(const MeasurementList &refused);
    bool askToDelete(const QSharedPointer<KessaPCMeasurement> &measurement);
    void reportNotDeleted(const QSharedPointer<KessaPCMeasurement> &measurement, const QString &error);
    MeasurementList selectedMeasurements() const;
    QSharedPointer<KessaPCMeasurement> firstPlotted() const;

    KessaMachineTreeSelectionModel *selectionModel;  // not owned
    KessaSelectedMeasurementsStore *store;           // not owned
    KessaMeasurementPlotModeSwitcher *modeSwitcher;  // not owned
};

#endif // KESSAMEASUREMENTADDER_H
