#include "kessapolarroundscaledraw.h"

#include <cmath>

#include <qwt_text.h>

namespace {

// 2^63: every double below it in size converts to qlonglong.
const double kLongLongLimit = 9223372036854775808.0;

} // namespace

KessaPolarRoundScaleDraw::KessaPolarRoundScaleDraw() = default;

KessaPolarRoundScaleDraw::~KessaPolarRoundScaleDraw() = default;

QwtText KessaPolarRoundScaleDraw::label(double value) const
{
    // Halves round upwards. Not a number has no label; a value beyond qlonglong
    // is written from the double, since the cast would be undefined.
    if (!std::isfinite(value))
        return QwtText();
    const double rounded = std::floor(value + 0.5);
    const bool fits = rounded >= -kLongLongLimit && rounded < kLongLongLimit;
    const QString text = fits ? QString::number(static_cast<qlonglong>(rounded)) : QString::number(rounded, 'f', 0);
    return QwtText(text, QwtText::AutoText);
}
