#ifndef KESSADATASETSTORE_H
#define KESSADATASETSTORE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class QFileSystemWatcher;
class QTimer;
class KessaDataSet;
class KessaPCMeasurement;

// Every open data set, identified by its name; watches their folders and re-reads
// them 500 ms after the last change of a burst.
class KessaDataSetStore : public QObject
{
    Q_OBJECT

public:
    KessaDataSetStore();
    ~KessaDataSetStore() override;

    QSharedPointer<KessaPCMeasurement> findMeasurement(const QString &dataSetName,
                                                       const QString &fileName) const;
    QSharedPointer<KessaDataSet> findDataSet(const QString &dataSetName) const;
    void reloadMeasurement(QSharedPointer<KessaPCMeasurement> measurement);

public slots:
    void addDataSet(QSharedPointer<KessaDataSet> dataSet);
    void removeDataSet(QSharedPointer<KessaDataSet> dataSet);
    void refresh();

signals:
    void storeChanged();
    void storeChanged(QSharedPointer<KessaDataSet> dataSet);
    void storeChangedAdded(QSharedPointer<KessaDataSet> dataSet);
    void storeChangedRemoved(QSharedPointer<KessaDataSet> dataSet);
    void sigMeasurementDeleted(QSharedPointer<KessaPCMeasurement> deletedMeasurement);

private:
    void reloadAll();

    QList<QSharedPointer<KessaDataSet>> m_dataSets;
    QHash<QString, QSharedPointer<KessaDataSet>> m_dataSetsByName;
    QTimer *m_refreshTimer;
    QFileSystemWatcher *m_watcher;
    // A listener may ask the user during a refresh; a refresh asked for meanwhile
    // waits and runs once when the running one ends.
    bool m_refreshing = false;
    bool m_refreshPending = false;
};

#endif // KESSADATASETSTORE_H
