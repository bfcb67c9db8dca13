/*
 * Shows a day on an axis counted in hours from the data timestamp. initAxisRefine lets the base
 * class set up the value axis before it adds the hour axis. updateTitle converts an interval in
 * those same hours to dates, sets the caption and then emits changed, so listeners find the new
 * title in place.
 */
#include "fnwsmartdayhistogram.h"

#include <qwt_plot.h>

#include <QLocale>

namespace {
const qint64 kSecondsPerHour = 60 * 60;
}

FNWSmartDayHistogram::FNWSmartDayHistogram(QWidget *parent)
    : FNWSmartHistogram(parent)
{
}

FNWSmartDayHistogram::~FNWSmartDayHistogram() = default;

void FNWSmartDayHistogram::initAxisRefine()
{
    FNWSmartHistogram::initAxisRefine();
    setYAxisTitle();
    m_xScaleDraw = new xDayScaleDraw;
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Labels, true);
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Ticks, true);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MajorTick, 5);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MinorTick, 5);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MediumTick, 5);
    m_xScaleDraw->setLabelAlignment(Qt::AlignCenter);
    QwtPlot *p = plot();
    p->setAxisScaleDraw(QwtPlot::xBottom, m_xScaleDraw);
    p->setAxisMaxMajor(QwtPlot::xBottom, 4);
    p->setAxisMaxMinor(QwtPlot::xBottom, 6);
    // The step of 6 gives major ticks at 0, 6, 12, 18 and 24.
    p->setAxisScale(QwtPlot::xBottom, 0, 24, 6);
}

void FNWSmartDayHistogram::updateTitle(QwtInterval interval)
{
    const QDateTime first = dataTimestamp().addSecs(qint64(interval.minValue() * kSecondsPerHour));
    // The maximum is the right border of the last column, so one hour comes off. From midnight, 0
    // to 24 ends at 23:00 on the same date, whereas 6 to 30 ends at 05:00 the next day and gets a
    // two-date title.
    const QDateTime last
        = dataTimestamp().addSecs(qint64((interval.maxValue() - 1) * kSecondsPerHour));
    const QLocale locale;
    const QString longForm = QStringLiteral("ddd d MMMM");
    if (first.date().day() == last.date().day()) {
        setTitle(QStringLiteral("%1").arg(locale.toString(first.date(), longForm)));
    } else {
        // The start leaves out its month when the end date already shows the same one.
        const QString start = locale.toString(
            first.date(), first.date().month() == last.date().month() ? QStringLiteral("ddd d")
                                                                      : QStringLiteral("ddd d MMM"));
        setTitle(QStringLiteral("%1 %2 %3")
                     .arg(start, tr("t/m"), locale.toString(last.date(), longForm)));
    }
    Q_EMIT changed(this);
}
