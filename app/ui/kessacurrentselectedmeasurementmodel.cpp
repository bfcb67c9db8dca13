/*
 * Forwards table queries to whichever model the selection's current index belongs to. Each method
 * fetches that index afresh through current(), so no state can go stale when the selection moves.
 * With no current index the table is empty: no rows, no columns, null values and no flags.
 */
#include "kessacurrentselectedmeasurementmodel.h"

#include <QItemSelectionModel>

KessaCurrentSelectedMeasurementModel::KessaCurrentSelectedMeasurementModel(
    QItemSelectionModel *selectionModel, QObject *parent)
    : QAbstractTableModel(parent)
    , m_selectionModel(selectionModel)
{
}

KessaCurrentSelectedMeasurementModel::~KessaCurrentSelectedMeasurementModel() = default;

// Valid means a row and a column of 0 or more in some model.
QModelIndex KessaCurrentSelectedMeasurementModel::current() const
{
    return m_selectionModel ? m_selectionModel->currentIndex() : QModelIndex();
}

// The source model's index of the current row, whatever row is asked for.
QModelIndex KessaCurrentSelectedMeasurementModel::index(int row, int column,
                                                        const QModelIndex &parent) const
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    const QModelIndex c = current();
    // With source row 4 current, index(0, 2) yields the source's cell (4, 2). The empty parent
    // means the current row has to be a top-level one.
    return c.isValid() ? c.model()->index(c.row(), column, QModelIndex()) : QModelIndex();
}

int KessaCurrentSelectedMeasurementModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return current().isValid() ? 1 : 0;
}

int KessaCurrentSelectedMeasurementModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    const QModelIndex c = current();
    return c.isValid() ? c.model()->columnCount(QModelIndex()) : 0;
}

QVariant KessaCurrentSelectedMeasurementModel::data(const QModelIndex &index, int role) const
{
    const QModelIndex c = current();
    // The index goes on untranslated, so it must be one that index() gave out. Its own row is
    // read, even if the current row has moved since.
    return c.isValid() ? c.model()->data(index, role) : QVariant();
}

QVariant KessaCurrentSelectedMeasurementModel::headerData(int section, Qt::Orientation orientation,
                                                          int role) const
{
    const QModelIndex c = current();
    // Columns are numbered as in the source, so a horizontal section needs no mapping.
    return c.isValid() ? c.model()->headerData(section, orientation, role) : QVariant();
}

// The current cell's flags, whichever cell is asked about.
Qt::ItemFlags KessaCurrentSelectedMeasurementModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    const QModelIndex c = current();
    return c.isValid() ? c.model()->flags(c) : Qt::NoItemFlags;
}
