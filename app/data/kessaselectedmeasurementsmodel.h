/*
 * Declares the table that joins the plot list's views to its store: views read cells and request
 * removals, and the store's answers come in through the public slots. The slots and the two row
 * hooks are virtual, so a derived model can override them.
 */
#ifndef KESSASELECTEDMEASUREMENTSMODEL_H
#define KESSASELECTEDMEASUREMENTSMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

#include <memory>

#include "kessaselectedmeasurementmodelitem.h"

class KessaPlotMeasurement;
class KessaSelectedMeasurementsHeader;

// The table of the plot list: one row per plotted measurement, in the store's
// order. Rows follow the store's announcements; a removal is asked of the store.
class KessaSelectedMeasurementsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Roles {
        PlotMeasurementRole = Qt::UserRole,
        // Asked per row: false marks a VTIR cell whose measurement has no VTIR.
        ColumnInUseRole = Qt::UserRole + 1
    };
    // Has to match the column numbers 0 to 9 that the items and the header use.
    static constexpr int kColumnCount = 10;

    explicit KessaSelectedMeasurementsModel(QObject *parent = nullptr);
    ~KessaSelectedMeasurementsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

public Q_SLOTS:
    virtual void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    virtual void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    virtual void measurementChanged();
    virtual void measurementChanged(int changeType);

Q_SIGNALS:
    // A request, despite the name: it is emitted while the row is still there, and
    // removeMeasurement() then takes the row out.
    void sigMeasurementRemoved(QSharedPointer<KessaPlotMeasurement> measurement);
    // Emitted with true, together with sigSwitchToPeak, when a removal leaves no rows.
    void sigLastRemoved(bool enabled);
    void sigSwitchToPeak(bool enabled);

protected:
    // Empty in this class and called between Qt's begin and end calls, after items has changed.
    virtual void onRowsInserted(const QModelIndex &parent, int first, int last);
    virtual void onRowsRemoved(const QModelIndex &parent, int first, int last);

    QList<KessaSelectedMeasurementModelItem> items;
    std::unique_ptr<KessaSelectedMeasurementsHeader> header;

private:
    bool isRow(const QModelIndex &index) const;
    int rowOf(const QSharedPointer<KessaPlotMeasurement> &measurement) const;
    void updateHeader();
};

#endif // KESSASELECTEDMEASUREMENTSMODEL_H
