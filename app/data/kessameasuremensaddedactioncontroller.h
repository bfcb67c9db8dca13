#ifndef KESSAMEASUREMENSADDEDACTIONCONTROLLER_H
#define KESSAMEASUREMENSADDEDACTIONCONTROLLER_H

#include "kessameasurementstoreactioncontroller.h"

// Enables its actions while at least one measurement is plotted.
class KessaMeasuremensAddedActionController : public KessaMeasurementStoreActionController
{
    Q_OBJECT

public:
    KessaMeasuremensAddedActionController(KessaSelectedMeasurementsStore *store, const QList<QAction *> &actions);
    ~KessaMeasuremensAddedActionController() override;

protected:
    void onCountChanged(int count) override;
};

#endif // KESSAMEASUREMENSADDEDACTIONCONTROLLER_H
