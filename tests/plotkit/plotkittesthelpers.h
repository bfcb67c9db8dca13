#ifndef PLOTKITTESTHELPERS_H
#define PLOTKITTESTHELPERS_H

#include "fnwplot.h"
#include "fnwplotstyler.h"

#include "exposedwidget.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>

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

// Shows the plot with both axes hidden and sized so that one plot unit is
// exactly one canvas pixel: x from 0 to 400 rightwards, y from 0 to 300
// upwards. Positions and distances then come out exact.
inline bool showPixelExactPlot(FNWPlot *plot)
{
    plot->enableAxis(QwtPlot::xBottom, false);
    plot->enableAxis(QwtPlot::yLeft, false);
    QSize size(440, 340);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!kessaShowExposed(plot, size))
            return false;
        const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom);
        const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
        const int width = qRound(xMap.p2() - xMap.p1());
        const int height = qRound(yMap.p1() - yMap.p2());
        if (width == 400 && height == 300) {
            fixScales(plot, 0, 400, 0, 300);
            return true;
        }
        size += QSize(400 - width, 300 - height);
    }
    return false;
}

// Canvas pixel of a plot position on a pixel-exact plot.
inline QPoint pixelOf(const FNWPlot &plot, const QPointF &pos)
{
    return QPoint(qRound(plot.transform(QwtPlot::xBottom, pos.x())),
                  qRound(plot.transform(QwtPlot::yLeft, pos.y())));
}

#endif // PLOTKITTESTHELPERS_H
