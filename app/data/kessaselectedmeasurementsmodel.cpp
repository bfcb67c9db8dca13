/*
 * Keeps a list of row items and passes cell reads and writes to them, and title reads to a header
 * item. addMeasurement() and removeMeasurement() change the list inside Qt's begin and end calls,
 * connect or disconnect the measurement's change signals, and refresh the header. A removal by a
 * view takes a detour: removeRows() emits sigMeasurementRemoved, and the row goes only when
 * removeMeasurement() is called in answer. Change signals from the measurements end in
 * dataChanged.
 */
#include "kessaselectedmeasurementsmodel.h"

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsheader.h"

KessaSelectedMeasurementsModel::KessaSelectedMeasurementsModel(QObject *parent)
    : QAbstractTableModel(parent), header(new KessaSelectedMeasurementsHeader)
{
}

KessaSelectedMeasurementsModel::~KessaSelectedMeasurementsModel()
{
    header.reset();
    items.clear();
}

int KessaSelectedMeasurementsModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return items.size();
}

int KessaSelectedMeasurementsModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return kColumnCount;
}

QVariant KessaSelectedMeasurementsModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return QVariant();
    return items.at(index.row()).data(index.column(), role);
}

bool KessaSelectedMeasurementsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isRow(index))
        return false;
    return items[index.row()].setData(index.column(), value, role);
}

QVariant KessaSelectedMeasurementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical sections fall through to the Qt base class, which numbers the rows from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return header->data(section, Qt::DisplayRole);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KessaSelectedMeasurementsModel::flags(const QModelIndex &index) const
{
    if (!isRow(index))
        return Qt::NoItemFlags;
    return items.at(index.row()).flags(index.column());
}

// Asks the store; the row goes when the store announces the removal. A row whose
// measurement the store keeps (its save failed) stays, and that is no removal.
bool KessaSelectedMeasurementsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // One call asks for one row whatever the count; for several rows the caller repeats the call.
    Q_UNUSED(count)
    if (parent.isValid() || row < 0 || row >= items.size())
        return false;
    // Held by a copy, because the item may be gone once the signal below returns.
    const QSharedPointer<KessaPlotMeasurement> measurement = items.at(row).getMeasurement();
    Q_EMIT sigMeasurementRemoved(measurement);
    // Looked up again rather than assumed: over a direct connection removeMeasurement() has
    // already run by now, if the store let the measurement go.
    return rowOf(measurement) < 0;
}

void KessaSelectedMeasurementsModel::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    // Keeps null out of items, so rowOf() with a null pointer finds no row.
    if (!measurement)
        return;
    const int row = items.size();
    beginInsertRows(QModelIndex(), row, row);
    items.append(KessaSelectedMeasurementModelItem(measurement));
    connect(measurement.data(), &KessaPlotMeasurement::sigMeasurementChanged, this,
            qOverload<int>(&KessaSelectedMeasurementsModel::measurementChanged));
    connect(measurement->getMeasurement().data(), &KessaPCMeasurement::changed, this,
            qOverload<>(&KessaSelectedMeasurementsModel::measurementChanged));
    onRowsInserted(QModelIndex(), row, row);
    // Before endInsertRows(), so views that react to the finished insertion already read the new
    // titles.
    updateHeader();
    endInsertRows();
}

void KessaSelectedMeasurementsModel::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    const int row = rowOf(measurement);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    items.removeAt(row);
    // Without this, a measurement that lives on elsewhere would keep this model redrawing.
    disconnect(measurement.data(), nullptr, this, nullptr);
    disconnect(measurement->getMeasurement().data(), nullptr, this, nullptr);
    onRowsRemoved(QModelIndex(), row, row);
    if (items.isEmpty()) {
        Q_EMIT sigLastRemoved(true);
        Q_EMIT sigSwitchToPeak(true);
    }
    updateHeader();
    endRemoveRows();
}

// Everything may have changed: a redraw of the whole table is cheap at this size.
void KessaSelectedMeasurementsModel::measurementChanged()
{
    Q_EMIT dataChanged(QModelIndex(), QModelIndex());
}

void KessaSelectedMeasurementsModel::measurementChanged(int changeType)
{
    Q_UNUSED(changeType)
    Q_EMIT dataChanged(QModelIndex(), QModelIndex());
}

void KessaSelectedMeasurementsModel::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    Q_UNUSED(first)
    Q_UNUSED(last)
}

void KessaSelectedMeasurementsModel::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    Q_UNUSED(first)
    Q_UNUSED(last)
}

bool KessaSelectedMeasurementsModel::isRow(const QModelIndex &index) const
{
    // Refuses the invalid index, indexes of other models such as a proxy, and stale rows past the
    // end.
    return index.isValid() && index.model() == this && index.row() < items.size()
           && index.column() < kColumnCount;
}

int KessaSelectedMeasurementsModel::rowOf(const QSharedPointer<KessaPlotMeasurement> &measurement) const
{
    // A temporary item wraps the pointer, since operator== of the items compares just that; -1
    // means not found.
    return items.indexOf(KessaSelectedMeasurementModelItem(measurement));
}

// The header follows the first row and the VTIR span that the rows share.
void KessaSelectedMeasurementsModel::updateHeader()
{
    QList<QSharedPointer<KessaPlotMeasurement>> measurements;
    for (const KessaSelectedMeasurementModelItem &item : qAsConst(items))
        measurements.append(item.getMeasurement());
    // value(0) gives null for an empty list, which brings back the header's neutral titles.
    header->setMeasurement(measurements.value(0));
    header->setVtirValue(KessaPlotMeasurement::commonVtirValue(measurements));
}
