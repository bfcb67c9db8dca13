/*
 * Formats stored values through the unit conversion, replacing those that cannot be shown.
 */
#include "kessavaluetext.h"

#include "kessalocaleunits.h"

#include <fnlocaleunits.h>

#include <cmath>

QString kessaAbsentValueText()
{
    return QStringLiteral("---");
}

QString kessaValueText(const FNLocaleUnits *units, double value)
{
    // The converted value is tested as well, since a finite input can still overflow in the
    // conversion.
    if (!std::isfinite(value) || !std::isfinite(units->convertInValue(value)))
        return kessaAbsentValueText();
    return units->convertInValueStr(value);
}

QString kessaDiameterText(double millimetres, bool stored, bool withUnit)
{
    const FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Diameter);
    const QString text = stored && millimetres != 0.0 ? kessaValueText(units, millimetres) : kessaAbsentValueText();
    // An absent diameter stays a bare "---", without a unit behind it.
    if (!withUnit || text == kessaAbsentValueText())
        return text;
    return QStringLiteral("%1 %2").arg(text, units->getOutputUnitsString());
}
