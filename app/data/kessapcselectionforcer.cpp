/*
 * Runs one check whenever the selection, the current cell or the set of rows changes. The check
 * leaves things alone if the first selected row carries a plot measurement; otherwise it makes row
 * 0 current and selected, or clears the selection of an empty model.
 */
#include "kessapcselectionforcer.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QSharedPointer>

#include "kessaplotmeasurement.h"
#include "kessaselectedmeasurementsmodel.h"

KessaPCSelectionForcer::KessaPCSelectionForcer(QItemSelectionModel *selectionModel)
    : selectionModel(selectionModel)
{
    // The row signals come from the model set at this moment, so the selection model must have its
    // model before it is passed in.
    const QAbstractItemModel *model = selectionModel->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &KessaPCSelectionForcer::rowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &KessaPCSelectionForcer::rowsRemoved);
}

KessaPCSelectionForcer::~KessaPCSelectionForcer() = default;

void KessaPCSelectionForcer::currentChanged(const QModelIndex &, const QModelIndex &)
{
    check();
}

void KessaPCSelectionForcer::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    check();
}

void KessaPCSelectionForcer::rowsInserted(const QModelIndex &, int, int)
{
    check();
}

void KessaPCSelectionForcer::rowsRemoved(const QModelIndex &, int, int)
{
    check();
}

// Only the first selected row counts.
void KessaPCSelectionForcer::check()
{
    const QModelIndexList rows = selectionModel->selectedRows(0);
    if (!rows.isEmpty() && showsMeasurement(rows.first()))
        return;
    const QAbstractItemModel *model = selectionModel->model();
    if (model->rowCount(QModelIndex()) <= 0) {
        selectionModel->clearSelection();
        return;
    }
    const QModelIndex first = model->index(0, 0, QModelIndex());
    // Rows stretches the selection over the whole row: selectedRows(0) reports only rows with all
    // columns selected, so a single selected cell would not satisfy the next check.
    const auto flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel->setCurrentIndex(first, flags);
    selectionModel->select(first, flags);
}

bool KessaPCSelectionForcer::showsMeasurement(const QModelIndex &index) const
{
    // A variant that holds no such pointer converts to a null one, which counts as no measurement.
    return !selectionModel->model()
                ->data(index, KessaSelectedMeasurementsModel::PlotMeasurementRole)
                .value<QSharedPointer<KessaPlotMeasurement>>()
                .isNull();
}
