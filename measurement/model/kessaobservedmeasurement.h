#ifndef KESSAOBSERVEDMEASUREMENT_H
#define KESSAOBSERVEDMEASUREMENT_H

#include "kessawidgets_export.h"
#include "kessameasurement.h"

#include <QObject>

// A measurement that announces changes of its data by a signal.
class KESSAWIDGETS_EXPORT KessaObservedMeasurement : public QObject, public KessaMeasurement
{
    Q_OBJECT

public:
    KessaObservedMeasurement();
    // Shares the data objects of the given measurement.
    explicit KessaObservedMeasurement(KessaMeasurement measurement);
    ~KessaObservedMeasurement() override;

    void notifyUpdate(int eventType);

Q_SIGNALS:
    void onDataChangedEvent(int eventType);
};

#endif // KESSAOBSERVEDMEASUREMENT_H
