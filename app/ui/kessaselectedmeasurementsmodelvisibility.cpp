/*
 * Narrows the plot list to the columns its rows use, by renumbering columns inside one model
 * object. The list visibleColumns holds the base model's column numbers, and calls from a view are
 * translated through it before they reach the base. Changes to the rows or to a measurement lead
 * to updateVisibleColumns(), which compares the list with the columns now in use and announces
 * each difference to the views. Since base and subclass share one object, each call must be
 * translated exactly once.
 */
#include "kessaselectedmeasurementsmodelvisibility.h"

#include <QSize>

using Base = KessaSelectedMeasurementsModel;

KessaSelectedMeasurementsModelVisibility::KessaSelectedMeasurementsModelVisibility(QObject *parent)
    : KessaSelectedMeasurementsModel(parent)
{
}

KessaSelectedMeasurementsModelVisibility::~KessaSelectedMeasurementsModelVisibility() = default;

int KessaSelectedMeasurementsModelVisibility::rowCount(const QModelIndex &parent) const
{
    // Rows whose removal is still open are added back, so the count holds steady while the columns
    // change within it.
    Q_UNUSED(parent)
    return Base::rowCount(QModelIndex()) + rowsBeingRemoved;
}

int KessaSelectedMeasurementsModelVisibility::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return visibleColumns.size();
}

QVariant KessaSelectedMeasurementsModelVisibility::data(const QModelIndex &index, int role) const
{
    return Base::data(mapToSource(index), role);
}

bool KessaSelectedMeasurementsModelVisibility::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return Base::setData(mapToSource(index), value, role);
}

QVariant KessaSelectedMeasurementsModelVisibility::headerData(int section, Qt::Orientation orientation,
                                                              int role) const
{
    // Only horizontal sections are columns and need translating; row numbers are the same in both
    // numberings.
    if (orientation == Qt::Horizontal)
        return Base::headerData(sourceColumn(section), orientation, role);
    return Base::headerData(section, orientation, role);
}

// The standard implementations read and write through data() and setData(),
// which map the column already: mapping here too would reach the wrong column.
QMap<int, QVariant> KessaSelectedMeasurementsModelVisibility::itemData(const QModelIndex &index) const
{
    return QAbstractItemModel::itemData(index);
}

bool KessaSelectedMeasurementsModelVisibility::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    return QAbstractItemModel::setItemData(index, roles);
}

bool KessaSelectedMeasurementsModelVisibility::insertRows(int row, int count, const QModelIndex &parent)
{
    // Goes past the direct base to Qt's default, which inserts nothing and returns false.
    return QAbstractItemModel::insertRows(row, count, parent);
}

bool KessaSelectedMeasurementsModelVisibility::insertColumns(int column, int count, const QModelIndex &parent)
{
    return QAbstractItemModel::insertColumns(sourceColumn(column), count, parent);
}

bool KessaSelectedMeasurementsModelVisibility::removeRows(int row, int count, const QModelIndex &parent)
{
    return Base::removeRows(row, count, parent);
}

bool KessaSelectedMeasurementsModelVisibility::removeColumns(int column, int count, const QModelIndex &parent)
{
    return QAbstractItemModel::removeColumns(sourceColumn(column), count, parent);
}

Qt::ItemFlags KessaSelectedMeasurementsModelVisibility::flags(const QModelIndex &index) const
{
    return Base::flags(mapToSource(index));
}

QModelIndexList KessaSelectedMeasurementsModelVisibility::match(const QModelIndex &start, int role,
                                                                const QVariant &value, int hits,
                                                                Qt::MatchFlags flags) const
{
    // Qt's search reads each cell through data(), so start keeps its visible column number here.
    return QAbstractItemModel::match(start, role, value, hits, flags);
}

QSize KessaSelectedMeasurementsModelVisibility::span(const QModelIndex &index) const
{
    return QAbstractItemModel::span(mapToSource(index));
}

int KessaSelectedMeasurementsModelVisibility::sourceColumn(int column) const
{
    // A number outside the list gives -1 instead of failing, so a stale column becomes an invalid
    // index further on.
    return visibleColumns.value(column, -1);
}

