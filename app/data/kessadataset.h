#ifndef KESSADATASET_H
#define KESSADATASET_H

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class KessaPCMeasurement;

// One folder of measurement files, read into measurements kept in a fixed order:
// newest file first, then by name.
class KessaDataSet : public QObject
{
    Q_OBJECT

public:
    explicit KessaDataSet(const QString &path);
    ~KessaDataSet() override;

    QString getName() const;
    QString getPath() const;
    bool isValid() const;
    int getMeasurementCount() const;
    QList<QSharedPointer<KessaPCMeasurement>> getMeasurements() const;
    QStringList getMachineNames() const;
    QSharedPointer<KessaPCMeasurement> findMeasurement(const QString &fileName) const;
    QList<QSharedPointer<KessaPCMeasurement>> getMeasurementsForMachine(const QString &machineName) const;

    bool reload();

    // The measurement files of a folder in the data set's order.
    static QFileInfoList listMeasurementFiles(const QString &folder);
    bool removeMeasurement(QSharedPointer<KessaPCMeasurement> measurement);

signals:
    void sigDatasetChanged();
    void sigMeasurementDeleted(QSharedPointer<KessaPCMeasurement> deletedMeasurement);

private slots:
    void slotMeasurementChanged();

private:
    void load(const QString &folder);
    void rebuildMachineNames();

    QString name;
    QString path;
    bool valid = false;
    QList<QSharedPointer<KessaPCMeasurement>> measurements;
    QStringList machineNames;
};

#endif // KESSADATASET_H
