#ifndef KESSADATASETREMOVEACTIONCONTROLLER_H
#define KESSADATASETREMOVEACTIONCONTROLLER_H

#include "kessaselectionactioncontroller.h"

// Enables its actions while only data-set rows of the machine tree are selected.
class KessaDatasetRemoveActionController : public KessaSelectionActionController
{
    Q_OBJECT

public:
    KessaDatasetRemoveActionController(QItemSelectionModel *selectionModel, QAction *action);
    KessaDatasetRemoveActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions);
    ~KessaDatasetRemoveActionController() override;

protected:
    bool acceptsRow(const QModelIndex &index) const override;
    // A change of a measurement says nothing about the data sets selected.
    void refresh() override;
};

#endif // KESSADATASETREMOVEACTIONCONTROLLER_H
