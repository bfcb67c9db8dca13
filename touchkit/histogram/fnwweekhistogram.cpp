/*
 * Sets up a histogram whose x axis counts days from the data timestamp, and writes the visible
 * range of dates into its title.
 */
#include "fnwweekhistogram.h"

#include "fnwkwhscaledraw.h"
#include "fnwscaleengine.h"
#include "fnwweekscaledraw.h"

#include <qwt_plot.h>

#include <QLocale>

FNWWeekHistogram::FNWWeekHistogram(QWidget *parent)
    : FNWHistogram(parent)
{
}

FNWWeekHistogram::~FNWWeekHistogram() = default;

void FNWWeekHistogram::initAxisRefine()
{
    QwtPlot *p = plot();
    // The plot takes ownership of the scale draws and the engine, so they are not deleted here.
    p->setAxisScaleDraw(QwtPlot::xBottom, new FNWWeekScaleDraw(0.5));
    p->setAxisScaleEngine(QwtPlot::xBottom, new FNWScaleEngine(0.5));
    p->setAxisMaxMajor(QwtPlot::xBottom, 7);
    p->setAxisMaxMinor(QwtPlot::xBottom, 2);
    p->setAxisScale(QwtPlot::xBottom, 0, 7, 1);
    p->setAxisScaleDraw(QwtPlot::yLeft, new FNWKWhScaleDraw(1000.0));
    p->setAxisAutoScale(QwtPlot::yLeft, false);
    p->setAxisScale(QwtPlot::yLeft, 0, 10, 0);
    setYAxisTitle();
}

void FNWWeekHistogram::updateTitle(QwtInterval interval)
{
    const QDate first = dataTimestamp().date().addDays(qint64(interval.minValue()));
    // The upper bound is the end of the last day, hence the minus one: 0 to 7 from 3 June gives 3
    // and 9 June.
    const QDate last = dataTimestamp().date().addDays(qint64(interval.maxValue() - 1));
    const QLocale locale;
    const QString end = locale.toString(last, QStringLiteral("d MMMM"));
    const QString start = locale.toString(
        first, first.month() == last.month() ? QStringLiteral("d") : QStringLiteral("d MMM"));
    setTitle(QStringLiteral("%1 - %2 %3 %4").arg(tr("weekoverzicht"), start, tr("t/m"), end));
    Q_EMIT changed(this);
}
