/*
 * Declares a table model that shares ownership of its measurements and follows their change
 * signal. Measurements come and go through the add and remove slots; these, like a change signal,
 * reset the model first and refresh the VTIR state afterwards, so vtirEnabledChanged is sent when
 * the table is already current.
 */
#ifndef KESSAMEASUREMENTVTIRVALUESMODEL_H
#define KESSAMEASUREMENTVTIRVALUESMODEL_H

#include <QAbstractTableModel>
#include <QSharedPointer>

class KessaPlotMeasurement;

// The VTIR tab's table: a position column, then one column of VTIR values per
// plotted measurement in the display unit. Tells whether any of them has VTIR.
class KessaMeasurementVtirValuesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KessaMeasurementVtirValuesModel(QObject *parent = nullptr);
    ~KessaMeasurementVtirValuesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isVtirEnabled() const;
    // Returns the state just worked out, whether or not it differed from the last one and was
    // signalled.
    bool updateVtirEnabled();

Q_SIGNALS:
    void vtirEnabledChanged(bool vtirEnabled);

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void setActiveMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);

private Q_SLOTS:
    void measurementChanged(int changeType);

private:
    QString valueText(const KessaPlotMeasurement &measurement, int row) const;
    QString positionTitle() const;

    // In the order of adding, without duplicates: entry k fills table column k + 1.
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    QSharedPointer<KessaPlotMeasurement> activeMeasurement;
    // The state at the last update, kept so that the next one can tell a flip.
    bool vtirEnabled = false;
};

#endif // KESSAMEASUREMENTVTIRVALUESMODEL_H
