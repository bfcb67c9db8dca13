/*
 * Narrows KessaSelectionActionController to rows whose measurement is dirty, by overriding its row
 * test. No copy of the flag is kept here, so an answer holds only for the moment of the call.
 */
#ifndef KESSAMEASUREMENTISDIRTYACTIONCONTROLLER_H
#define KESSAMEASUREMENTISDIRTYACTIONCONTROLLER_H

#include "kessaselectionactioncontroller.h"

// Enables its actions while a selected plotted measurement has unsaved changes.
class KessaMeasurementIsDirtyActionController : public KessaSelectionActionController
{
    Q_OBJECT

public:
    KessaMeasurementIsDirtyActionController(QItemSelectionModel *selectionModel, QAction *action);
    KessaMeasurementIsDirtyActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions);
    ~KessaMeasurementIsDirtyActionController() override;

protected:
    bool acceptsRow(const QModelIndex &index) const override;
};

#endif // KESSAMEASUREMENTISDIRTYACTIONCONTROLLER_H
