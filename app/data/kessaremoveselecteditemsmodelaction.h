#ifndef KESSAREMOVESELECTEDITEMSMODELACTION_H
#define KESSAREMOVESELECTEDITEMSMODELACTION_H

#include "kessamodelaction.h"

// Asks the model to remove every selected row, the highest row first.
class KessaRemoveSelectedItemsModelAction : public KessaModelAction
{
    Q_OBJECT

public:
    KessaRemoveSelectedItemsModelAction(QAbstractItemModel *model, QItemSelectionModel *selectionModel);
    ~KessaRemoveSelectedItemsModelAction() override;

public Q_SLOTS:
    void trigger() override;
};

#endif // KESSAREMOVESELECTEDITEMSMODELACTION_H
