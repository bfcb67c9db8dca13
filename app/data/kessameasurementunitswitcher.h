#ifndef KESSAMEASUREMENTUNITSWITCHER_H
#define KESSAMEASUREMENTUNITSWITCHER_H

#include <QObject>

#include <kessalocaleunits.h>

class KessaSelectedMeasurementsStore;

// Switches the application's display unit system.
class KessaMeasurementUnitSwitcher : public QObject
{
    Q_OBJECT

public:
    // Neither the store nor the selection source is read; the application passes null for the latter.
    KessaMeasurementUnitSwitcher(KessaSelectedMeasurementsStore *store, QObject *selectionSource);
    ~KessaMeasurementUnitSwitcher() override;

public Q_SLOTS:
    void switchToUnitSystem(KessaLocaleUnits::System system);
    void switchToMetric();
    void switchToImperial();

private:
    // Kept as given; switching units needs neither.
    [[maybe_unused]] KessaSelectedMeasurementsStore *store;  // not owned
    [[maybe_unused]] QObject *selectionSource;               // not owned
};

#endif // KESSAMEASUREMENTUNITSWITCHER_H
