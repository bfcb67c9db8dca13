/*
 * Converts values between an input and an output unit and rounds or formats them for display.
 * Lengths and speeds go through millimetres, the other quantities through direct pairs; -1.0 is
 * returned where no conversion exists. The object keeps the two current units with their rounding,
 * and per-unit tables from which a change of unit loads that rounding. convertInValue() leads from
 * the input to the output unit, convertOutValue() back, so units and rounding have to be set
 * before either is used.
 */
#include "fnlocaleunits.h"

#include <QLocale>

#include <cmath>

namespace {

const double kMmPerInch = 25.4;
// The reciprocal of kFeetPerMm instead of the exact 304.8, so that a conversion to feet and back
// cancels out to within double rounding.
const double kMmPerFoot = 304.80000000029014;
const double kFeetPerMm = 3.28083989501 / 1000.0;
const double kKpaPerInHg = 3.386389;
const double kLiterPerMinPerCfm = 28.3168466;

// Speeds count as lengths: the seconds are the same on both sides, so a length's factor fits.
bool isLengthFamily(FNLocaleUnits::Units u)
{
    switch (u) {
    case FNLocaleUnits::UNITS_UM:
    case FNLocaleUnits::UNITS_MM:
    case FNLocaleUnits::UNITS_INCH:
    case FNLocaleUnits::UNITS_MILS:
    case FNLocaleUnits::UNITS_MM_PER_SEC:
    case FNLocaleUnits::UNITS_INCH_PER_SEC:
    case FNLocaleUnits::UNITS_M_PER_SEC:
    case FNLocaleUnits::UNITS_CUSTOM_LENGTH:
    case FNLocaleUnits::UNITS_M:
    case FNLocaleUnits::UNITS_FT:
    case FNLocaleUnits::UNITS_FT_PER_SEC:
        return true;
    default:
        return false;
    }
}

// qRound's halves-upward rule; beyond int, where qRound is undefined, the same
// rule in double. Non-finite values pass through.
double roundHalfUp(double value)
{
    // qRound returns int, so only values inside that range may reach it.
    if (value > -2147483648.0 && value < 2147483647.0)
        return qRound(value);
    return std::isfinite(value) ? std::floor(value + 0.5) : value;
}

} // namespace

// The current precisions and the step are copies from the maps for the units in use; the unit
// setters renew them.
class FNLocaleUnits::PrivateData
{
public:
    Units inputUnits = UNITS_MM;
    Units outputUnits = UNITS_MM;
    // A negative precision turns rounding off.
    int inputPrecision = -1;
    int outputPrecision = -1;
    // Above 0 it takes the place of the output precision.
    double outputRoundingStep = -1.0;
    // Millimetres in one custom unit. It also serves as a divisor, so it must not be 0.
    double lengthFactor = 1.0;
    QString lengthUnitString;
    QMap<Units, int> inputPrecisionMap;
    QMap<Units, int> outputPrecisionMap;
    QMap<Units, double> outputRoundingMap;

    double toMM(Units from, double x) const
    {
        switch (from) {
        case UNITS_UM:
            return x / 1000.0;
        case UNITS_MM:
        case UNITS_MM_PER_SEC:
            return x;
        case UNITS_INCH:
        case UNITS_INCH_PER_SEC:
            return x * kMmPerInch;
        case UNITS_MILS:
            return x * kMmPerInch / 1000.0;
        case UNITS_M_PER_SEC:
        case UNITS_M:
            return x * 1000.0;
        case UNITS_CUSTOM_LENGTH:
            return x * lengthFactor;
        case UNITS_FT:
        case UNITS_FT_PER_SEC:
            return x * kMmPerFoot;
        default:
            return -1.0;
        }
    }
};

FNLocaleUnits::FNLocaleUnits(QObject *parent)
    : QObject(parent)
    , d_data(new PrivateData)
{
}

FNLocaleUnits::~FNLocaleUnits()
{
    delete d_data;
}

FNLocaleUnits::Units FNLocaleUnits::getInputUnits() const { return d_data->inputUnits; }
FNLocaleUnits::Units FNLocaleUnits::getOutputUnits() const { return d_data->outputUnits; }
int FNLocaleUnits::getInputPrecision() const { return d_data->inputPrecision; }
int FNLocaleUnits::getOutputPrecision() const { return d_data->outputPrecision; }

// A unit without a table entry leaves the precision as it was. The signal goes out even when the
// unit is the same.
void FNLocaleUnits::setInputUnits(FNLocaleUnits::Units inputUnits)
{
    d_data->inputUnits = inputUnits;
    const auto it = d_data->inputPrecisionMap.constFind(inputUnits);
    if (it != d_data->inputPrecisionMap.constEnd())
        d_data->inputPrecision = it.value();
    Q_EMIT sigInputUnitsChanged();
}

