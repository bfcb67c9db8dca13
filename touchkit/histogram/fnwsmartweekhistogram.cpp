/*
 * Shows a week as seven columns, one unit per day. The base class prepares the value axis first,
 * then initAxisRefine adds the day axis with labels at the column centres. updateTitle counts days
 * from the data timestamp, writes the date range and emits changed afterwards.
 */
#include "fnwsmartweekhistogram.h"

#include "fnwscaleengine.h"

#include <qwt_plot.h>

#include <QLocale>

FNWSmartWeekHistogram::FNWSmartWeekHistogram(QWidget *parent)
    : FNWSmartHistogram(parent)
{
}

FNWSmartWeekHistogram::~FNWSmartWeekHistogram() = default;

void FNWSmartWeekHistogram::initAxisRefine()
{
    FNWSmartHistogram::initAxisRefine();
    setYAxisTitle();
    // Both 0.5 values belong together: the scale draw has to know where the engine puts the first
    // label.
    m_xScaleDraw = new xWeekScaleDraw(0.5);
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Labels, true);
    m_xScaleDraw->enableComponent(QwtAbstractScaleDraw::Ticks, true);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MajorTick, 0);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MinorTick, 0);
    m_xScaleDraw->setTickLength(QwtScaleDiv::MediumTick, 5);
    m_xScaleDraw->setLabelAlignment(Qt::AlignCenter);
    QwtPlot *p = plot();
    p->setAxisScaleDraw(QwtPlot::xBottom, m_xScaleDraw);
    p->setAxisScaleEngine(QwtPlot::xBottom, new FNWScaleEngine(0.5));
    p->setAxisMaxMajor(QwtPlot::xBottom, 7);
    p->setAxisMaxMinor(QwtPlot::xBottom, 2);
    p->setAxisScale(QwtPlot::xBottom, 0, 7, 1);
}

void FNWSmartWeekHistogram::updateTitle(QwtInterval interval)
{
    const QDate first = dataTimestamp().date().addDays(qint64(interval.minValue()));
    // The maximum is the border after the last day, so 0 to 7 ends on day 6.
    const QDate last = dataTimestamp().date().addDays(qint64(interval.maxValue() - 1));
    const QLocale locale;
    // From 7 July the title reads "7 t/m 13 July" in English; from 30 June the start becomes "30
    // Jun".
    const QString start = locale.toString(
        first, first.month() == last.month() ? QStringLiteral("d") : QStringLiteral("d MMM"));
    setTitle(QStringLiteral("%1 %2 %3")
                 .arg(start, tr("t/m"), locale.toString(last, QStringLiteral("d MMMM"))));
    Q_EMIT changed(this);
}
