#include "kessameasurementhighlighter.h"

#include <QItemSelectionModel>

#include "kessaplotmeasurement.h"

namespace {
const double kSelectedZ = 101.0;
const double kUnselectedZ = 100.0;
}

KessaMeasurementHighlighter::KessaMeasurementHighlighter(QItemSelectionModel *selectionModel)
    : m_selectionModel(selectionModel)
{
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this,
            &KessaMeasurementHighlighter::onSelectionChanged);
}

KessaMeasurementHighlighter::~KessaMeasurementHighlighter() = default;

// Deselection first, so a measurement moved from one row to another ends raised.
void KessaMeasurementHighlighter::onSelectionChanged(const QItemSelection &selected,
                                                     const QItemSelection &deselected)
{
    highlight(deselected.indexes(), false);
    highlight(selected.indexes(), true);
}

// Only column 0 answers with the measurement, so each row is handled once.
void KessaMeasurementHighlighter::highlight(const QModelIndexList &indexes, bool selected)
{
    for (const QModelIndex &index : indexes) {
        const auto measurement =
            m_selectionModel->model()->data(index, Qt::UserRole).value<QSharedPointer<KessaPlotMeasurement>>();
        if (!measurement)
            continue;
        measurement->setZ(selected ? kSelectedZ : kUnselectedZ);
        // The same thickness again: restyles the curves and redraws the plots.
        measurement->setLineThickness(measurement->getLineThickness());
    }
}
