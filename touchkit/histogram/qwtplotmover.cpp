/*
 * Shifts the axes of the plot behind the parent canvas, by dragging or by whole periods. A drag
 * arrives as the moved signal of the base class and runs through moveCanvas() and moveAxis(),
 * while the step methods end in showView(). Both paths store the start of the new view in pos,
 * from which the next step is computed, and report the axis with axisChanged. Steps need a period
 * other than 0 and land on multiples of it unless scaleToPeriodSize is off.
 */
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <cmath>
#include <limits>

namespace {

bool isValidAxis(int axis)
{
    return axis >= 0 && axis < QwtPlot::axisCnt;
}

// ceil and floor results become whole numbers only when they fit; anything else
// (NaN, infinity, out of range) is no grid position.
bool toWhole(double value, qint64 &whole)
{
    // The limit lies just below 2^63, about 9.22e18; converting a larger double to qint64 is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18)
        return false;
    whole = qint64(value);
    return true;
}

} // namespace

class QwtPlotMover::PrivateData
{
public:
    bool isAxisEnabled[QwtPlot::axisCnt] = {true, true, true, true};
    // Start of the view last shown by this class. It begins at 0 and does not follow a scale set
    // directly on the plot.
    double pos[QwtPlot::axisCnt] = {0, 0, 0, 0};
    double periodSize[QwtPlot::axisCnt] = {0, 0, 0, 0};
    // Invalid by default. An invalid interval contains no value, so no neighbouring period is
    // reported, while drags are then not limited.
    QwtInterval validInterval[QwtPlot::axisCnt];
    // When off, steps just add or subtract the period and do not look at the valid interval.
    bool scaleToPeriodSize = true;
};

QwtPlotMover::QwtPlotMover(QwtPlotCanvas *canvas)
    : QwtPannerBase(canvas)
    , d_data(new PrivateData)
{
    connect(this, &QwtPannerBase::moved, this, &QwtPlotMover::moveCanvas);
}

QwtPlotMover::~QwtPlotMover() = default;

QwtPlotCanvas *QwtPlotMover::canvas()
{
    return qobject_cast<QwtPlotCanvas *>(parentWidget());
}

const QwtPlotCanvas *QwtPlotMover::canvas() const
{
    // Null if the parent is not a QwtPlotCanvas; plot() then returns null too, which the step
    // methods and moveCanvas() check.
    return qobject_cast<const QwtPlotCanvas *>(parentWidget());
}

QwtPlot *QwtPlotMover::plot()
{
    QwtPlotCanvas *c = canvas();
    return c ? c->plot() : nullptr;
}

const QwtPlot *QwtPlotMover::plot() const
{
    const QwtPlotCanvas *c = canvas();
    return c ? c->plot() : nullptr;
}

void QwtPlotMover::setAxisEnabled(int axis, bool on)
{
    if (isValidAxis(axis))
        d_data->isAxisEnabled[axis] = on;
}

bool QwtPlotMover::isAxisEnabled(int axis) const
{
    return isValidAxis(axis) ? d_data->isAxisEnabled[axis] : true;
}

void QwtPlotMover::setAxisValidInterval(int axis, const QwtInterval &interval)
{
    if (isValidAxis(axis))
        d_data->validInterval[axis] = interval;
}

QwtInterval QwtPlotMover::axisValidInterval(int axis) const
{
    return isValidAxis(axis) ? d_data->validInterval[axis] : QwtInterval();
}

void QwtPlotMover::setAxisPeriod(int axis, double size)
{
    if (isValidAxis(axis))
        d_data->periodSize[axis] = size;
}

double QwtPlotMover::axisPeriodSize(int axis) const
{
    return isValidAxis(axis) ? d_data->periodSize[axis] : 0.0;
}

void QwtPlotMover::setScaleToPeriodSize(bool on)
{
    d_data->scaleToPeriodSize = on;
}

// A period of 0 (not set yet) has no neighbours and steps leave the axis alone.
bool QwtPlotMover::hasPeriod(int axis) const
{
    return isValidAxis(axis) && d_data->periodSize[axis] != 0.0;
}

bool QwtPlotMover::hasAxisPrevPeriod(int axis)
{
    if (!hasPeriod(axis))
        return false;
    const double p = d_data->periodSize[axis];
    const double pos = d_data->pos[axis];
    double t = pos - p;
    if (d_data->scaleToPeriodSize) {
        qint64 g;
        if (!toWhole(std::ceil(pos / p), g))
            return false;
        // Start of the previous grid period: period 7 and pos 10 give ceil(10 / 7) = 2 and t = 14
        // - 7 = 7.
        t = p * double(g) - p;
    }
    return d_data->validInterval[axis].contains(t);
}

bool QwtPlotMover::hasAxisNextPeriod(int axis)
{
    if (!hasPeriod(axis))
        return false;
    const double p = d_data->periodSize[axis];
    const double pos = d_data->pos[axis];
    double t = pos + p;
    if (d_data->scaleToPeriodSize) {
        qint64 g;
        if (!toWhole(std::floor(pos / p), g))
            return false;
        t = p * double(g) + p;
    }
    // Tested one unit past the start, so a period that would begin right on the upper end does not
    // count. With 0 to 14 valid and period 7, pos 0 tests 8 and passes, pos 7 tests 15 and fails.
    return d_data->validInterval[axis].contains(t + 1.0);
}

