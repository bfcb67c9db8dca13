#ifndef FNLOCALEUNITS_H
#define FNLOCALEUNITS_H

#include "qdfenwacore_export.h"

#include <QMap>
#include <QObject>
#include <QString>

// Converts values between the unit a value is held in (input) and the unit it
// is shown in (output), rounds them per unit and formats them as text.
class QD_FENWACORE_EXPORT FNLocaleUnits : public QObject
{
    Q_OBJECT

public:
    // The numeric values are stored and exchanged between deliverables: never renumber.
    // Fixed to int so that any stored number, -1 included, is a value of the type.
    enum Units : int {
        UNITS_UM = 0,
        UNITS_MM = 1,
        UNITS_INCH = 2,
        UNITS_MILS = 3,
        UNITS_MM_PER_SEC = 4,
        UNITS_INCH_PER_SEC = 5,
        UNITS_KPA = 6,
        UNITS_INHG = 7,
        UNITS_LITER_PER_MIN = 8,
        UNITS_M_PER_SEC = 9,
        UNITS_CUSTOM_LENGTH = 10,
        UNITS_NONE = 11,
        UNITS_M = 12,
        UNITS_SEC = 13,
        UNITS_VOLT = 14,
        UNITS_MSEC = 15,
        UNITS_PERCENT = 16,
        UNITS_FT = 17,
        UNITS_FT_PER_SEC = 18,
        UNITS_CFM = 19,
        UNITS_CELSIUS = 20,
        UNITS_FAHRENHEIT = 21
    };
    Q_ENUM(Units)

    explicit FNLocaleUnits(QObject *parent = nullptr);
    ~FNLocaleUnits() override;

    Units getInputUnits() const;
    Units getOutputUnits() const;
    int getInputPrecision() const;
    int getOutputPrecision() const;

    void setInputPrecision(Units units, int precision);
    void setOutputPrecision(Units units, int precision);
    void setMultipleOutputRounding(Units units, double step);

    void setLengthFactor(double factor);
    double getLengthFactor() const;
    void setLengthUnitString(const QString &name);
    QString getLengthUnitString() const;

    QString getUnitsString(Units units) const;
    QString getInputUnitsString() const;
    QString getOutputUnitsString() const;

    double convertFromMM(Units to, double mm) const;
    double convertValue(Units from, Units to, double value) const;

    double roundValue(double value, int precision) const;
    double roundInValue(double value) const;
    double roundOutValue(double value) const;
    double multipleRoundValue(double value, double step) const;

    double convertInValue(double value) const;
    double convertOutValue(double value) const;
    // Texts for the views, in the default locale: never for files or settings.
    QString convertInValueStr(double value) const;
    QString convertOutValueStr(double value) const;

    QString fontString(double value) const;

public Q_SLOTS:
    void setInputUnits(FNLocaleUnits::Units inputUnits);
    void setOutputUnits(FNLocaleUnits::Units outputUnits);

Q_SIGNALS:
    void sigInputUnitsChanged();
    void sigOutputUnitsChanged();

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNLOCALEUNITS_H
