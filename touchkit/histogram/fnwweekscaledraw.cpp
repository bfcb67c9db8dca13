/*
 * Labels the ticks of an axis with short day names, counted from a start value.
 */
#include "fnwweekscaledraw.h"

#include <QLocale>

FNWWeekScaleDraw::FNWWeekScaleDraw(double start)
    : m_start(start)
{
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setTickLength(QwtScaleDiv::MediumTick, 40);
    setTickLength(QwtScaleDiv::MajorTick, 0);
    setLabelAlignment(Qt::AlignCenter);
    setSpacing(15);
}

FNWWeekScaleDraw::~FNWWeekScaleDraw() = default;

QwtText FNWWeekScaleDraw::label(double value) const
{
    const int d = qRound(value - m_start);
    // With start 0.5 a tick at 2.5 gives d = 2 and day 3, Wednesday. Adding 7 keeps d = -1 at day
    // 7, Sunday.
    const int day = ((d % 7) + 7) % 7 + 1;
    return QwtText(QLocale().dayName(day, QLocale::ShortFormat), QwtText::AutoText);
}
