#ifndef KESSAMEASUREMENTINFOMODEL_H
#define KESSAMEASUREMENTINFOMODEL_H

#include <QAbstractTableModel>
#include <QSharedPointer>
#include <QStringList>

class KessaPlotMeasurement;

// The report's summary table: one column per plotted measurement, one row per
// detail. Filled before it is read, so adding and removing notify nothing.
// Values with a unit follow the unit system at each read.
class KessaMeasurementInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KessaMeasurementInfoModel(QObject *parent = nullptr);
    ~KessaMeasurementInfoModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);

private:
    QVariant rowValue(const KessaPlotMeasurement &measurement, int row) const;

    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    QStringList rowTitles;
};

#endif // KESSAMEASUREMENTINFOMODEL_H
