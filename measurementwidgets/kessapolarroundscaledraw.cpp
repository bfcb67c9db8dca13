#include "kessapolarroundscaledraw.h"

#include <cmath>

#include <qwt_text.h>

KessaPolarRoundScaleDraw::KessaPolarRoundScaleDraw() = default;

KessaPolarRoundScaleDraw::~KessaPolarRoundScaleDraw() = default;

QwtText KessaPolarRoundScaleDraw::label(double value) const
{
    // Halves round upwards.
    const qlonglong rounded = static_cast<qlonglong>(std::floor(value + 0.5));
    return QwtText(QString::number(rounded), QwtText::AutoText);
}
