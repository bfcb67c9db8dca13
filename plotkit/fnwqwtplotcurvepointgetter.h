#ifndef FNWQWTPLOTCURVEPOINTGETTER_H
#define FNWQWTPLOTCURVEPOINTGETTER_H

#include "qdfenwawidgets_export.h"

#include <QPoint>
#include <QPointF>

class FNWPlot;
class QwtPlotCurve;

// Finds the curve sample nearest to a position on an FNWPlot and steps from
// a found sample to its neighbours. Only the curves listed by the plot
// (added with FNWPlot::addCurve) take part, in the order of that list.
class QD_FENWAWIDGETS_EXPORT FNWQwtPlotCurvePointGetter
{
public:
    // A found sample. Travels by value through signals and slots.
    struct PlotCurvePoint
    {
        QPointF point;                  // plot (scale) coordinates
        QwtPlotCurve *curve = nullptr;  // not owned
        double distance = 0.0;          // vertical distance of a search result, 0.0 when stepped
        unsigned int index = 0;         // index in the curve's series
        bool valid = false;
    };

    explicit FNWQwtPlotCurvePointGetter(FNWPlot *plot);

    // pos in plot coordinates (bottom and left axis)
    PlotCurvePoint getCurvePoint(QPointF pos);
    // pos in canvas pixels
    PlotCurvePoint getCurvePointByWidgetCoords(QPointF pos);

    // Index of the sample horizontally nearest to a canvas pixel position,
    // or -1. dx receives the horizontal pixel distance, dy the vertical
    // distance in plot units.
    int closestPoint(QwtPlotCurve *curve, const QPoint &pos, double *dx, double *dy) const;

    PlotCurvePoint getNextCurvePoint(PlotCurvePoint point);
    PlotCurvePoint getPrevCurvePoint(PlotCurvePoint point);
    PlotCurvePoint getNextCurveForPoint(PlotCurvePoint point);
    PlotCurvePoint getPrevCurveForPoint(PlotCurvePoint point);

    PlotCurvePoint getCurvePoint(unsigned int curveIndex, unsigned int sampleIndex);
    QwtPlotCurve *getCurveByIndex(int curveIndex);
    int getNumCurves();
    int getCurveIndex(PlotCurvePoint point);

    static double distance(double x1, double y1, double x2, double y2);

private:
    FNWPlot *m_plot;
    double m_tolerancePercent;
};

#endif // FNWQWTPLOTCURVEPOINTGETTER_H
