#ifndef KESSAPCALARMMODEL_H
#define KESSAPCALARMMODEL_H

#include <QAbstractTableModel>
#include <QColor>
#include <QItemSelection>
#include <QList>
#include <QSharedPointer>
#include <QStandardItemModel>

class KessaAlarmInfo;
class KessaPlotMeasurement;
class QItemSelectionModel;

// The alarms the box recorded, for several plotted measurements side by side:
// per shown measurement a type column and a value-and-range column, one alarm
// per row. The two-level header (file name above the two titles) is a model of
// its own, handed to HierarchicalHeaderView through Qt::UserRole.
class KessaPCAlarmModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A fixed underlying type: any int passed in is a valid value, showing nothing.
    enum Mode : int { ShowAll = 0, ShowSelection = 1, ShowCurrent = 2 };

    KessaPCAlarmModel(QItemSelectionModel *selectionModel, QObject *parent);
    ~KessaPCAlarmModel() override;

    // A valid parent has no rows or columns, as in every table model.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public Q_SLOTS:
    void addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement);
    void measurementChanged(int changeType);
    void currentChanged(QModelIndex current, QModelIndex prev);
    void selectionChanged(QItemSelection current, QItemSelection prev);
    void setMode(KessaPCAlarmModel::Mode mode);
    void setModeShowAll();
    void setModeShowSelection();
    void setModeShowCurrent();

protected:
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;

private:
    QList<QSharedPointer<KessaPlotMeasurement>> measurementsToShow() const;
    void rebuildHeader(QStandardItemModel *model);
    QString alarmText(int kind, QSharedPointer<KessaPlotMeasurement> measurement,
                      const KessaAlarmInfo &alarm) const;
    double toDisplayPosition(QSharedPointer<KessaPlotMeasurement> measurement, int position) const;
    int maxAlarmCount() const;
    QVariant displayText(const QModelIndex &index) const;
    void resetAndRelayout();

    QItemSelectionModel *m_selectionModel;  // not owned; may be null
    QStandardItemModel m_headerModel;
    Mode m_mode = ShowSelection;
    QColor m_oddRowColor;
    QColor m_evenRowColor;
};

#endif // KESSAPCALARMMODEL_H
