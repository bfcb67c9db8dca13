/*
 * Answers each selection change by deselecting the indexes whose kind differs from the first one
 * listed; a valid parent marks a measurement row.
 */
#include "kessamachinetreeselectionmodel.h"

KessaMachineTreeSelectionModel::KessaMachineTreeSelectionModel(QAbstractItemModel *model)
    : QItemSelectionModel(model, model)
{
    connect(this, &QItemSelectionModel::selectionChanged, this,
            &KessaMachineTreeSelectionModel::selectionChanged);
}

KessaMachineTreeSelectionModel::~KessaMachineTreeSelectionModel() = default;

void KessaMachineTreeSelectionModel::selectionChanged(const QItemSelection &selected,
                                                      const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    const QModelIndexList list = selectedIndexes();
    if (list.size() < 2)
        return;
    const bool measurementKind = list.first().parent().isValid();
    for (const QModelIndex &index : list) {
        // Deselecting emits the signal again and re-enters this slot; the loop stays valid because
        // it walks its own copy of the indexes.
        if (index.parent().isValid() != measurementKind)
            select(index, QItemSelectionModel::Deselect);
    }
}