QModelIndex KessaSelectedMeasurementsModelVisibility::mapToSource(const QModelIndex &index) const
{
    // Invalid indexes pass through unchanged, as they have no column to translate.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return index;
    // The new index still belongs to this same model, so nothing shows that it is already
    // translated. With visibleColumns {0, 3}, column 1 becomes 3; translating it again would give
    // -1.
    return createIndex(index.row(), sourceColumn(index.column()), index.internalPointer());
}

bool KessaSelectedMeasurementsModelVisibility::isColumnVisible(int column) const
{
    // Takes a base column number. One row using the column is enough, and an empty list yields
    // false for each column.
    for (const KessaSelectedMeasurementModelItem &item : items) {
        if (item.data(column, ColumnInUseRole).toBool())
            return true;
    }
    return false;
}

// One column per step, so that views hear of every column that comes or goes.
void KessaSelectedMeasurementsModelVisibility::updateVisibleColumns()
{
    const QList<int> wanted = wantedColumns();
    // Each insertion puts the right column at the first wrong place, and surplus entries are
    // removed once the list is longer than wanted. Going from {0, 1} to {0, 2} passes through {0,
    // 2, 1}, so a column may be replaced without the list ever shrinking first.
    while (visibleColumns != wanted) {
        const int p = firstDifference(visibleColumns, wanted);
        if (wanted.size() >= visibleColumns.size()) {
            // The list may change only between the begin and end calls, because views ask for
            // columnCount() around them.
            beginInsertColumns(QModelIndex(), p, p);
            visibleColumns.insert(p, wanted.at(p));
            endInsertColumns();
        } else {
            beginRemoveColumns(QModelIndex(), p, p);
            if (p < visibleColumns.size())
                visibleColumns.removeAt(p);
            endRemoveColumns();
        }
    }
}

void KessaSelectedMeasurementsModelVisibility::addMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    Base::addMeasurement(measurement);
}

void KessaSelectedMeasurementsModelVisibility::removeMeasurement(QSharedPointer<KessaPlotMeasurement> measurement)
{
    Base::removeMeasurement(measurement);
}

void KessaSelectedMeasurementsModelVisibility::measurementChanged()
{
    // The columns are settled first, so that whatever the base does next meets the new column set.
    updateVisibleColumns();
    Base::measurementChanged();
}

void KessaSelectedMeasurementsModelVisibility::measurementChanged(int changeType)
{
    updateVisibleColumns();
    Base::measurementChanged(changeType);
}

void KessaSelectedMeasurementsModelVisibility::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    Q_UNUSED(first)
    Q_UNUSED(last)
    updateVisibleColumns();
}

// The columns go inside the open row removal, for which the views still have the
// removed rows: Qt moves persistent indexes there (a view's current cell, say) and
// needs those rows counted until the row removal ends.
void KessaSelectedMeasurementsModelVisibility::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(parent)
    rowsBeingRemoved = last - first + 1;
    updateVisibleColumns();
    // Without this reset rowCount() would go on counting rows that are gone.
    rowsBeingRemoved = 0;
}

QList<int> KessaSelectedMeasurementsModelVisibility::wantedColumns() const
{
    QList<int> wanted;
    // The base's own count is needed here: the override counts just the visible columns, so a
    // hidden one could not come back.
    const int count = Base::columnCount(QModelIndex());
    for (int column = 0; column < count; ++column) {
        if (isColumnVisible(column))
            wanted.append(column);
    }
    return wanted;
}

int KessaSelectedMeasurementsModelVisibility::firstDifference(const QList<int> &a, const QList<int> &b)
{
    // When one list begins with the whole of the other, the answer is the shorter length: {0, 1}
    // and {0, 1, 2} give 2, the place to insert or remove.
    const int shorter = qMin(a.size(), b.size());
    for (int p = 0; p < shorter; ++p) {
        if (a.at(p) != b.at(p))
            return p;
    }
    return shorter;
}
