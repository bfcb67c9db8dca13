#ifndef KESSAVALUETEXT_H
#define KESSAVALUETEXT_H

#include <QString>

class FNLocaleUnits;

// How the views and the report show a stored value: a value that is no finite
// number, or whose conversion to the display unit is not, shows as absent ("---")
// rather than as "nan", "inf" or a number it is not; any finite value shows as the
// number it is, a denormal as 0.00.
QString kessaAbsentValueText();
QString kessaValueText(const FNLocaleUnits *units, double value);

// A diameter in millimetres in the display unit, with the unit name when asked
// for. One not stored, or 0 (the box's "not measured"), is absent too.
QString kessaDiameterText(double millimetres, bool stored = true, bool withUnit = false);

#endif // KESSAVALUETEXT_H
