/*
 * Starts from the base value axis, then overrides its minor tick length of 4 with zero.
 */
#include "fnwmonthkwhscaledraw.h"

FNWMonthKWhScaleDraw::FNWMonthKWhScaleDraw(double unused)
    : FNWKWhScaleDraw(unused)
{
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setTickLength(QwtScaleDiv::MediumTick, 4);
    setTickLength(QwtScaleDiv::MajorTick, 4);
}

FNWMonthKWhScaleDraw::~FNWMonthKWhScaleDraw() = default;
