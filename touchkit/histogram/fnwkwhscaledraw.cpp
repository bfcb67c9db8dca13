/*
 * Prints each axis value with a fixed number of decimals, read from the base class whenever a
 * label is built.
 */
#include "fnwkwhscaledraw.h"

FNWKWhScaleDraw::FNWKWhScaleDraw(double)
{
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    setTickLength(QwtScaleDiv::MinorTick, 4);
    setTickLength(QwtScaleDiv::MediumTick, 4);
    setTickLength(QwtScaleDiv::MajorTick, 4);
    setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSpacing(8);
}

FNWKWhScaleDraw::~FNWKWhScaleDraw() = default;

QwtText FNWKWhScaleDraw::label(double value) const
{
    // %L1 uses the default locale's separators: 1234.5 with one digit becomes "1,234.5" in US
    // English.
    return QwtText(QStringLiteral("%L1").arg(value, 0, 'f', getDigits()), QwtText::AutoText);
}