// Callers must have checked plot(). The step size is passed on unchanged, and the signal goes out
// after the replot, so receivers find the new view in place.
void QwtPlotMover::showView(int axis, double from, double to)
{
    QwtPlot *plt = plot();
    const double step = plt->axisStepSize(axis);
    plt->setAxisScale(axis, from, to, step);
    plt->replot();
    Q_EMIT axisChanged(axis);
}

void QwtPlotMover::moveAxisPrevPeriod(int axis)
{
    if (!hasPeriod(axis) || !plot())
        return;
    const double p = d_data->periodSize[axis];
    double &pos = d_data->pos[axis];
    if (!d_data->scaleToPeriodSize) {
        pos -= p;
        showView(axis, pos, pos + p);
        return;
    }
    qint64 whole;
    if (!toWhole(std::ceil(pos / p), whole))
        return;
    const double g = p * double(whole);
    const double s = g - p;
    const QwtInterval &v = d_data->validInterval[axis];
    // Without room for a step the view still snaps to the grid. With 0 to 28 valid and period 7,
    // pos 10 gives g = 14 and s = 7 and shows 7 to 14; pos 0 gives s = -7 and stays at 0 to 7.
    pos = g;
    if (v.contains(s) && v.contains(g)) {
        pos = s;
        showView(axis, s, g);
    } else {
        showView(axis, g, g + p);
    }
}

void QwtPlotMover::moveAxisNextPeriod(int axis)
{
    if (!hasPeriod(axis) || !plot())
        return;
    const double p = d_data->periodSize[axis];
    double &pos = d_data->pos[axis];
    if (!d_data->scaleToPeriodSize) {
        pos += p;
        showView(axis, pos, pos + p);
        return;
    }
    qint64 whole;
    if (!toWhole(std::floor(pos / p), whole))
        return;
    const double g = p * double(whole);
    const double s = g + p;
    const QwtInterval &v = d_data->validInterval[axis];
    pos = g;
    // The whole next view must fit. With 0 to 21 valid and period 7, pos 10 moves to 14 to 21;
    // from 14 the end would be 28, so the view stays.
    if (v.contains(s) && v.contains(s + p)) {
        pos = s;
        showView(axis, s, s + p);
    } else {
        showView(axis, g, g + p);
    }
}

void QwtPlotMover::moveAxisFirstPeriod(int axis)
{
    if (!hasPeriod(axis) || !plot())
        return;
    // Shows the period that closes the valid interval: 0 to 28 with period 7 gives 21 to 28.
    const double p = d_data->periodSize[axis];
    const double max = d_data->validInterval[axis].maxValue();
    d_data->pos[axis] = max - p;
    showView(axis, max - p, max);
}

void QwtPlotMover::moveAxis(int axis, double dPixels)
{
    QwtPlot *plt = plot();
    const QwtScaleMap map = plt->canvasMap(axis);
    const QwtScaleDiv &div = plt->axisScaleDiv(axis);
    // The shift is done in pixels and mapped back through the scale. At 100 pixels a unit, a drag
    // of 100 to the right turns 0 to 7 into -1 to 6.
    const double p1 = map.transform(div.lowerBound());
    const double p2 = map.transform(div.upperBound());
    double d1 = map.invTransform(p1 - dPixels);
    double d2 = map.invTransform(p2 - dPixels);
    const double step = plt->axisStepSize(axis);
    const QwtInterval &v = d_data->validInterval[axis];
    if (v.isValid() && !(v.contains(d1) && v.contains(d2))) {
        // Pinned to the end the view ran over.
        const double p = d_data->periodSize[axis];
        // The pinned view is one period wide, so an axis with a valid interval needs its period
        // set too. With 0 as minimum and period 7, -1 to 6 becomes 0 to 7.
        if (d1 < v.minValue()) {
            d1 = v.minValue();
            d2 = d1 + p;
        } else {
            d2 = v.maxValue();
            d1 = d2 - p;
        }
    }
    plt->setAxisScale(axis, d1, d2, step);
    d_data->pos[axis] = d1;
}

void QwtPlotMover::moveCanvas(int dx, int dy)
{
    QwtPlot *plt = plot();
    if ((dx == 0 && dy == 0) || !plt)
        return;
    const bool doAutoReplot = plt->autoReplot();
    // Held back so that the shifted axes are drawn in one replot. The signals follow in a loop of
    // their own, when the enabled axes have all been moved.
    plt->setAutoReplot(false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!d_data->isAxisEnabled[axis])
            continue;
        const bool horizontal = axis == QwtPlot::xBottom || axis == QwtPlot::xTop;
        moveAxis(axis, horizontal ? dx : dy);
    }
    plt->setAutoReplot(doAutoReplot);
    plt->replot();
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (d_data->isAxisEnabled[axis])
            Q_EMIT axisChanged(axis);
    }
}
