/*
 * Sets the look of an hour axis and turns scale values into hour labels.
 */
#include "fnwdayscaledraw.h"

FNWDayScaleDraw::FNWDayScaleDraw()
{
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    setTickLength(QwtScaleDiv::MinorTick, 18);
    setTickLength(QwtScaleDiv::MediumTick, 18);
    setTickLength(QwtScaleDiv::MajorTick, 40);
    setLabelAlignment(Qt::AlignCenter);
    setSpacing(10);
}

FNWDayScaleDraw::~FNWDayScaleDraw() = default;

QwtText FNWDayScaleDraw::label(double value) const
{
    int hour = qRound(value) % 24;
    // The remainder keeps the sign in C++: -1 gives -1 and becomes 23, while 24 gives 0.
    if (hour < 0)
        hour += 24;
    return QwtText(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')), QwtText::AutoText);
}
