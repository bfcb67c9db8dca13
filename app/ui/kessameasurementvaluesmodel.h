#ifndef KESSAMEASUREMENTVALUESMODEL_H
#define KESSAMEASUREMENTVALUESMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class KessaPlotMeasurement;

// The "Values" tab's table. Peak mode: one row per bar or segment and one value
// column per plotted measurement, relative to its first displayed bar and
// editable. Shape mode: the active measurement's shape samples, one per row.
class KessaMeasurementValuesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KessaMeasurementValuesModel(QObject *parent = nullptr);
    ~KessaMeasurementValuesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // An entry that was not taken, and why; the cell keeps its value.
    void editRefused(const QString &reason);

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);

private Q_SLOTS:
    void measurementChanged(int changeType);

private:
    KessaPlotMeasurement *columnMeasurement(int column) const;
    KessaPlotMeasurement *headerMeasurement(int section) const;
    int peakRowCount() const;
    int shapeRowCount() const;
    QVariant peakData(const KessaPlotMeasurement &measurement, int row, int column, int role) const;
    QVariant peakText(const KessaPlotMeasurement &measurement, int row, int column) const;
    QVariant shapeData(int row, int column, int role) const;
    QVariant shapeText(int row, int column) const;
    QString unitTitle(const KessaPlotMeasurement &measurement) const;
    void beginReset();
    void endReset();

    QList<QSharedPointer<KessaPlotMeasurement>> m_measurements;
    QSharedPointer<KessaPlotMeasurement> m_active;
    // A change signal sent from inside one of our own resets needs no second one.
    int m_resetDepth = 0;
};

#endif // KESSAMEASUREMENTVALUESMODEL_H
