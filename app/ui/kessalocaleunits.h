#ifndef KESSALOCALEUNITS_H
#define KESSALOCALEUNITS_H

#include <QHash>
#include <QObject>

class FNLocaleUnits;

// The application's display unit system: one process-wide object handing out a
// converter per displayed quantity for the current system.
class KessaLocaleUnits : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type: any int passed in is a valid value, answered as metric.
    enum System : int { Metric = 0, Imperial = 1 };
    Q_ENUM(System)

    enum Quantity { Speed = 0, Diameter = 1, Height = 2, Position = 3 };

    static KessaLocaleUnits *instance();

    ~KessaLocaleUnits() override;

    System unitSystem() const;
    FNLocaleUnits *unitsFor(int quantity) const;
    FNLocaleUnits *unitsFor(int quantity, System system) const;

Q_SIGNALS:
    void systemChanged(KessaLocaleUnits::System system);
    // Right after systemChanged, once every value shown follows the new system:
    // a plot replots here once, not once for each of its curves.
    void systemSwitched(KessaLocaleUnits::System system);

public Q_SLOTS:
    void setUnitSystem(KessaLocaleUnits::System system);

private:
    KessaLocaleUnits();
    void buildImperial();
    void buildMetric();

    static KessaLocaleUnits *s_instance;

    System m_system = Metric;
    QHash<int, FNLocaleUnits *> m_imperial;
    QHash<int, FNLocaleUnits *> m_metric;
};

#endif // KESSALOCALEUNITS_H