// Loads step and precision before the signal, so a slot that converts at once already works with
// the new rounding.
void FNLocaleUnits::setOutputUnits(FNLocaleUnits::Units outputUnits)
{
    d_data->outputUnits = outputUnits;
    const auto step = d_data->outputRoundingMap.constFind(outputUnits);
    if (step != d_data->outputRoundingMap.constEnd())
        d_data->outputRoundingStep = step.value();
    const auto precision = d_data->outputPrecisionMap.constFind(outputUnits);
    if (precision != d_data->outputPrecisionMap.constEnd())
        d_data->outputPrecision = precision.value();
    Q_EMIT sigOutputUnitsChanged();
}

void FNLocaleUnits::setInputPrecision(Units units, int precision)
{
    d_data->inputPrecisionMap.insert(units, precision);
    // Setting the current unit again makes a changed entry take effect at once; the signal goes
    // out even when the entry is for another unit.
    setInputUnits(d_data->inputUnits);
}

void FNLocaleUnits::setOutputPrecision(Units units, int precision)
{
    d_data->outputPrecisionMap.insert(units, precision);
    setOutputUnits(d_data->outputUnits);
}

// A step of 0 or less switches the unit back to rounding by output precision, since
// convertInValue() uses only positive steps.
void FNLocaleUnits::setMultipleOutputRounding(Units units, double step)
{
    d_data->outputRoundingMap.insert(units, step);
    setOutputUnits(d_data->outputUnits);
}

void FNLocaleUnits::setLengthFactor(double factor) { d_data->lengthFactor = factor; }
double FNLocaleUnits::getLengthFactor() const { return d_data->lengthFactor; }
void FNLocaleUnits::setLengthUnitString(const QString &name) { d_data->lengthUnitString = name; }
QString FNLocaleUnits::getLengthUnitString() const { return d_data->lengthUnitString; }

QString FNLocaleUnits::getUnitsString(Units units) const
{
    switch (units) {
    case UNITS_UM: return QStringLiteral("\u00b5m");
    case UNITS_MM: return QStringLiteral("mm");
    case UNITS_INCH: return QStringLiteral("inch");
    case UNITS_MILS: return QStringLiteral("mils");
    case UNITS_MM_PER_SEC: return QStringLiteral("mm/sec");
    case UNITS_INCH_PER_SEC: return QStringLiteral("inch/sec");
    case UNITS_KPA: return QStringLiteral("kPa");
    case UNITS_INHG: return QStringLiteral("inHg");
    case UNITS_LITER_PER_MIN: return QStringLiteral("l/min");
    case UNITS_M_PER_SEC: return QStringLiteral("m/sec");
    case UNITS_CUSTOM_LENGTH: return d_data->lengthUnitString;
    case UNITS_NONE: return QString();
    case UNITS_M: return QStringLiteral("m");
    case UNITS_SEC: return QStringLiteral("sec");
    case UNITS_VOLT: return QStringLiteral("volt");
    case UNITS_MSEC: return QStringLiteral("ms");
    case UNITS_PERCENT: return QStringLiteral("%");
    case UNITS_FT: return QStringLiteral("ft");
    case UNITS_FT_PER_SEC: return QStringLiteral("ft/sec");
    case UNITS_CFM: return QStringLiteral("CFM");
    case UNITS_CELSIUS: return QStringLiteral("\u00b0C");
    case UNITS_FAHRENHEIT: return QStringLiteral("\u00b0F");
    }
    // Reached only by a value that matches none of the cases above.
    return QStringLiteral("???");
}

QString FNLocaleUnits::getInputUnitsString() const { return getUnitsString(d_data->inputUnits); }
QString FNLocaleUnits::getOutputUnitsString() const { return getUnitsString(d_data->outputUnits); }

double FNLocaleUnits::convertFromMM(Units to, double mm) const
{
    switch (to) {
    case UNITS_UM:
        return mm * 1000.0;
    case UNITS_MM:
    case UNITS_MM_PER_SEC:
        return mm;
    case UNITS_INCH:
    case UNITS_INCH_PER_SEC:
        return mm / kMmPerInch;
    // 1 mm is about 39.37 mils; times 25 this rounds to 984, which gives 39.36.
    case UNITS_MILS:
        // mils are always whole multiples of 1/25 mil
        return qRound(mm * 1000.0 / kMmPerInch * 25.0) / 25.0;
    case UNITS_M_PER_SEC:
    case UNITS_M:
        return mm * 0.001;
    case UNITS_CUSTOM_LENGTH:
        return mm / d_data->lengthFactor;
    case UNITS_FT:
    case UNITS_FT_PER_SEC:
        return mm * kFeetPerMm;
    default:
        return -1.0;
    }
}

