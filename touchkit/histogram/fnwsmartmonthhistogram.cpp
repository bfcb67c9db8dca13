/*
 * Draws weeks as columns one unit wide and names the months they cover in the title.
 * initAxisRefine sets up both axes itself and does not call the base version. updateTitle also
 * moves the week labels to the current data timestamp and updates the child before it emits
 * changed.
 */
#include "fnwsmartmonthhistogram.h"

#include "fnwmonthkwhscaledraw.h"
#include "fnwscaleengine.h"

#include <qwt_plot.h>

#include <QLocale>

FNWSmartMonthHistogram::FNWSmartMonthHistogram(QWidget *parent)
    : FNWSmartHistogram(parent)
{
}

FNWSmartMonthHistogram::~FNWSmartMonthHistogram() = default;

void FNWSmartMonthHistogram::initAxisRefine()
{
    // This 0.5 must match the scale engine's offset below: the engine puts the first label at 0.5,
    // and the scale draw subtracts 0.5 to get week 0.
    m_xScaleDraw = new xMonthScaleDraw(0.5);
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
    p->setAxisMaxMajor(QwtPlot::xBottom, 5);
    p->setAxisMaxMinor(QwtPlot::xBottom, 2);
    p->setAxisScale(QwtPlot::xBottom, 0, 5, 1);
    p->setAxisScaleDraw(QwtPlot::yLeft, new FNWMonthKWhScaleDraw(999.0));
    p->setAxisAutoScale(QwtPlot::yLeft, false);
    p->setAxisScale(QwtPlot::yLeft, 0, 10, 0);
    setYAxisTitle();
}

void FNWSmartMonthHistogram::updateTitle(QwtInterval interval)
{
    // The scale draw is null until initAxisRefine has run.
    if (m_xScaleDraw)
        m_xScaleDraw->setStartTimestamp(dataTimestamp());
    const QDate first = dataTimestamp().date().addDays(qint64(interval.minValue() * 7));
    // Tells neighbouring months from a longer span. From 31 January in a common year, five weeks
    // end on 6 March while next is 28 February, so the title takes the "t/m" form.
    const QDate next = first.addMonths(1);
    // One day comes off because the maximum is the end border: 0 to 5 covers days 0 to 34.
    const QDate last = dataTimestamp().date().addDays(qint64(interval.maxValue() * 7 - 1));
    const QLocale locale;
    const QString month = QStringLiteral("MMMM");
    QString text;
    if (first.month() == last.month())
        text = locale.toString(first, month);
    else if (next.month() == last.month())
        text = QStringLiteral("%1 / %2").arg(locale.toString(first, month), locale.toString(last, month));
    else
        text = QStringLiteral("%1 %2 %3")
                   .arg(locale.toString(first, month), tr("t/m"), locale.toString(last, month));
    setTitle(QStringLiteral("%1").arg(text));
    if (getChild())
        getChild()->updateTitle(interval);
    Q_EMIT changed(this);
}
