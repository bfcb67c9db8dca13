#ifndef KESSASELECTEDMEASUREMENTSSTORE_H
#define KESSASELECTEDMEASUREMENTSSTORE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class KessaPCMeasurement;
class KessaPlotMeasurement;

// The plot list: every plotted measurement, in the order added. The one place
// that decides what is plotted; everybody else follows its two signals.
class KessaSelectedMeasurementsStore : public QObject
{
    Q_OBJECT

public:
    explicit KessaSelectedMeasurementsStore(QObject *parent = nullptr);
    ~KessaSelectedMeasurementsStore() override;

    // Writes a changed measurement back to its file when the user answers Yes to
    // the removal question: the saver's one write, which asks before it overwrites
    // another program's change and reports a failure. False keeps the measurement
    // plotted. The saver sets it; without one, Yes writes nothing.
    using WriteBack = std::function<bool(const QSharedPointer<KessaPlotMeasurement> &)>;
    void setWriteBack(const WriteBack &writeBack);
    // Asked first when a measurement is about to leave: false keeps it plotted (the
    // user kept what they typed for it and not yet applied).
    using EditsCheck = std::function<bool(const QSharedPointer<KessaPlotMeasurement> &)>;
    void setEditsCheck(const EditsCheck &editsCheck);

    QList<QSharedPointer<KessaPlotMeasurement>> getMeasurements() const;
    void setLineThickness(int thickness);
    int getLineThickness() const;
    QList<QString> getMachineNames() const;
    QList<QSharedPointer<KessaPlotMeasurement>> getMeasurementsForMachine(const QString &machineName) const;
    QSharedPointer<KessaPlotMeasurement> findMeasurement(const QString &machineName,
                                                         const QString &fileName) const;
    // The plotted measurements with unsaved changes that are bound to one of the files.
    QList<QSharedPointer<KessaPlotMeasurement>> changedMeasurementsAt(const QStringList &filePaths) const;
    // Names them for a question before their files are written over.
    static QString changesLostText(const QList<QSharedPointer<KessaPlotMeasurement>> &changed);
    // Asks whether to save a plotted measurement's changes before it goes.
    static QString saveChangesQuestion(const QString &fileName);
    // Plotted with edits not yet saved.
    bool hasUnsavedChanges(const QSharedPointer<KessaPCMeasurement> &aMeasurement) const;

Q_SIGNALS:
    void storeChangeAdded(QSharedPointer<KessaPlotMeasurement> addedMeasurement, int index);
    void storeChangeRemoved(QSharedPointer<KessaPlotMeasurement> removedMeasurement);

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement);
    void addMeasurements(QList<QSharedPointer<KessaPCMeasurement>> aMeasurements);
    void removeMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement);
    // False, with the reason in error, when the file stays: so does the plotted measurement.
    bool deleteFileMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement, QString *error = nullptr);
    // Off the plot list without a save question: its file was written over on purpose.
    void discardMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement);
    bool containsMeasurement(QSharedPointer<KessaPCMeasurement> aMeasurement);
    void clearAllMeasurements();
    // Takes the measurements off the plot list, asking about unsaved changes; false
    // when one stays plotted because the user cancelled its question.
    bool releaseMeasurements(const QList<QSharedPointer<KessaPCMeasurement>> &measurements);
    void removePlotMeasurement(QSharedPointer<KessaPlotMeasurement> toRemoveMeasurement);

private:
    bool askToSaveChanges(QSharedPointer<KessaPlotMeasurement> measurement);
    void takeOff(const QSharedPointer<KessaPCMeasurement> &key, const QSharedPointer<KessaPlotMeasurement> &plotted);

    WriteBack writeBack;
    EditsCheck editsCheck;
    QList<QSharedPointer<KessaPlotMeasurement>> plotList;
    // Keyed by the measurement object's address: two reads of one file are two keys.
    QHash<QSharedPointer<KessaPCMeasurement>, QSharedPointer<KessaPlotMeasurement>> lookup;
    int lineThickness = 1;
    // Measurements whose save question is open.
    QSet<KessaPCMeasurement *> asking;
};

#endif // KESSASELECTEDMEASUREMENTSSTORE_H
