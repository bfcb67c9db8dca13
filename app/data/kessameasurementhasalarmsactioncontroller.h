/*
 * Narrows KessaSelectionActionController to rows whose measurement has alarms, by overriding its
 * row test. The class adds no fields, so the answer is read from the measurement afresh on each
 * call.
 */
#ifndef KESSAMEASUREMENTHASALARMSACTIONCONTROLLER_H
#define KESSAMEASUREMENTHASALARMSACTIONCONTROLLER_H

#include "kessaselectionactioncontroller.h"

// Enables its actions while a selected plotted measurement has an alarm record.
class KessaMeasurementHasAlarmsActionController : public KessaSelectionActionController
{
    Q_OBJECT

public:
    KessaMeasurementHasAlarmsActionController(QItemSelectionModel *selectionModel, QAction *action);
    KessaMeasurementHasAlarmsActionController(QItemSelectionModel *selectionModel, const QList<QAction *> &actions);
    ~KessaMeasurementHasAlarmsActionController() override;

protected:
    bool acceptsRow(const QModelIndex &index) const override;
};

#endif // KESSAMEASUREMENTHASALARMSACTIONCONTROLLER_H
