#ifndef KESSAMACHINEDETAILS_H
#define KESSAMACHINEDETAILS_H

#include "kessawidgets_export.h"

#include <QString>
#include <QtGlobal>

// The measured machine. The setters are virtual so that readers can build the
// details through them; the destructor is deliberately not.
class KESSAWIDGETS_EXPORT KessaMachineDetails
{
public:
    virtual void setName(QString value) { name = value; }
    virtual void setManufacturer(QString value) { manufacturer = value; }
    virtual void setModel(QString value) { model = value; }
    // A negative value (or NaN) means "no diameter"; the old value stays.
    virtual void setDiameter(double value)
    {
        if (value >= 0.0) {
            diameter = value;
            hasDiameter = true;
        } else {
            hasDiameter = false;
        }
    }
    virtual void setMeasuredDiameter(double value) { measuredDiameter = value; }
    virtual void setFilterEnabled(unsigned int value)
    {
        filterEnabled = value;
        hasFilterEnabled = true;
    }

    QString getName() const { return name; }
    QString getManufacturer() const { return manufacturer; }
    QString getModel() const { return model; }
    double getDiameter() const { return diameter; }

    // Diameters compare with a relative tolerance of 1e-12; the nominal
    // diameter's present flag does not take part.
    bool operator==(const KessaMachineDetails &other) const
    {
        return name == other.name && manufacturer == other.manufacturer && model == other.model
            && diameterEqual(diameter, other.diameter)
            && diameterEqual(measuredDiameter, other.measuredDiameter)
            && hasFilterEnabled == other.hasFilterEnabled
            && (!hasFilterEnabled || filterEnabled == other.filterEnabled);
    }
    bool operator!=(const KessaMachineDetails &other) const { return !(*this == other); }

    static bool diameterEqual(double a, double b)
    {
        if (qAbs(a) <= 1e-12 && qAbs(b) <= 1e-12)
            return true;
        return qAbs(a - b) <= 1e-12 * qMin(qAbs(a), qAbs(b));
    }

    QString name;
    QString manufacturer;
    QString model;
    // Whether the file held the text, an empty one too: a present empty text is
    // written back as it was read.
    bool hasManufacturer = false;
    bool hasModel = false;
    double diameter = 0.0;
    bool hasDiameter = false;
    // A diameter the file held that is none (negative or NaN): shown as none, and
    // written back as read until the user types or empties the diameter.
    double heldDiameter = 0.0;
    bool hasHeldDiameter = false;
    double measuredDiameter = 0.0;
    unsigned int filterEnabled = 0;
    bool hasFilterEnabled = false;
};

#endif // KESSAMACHINEDETAILS_H
