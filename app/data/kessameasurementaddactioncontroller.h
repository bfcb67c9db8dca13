#ifndef KESSAMEASUREMENTADDACTIONCONTROLLER_H
#define KESSAMEASUREMENTADDACTIONCONTROLLER_H

#include "kessaselectionactioncontroller.h"

// Enables its actions while only measurement rows of the machine tree are selected.
class KessaMeasurementAddActionController : public KessaSelectionActionController
{
    Q_OBJECT

public:
    KessaMeasurementAddActionController(QItemSelectionModel *selectionModel, QAction *action);
    KessaMeasurementAddActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions);
    ~KessaMeasurementAddActionController() override;

protected:
    bool acceptsRow(const QModelIndex &index) const override;
};

#endif // KESSAMEASUREMENTADDACTIONCONTROLLER_H
