#ifndef PLOTKITTESTHELPERS_H
#define PLOTKITTESTHELPERS_H

#include "fnwplot.h"
#include "fnwplotstyler.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>

#include <QStringList>
#include <QVector>

// A styler that writes down every call it gets.
class RecordingStyler : public FNWPlotStyler
{
public:
    void stylePlot(FNWPlot *) override { calls << QStringLiteral("plot"); }
    void styleGrid(QwtPlotGrid *) override { calls << QStringLiteral("grid"); }
    void styleCurve(QwtPlotCurve *curve, int index) override
    {
        calls << QStringLiteral("curve %1 %2").arg(curve->title().text()).arg(index);
    }
    void styleMarker(QwtPlotMarker *) override { calls << QStringLiteral("marker"); }

    QStringList calls;
};

// A styler that leaves everything as it is.
class PlainStyler : public FNWPlotStyler
{
public:
    void stylePlot(FNWPlot *) override {}
    void styleGrid(QwtPlotGrid *) override {}
    void styleCurve(QwtPlotCurve *, int) override {}
};

inline QwtPlotCurve *makeCurve(const QString &title, const QVector<QPointF> &samples)
{
    auto *curve = new QwtPlotCurve(title);
    curve->setSamples(samples);
    return curve;
}

inline QVector<QPointF> samplesOf(std::initializer_list<QPointF> points)
{
    return QVector<QPointF>(points);
}

// The plot with fixed axis ranges, so pixel positions are predictable.
inline void fixScales(FNWPlot *plot, double x0, double x1, double y0, double y1)
{
    plot->setAxisScale(QwtPlot::xBottom, x0, x1);
    plot->setAxisScale(QwtPlot::yLeft, y0, y1);
    plot->replot();
}

#endif // PLOTKITTESTHELPERS_H
