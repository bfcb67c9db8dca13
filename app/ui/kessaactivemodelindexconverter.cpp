#include "kessaactivemodelindexconverter.h"

#include <kessaplotmeasurement.h>

#include <QItemSelectionModel>

namespace {

// The plot list answers the row's measurement in its first column only, and the
// current index may lie in any column of the row.
QSharedPointer<KessaPlotMeasurement> measurementAt(const QAbstractItemModel *model,
                                                   const QModelIndex &index)
{
    if (!model)
        return {};
    const QModelIndex first = index.isValid() ? index.sibling(index.row(), 0) : index;
    return model->data(first, Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
}

} // namespace

KessaActiveModelIndexConverter::KessaActiveModelIndexConverter(QItemSelectionModel *selectionModel)
    : m_selectionModel(selectionModel)
{
    connect(m_selectionModel, &QItemSelectionModel::currentChanged, this,
            &KessaActiveModelIndexConverter::onCurrentChanged);
}

KessaActiveModelIndexConverter::~KessaActiveModelIndexConverter() = default;

// Selects the whole row; the current index stays where it is.
void KessaActiveModelIndexConverter::selectCurrent(int num)
{
    const QAbstractItemModel *model = m_selectionModel->model();
    if (!model)
        return;
    const QItemSelection row(model->index(num, 0, QModelIndex()),
                             model->index(num, model->columnCount() - 1, QModelIndex()));
    m_selectionModel->select(row, QItemSelectionModel::ClearAndSelect);
}

// A click into another cell of the current row (the summary under the charts shows
// every column) leaves the measurement as it was: announced again, it would drop the
// Info tab's edits and reset the tables to their top.
void KessaActiveModelIndexConverter::onCurrentChanged(const QModelIndex &current,
                                                      const QModelIndex &previous)
{
    const QAbstractItemModel *model = m_selectionModel->model();
    const QSharedPointer<KessaPlotMeasurement> now = measurementAt(model, current);
    const QSharedPointer<KessaPlotMeasurement> before = measurementAt(model, previous);
    if (now == before)
        return;
    Q_EMIT currentChanged(now, before);
}
