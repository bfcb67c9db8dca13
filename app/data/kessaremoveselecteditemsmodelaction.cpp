#include "kessaremoveselecteditemsmodelaction.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <algorithm>

#include <kessapclog.h>

KessaRemoveSelectedItemsModelAction::KessaRemoveSelectedItemsModelAction(QAbstractItemModel *model,
                                                                         QItemSelectionModel *selectionModel)
    : KessaModelAction(model, selectionModel)
{
}

KessaRemoveSelectedItemsModelAction::~KessaRemoveSelectedItemsModelAction() = default;

void KessaRemoveSelectedItemsModelAction::trigger()
{
    qCDebug(lcPc) << "KessaRemoveSelectedItemsModelAction TRIGGER";
    if (!isReady())
        return;
    QModelIndexList rows = selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end());
    // A removal may ask the user to save, and refreshes during that question can
    // move or drop rows: follow each row rather than trusting its old number.
    QList<QPersistentModelIndex> pending;
    for (const QModelIndex &index : qAsConst(rows))
        pending.append(QPersistentModelIndex(index));
    for (int i = pending.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex &index = pending.at(i);
        if (!index.isValid())
            continue;
        const QModelIndex parent = index.model() ? index.parent() : QModelIndex();
        model()->removeRows(index.row(), 1, parent);
    }
}