// A length converted to a unit outside its family ends in the default of convertFromMM(), -1.0.
// Other units know only their partner, so even kPa to kPa gives -1.0, which is why the callers
// below compare the units first. UNITS_NONE passes its value on whatever the target.
double FNLocaleUnits::convertValue(Units from, Units to, double value) const
{
    if (isLengthFamily(from))
        return convertFromMM(to, d_data->toMM(from, value));

    switch (from) {
    case UNITS_NONE:
        return value;
    case UNITS_KPA:
        return to == UNITS_INHG ? value / kKpaPerInHg : -1.0;
    case UNITS_INHG:
        return to == UNITS_KPA ? value * kKpaPerInHg : -1.0;
    case UNITS_LITER_PER_MIN:
        return to == UNITS_CFM ? value / kLiterPerMinPerCfm : -1.0;
    case UNITS_CFM:
        return to == UNITS_LITER_PER_MIN ? value * kLiterPerMinPerCfm : -1.0;
    case UNITS_SEC:
        return to == UNITS_MSEC ? value * 1000.0 : -1.0;
    case UNITS_MSEC:
        return to == UNITS_SEC ? value / 1000.0 : -1.0;
    case UNITS_CELSIUS:
        return to == UNITS_FAHRENHEIT ? value * 9.0 / 5.0 + 32.0 : -1.0;
    case UNITS_FAHRENHEIT:
        return to == UNITS_CELSIUS ? (value - 32.0) * 5.0 / 9.0 : -1.0;
    default:
        return -1.0;
    }
}

// 1.25 with precision 1 scales to 12.5, rounds to 13 and gives 1.3; -1.25 gives -1.2, as halves go
// upward.
double FNLocaleUnits::roundValue(double value, int precision) const
{
    const double scale = std::pow(10.0, double(precision));
    // A value too large to scale has no digits behind the point left to round:
    // 1e308 stays 1e308 instead of becoming infinite.
    if (!std::isfinite(value * scale))
        return value;
    return roundHalfUp(value * scale) / scale;
}

double FNLocaleUnits::roundInValue(double value) const
{
    return d_data->inputPrecision < 0 ? value : roundValue(value, d_data->inputPrecision);
}

double FNLocaleUnits::roundOutValue(double value) const
{
    return d_data->outputPrecision < 0 ? value : roundValue(value, d_data->outputPrecision);
}

// With step 0.05, 0.13 is 2.6 steps, rounds to 3 and gives 0.15. The step must not be 0.
double FNLocaleUnits::multipleRoundValue(double value, double step) const
{
    return step * roundHalfUp(value / step);
}

// Rounds even when the units are equal. 10 mm is about 0.3937 inch: precision 3 gives 0.394, while
// a step of 0.05 gives 0.4, as the step wins over the precision.
double FNLocaleUnits::convertInValue(double value) const
{
    const double v = d_data->inputUnits == d_data->outputUnits
        ? value
        : convertValue(d_data->inputUnits, d_data->outputUnits, value);
    if (d_data->outputRoundingStep > 0.0)
        return multipleRoundValue(v, d_data->outputRoundingStep);
    return roundOutValue(v);
}

// Equal units return the value untouched, unlike in convertInValue(). Otherwise the input
// precision rounds, since the result is in the input unit; the output step plays no part.
double FNLocaleUnits::convertOutValue(double value) const
{
    if (d_data->inputUnits == d_data->outputUnits)
        return value;
    return roundInValue(convertValue(d_data->outputUnits, d_data->inputUnits, value));
}

// For the views: in the default locale, which the program sets to its language,
// and without group separators, which a typed number may not carry.
static QString numberText(double value, int precision)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // The 'f' format avoids exponents; a negative precision shows six decimals.
    return locale.toString(value, 'f', precision < 0 ? 6 : precision);
}

QString FNLocaleUnits::convertInValueStr(double value) const
{
    return numberText(convertInValue(value), d_data->outputPrecision);
}

QString FNLocaleUnits::convertOutValueStr(double value) const
{
    return numberText(convertOutValue(value), d_data->outputPrecision);
}

// Builds a pattern of zeros for a number: -123.4 with output precision 2 gives -000.00. The value
// is taken as it is, without conversion.
QString FNLocaleUnits::fontString(double value) const
{
    // log10(0) is minus infinity, which has no int value, so zero and near-zero values leave here.
    if (std::fabs(value) <= 1e-12)
        return QStringLiteral("0");

    QString text;
    if (value < 0.0)
        text += QLatin1Char('-');
    // log10(123.4) is about 2.09; plus 1 and cut to int, this gives 3 digits. Magnitudes below 1
    // give 0 or less and add no digits.
    const int digits = int(std::log10(std::fabs(value)) + 1);
    if (digits > 0)
        text += QString(digits, QLatin1Char('0'));
    if (d_data->outputPrecision > 0) {
        text += QLatin1Char('.');
        text += QString(d_data->outputPrecision, QLatin1Char('0'));
    }
    return text;
}
