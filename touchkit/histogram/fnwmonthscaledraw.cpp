/*
 * Labels week positions with dates counted from a start timestamp, and gives empty labels until
 * one is set.
 */
#include "fnwmonthscaledraw.h"

#include <QLocale>

FNWMonthScaleDraw::FNWMonthScaleDraw(double start)
    : m_start(start)
{
    enableComponent(QwtAbstractScaleDraw::Backbone, false);
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setTickLength(QwtScaleDiv::MediumTick, 40);
    setTickLength(QwtScaleDiv::MajorTick, 0);
    setLabelAlignment(Qt::AlignCenter);
    setSpacing(15);
}

FNWMonthScaleDraw::~FNWMonthScaleDraw() = default;

void FNWMonthScaleDraw::setStartTimestamp(QDateTime timestamp)
{
    m_startTimestamp = timestamp;
    // Qwt caches label texts, so the old dates would stay visible without this.
    invalidateCache();
}

QwtText FNWMonthScaleDraw::label(double value) const
{
    if (m_startTimestamp.isNull())
        return QwtText(QString(), QwtText::AutoText);
    // With m_start 0.5, the tick at 2.5 rounds to week 2, which is 14 days after the start.
    const QDate date = m_startTimestamp.date().addDays(7 * qint64(qRound(value - m_start)));
    return QwtText(QLocale().toString(date, QStringLiteral("d MMM")), QwtText::AutoText);
}
