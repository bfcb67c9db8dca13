/*
 * Turns a position on the plot into a sample of one of its curves, and moves from a found sample
 * to its neighbours. A search goes from plot units to whole pixels, asks closestPoint() for the
 * horizontally nearest sample of each eligible curve, and keeps the vertically closest one within
 * a tolerance. Stepping needs no search: it checks an index and reads the sample there. The getter
 * holds no search state, so a result carries its own curve pointer and index, and that curve must
 * still exist when the result is passed back in.
 */
#include "fnwqwtplotcurvepointgetter.h"

#include "fnwplot.h"
#include "fnwpointarray.h"

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QtMath>

#include <climits>
#include <cmath>

namespace {

// Truncates toward zero, saturating instead of overflowing.
int truncatedToInt(double value)
{
    // Converting NaN or a value outside the range of int is undefined in C++, so these cases are
    // answered before the cast.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

bool hasSamples(const QwtPlotCurve *curve)
{
    return curve && curve->data() && curve->dataSize() > 0;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint invalidPoint()
{
    FNWQwtPlotCurvePointGetter::PlotCurvePoint result;
    result.point = QPointF(0.0, 0.0);
    result.valid = false;
    return result;
}

// Reads the sample without a range check: callers make sure that index lies within the series.
FNWQwtPlotCurvePointGetter::PlotCurvePoint steppedPoint(QwtPlotCurve *curve, unsigned int index)
{
    FNWQwtPlotCurvePointGetter::PlotCurvePoint result;
    result.point = curve->sample(int(index));
    result.curve = curve;
    result.distance = 0.0;
    result.index = index;
    result.valid = true;
    return result;
}

} // namespace

FNWQwtPlotCurvePointGetter::FNWQwtPlotCurvePointGetter(FNWPlot *plot)
    : m_plot(plot)
    , m_tolerancePercent(10.0)
{
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint FNWQwtPlotCurvePointGetter::getCurvePoint(QPointF pos)
{
    PlotCurvePoint result = invalidPoint();
    // Larger than a useful distance, so that the first curve within tolerance can replace it. A
    // failed search returns with this value and valid false.
    result.distance = 2147483647.0;

    const QList<QwtPlotCurve *> curves = m_plot->getCurves();
    for (QwtPlotCurve *curve : curves) {
        if (!hasSamples(curve))
            continue;
        const size_t count = curve->dataSize();
        // A curve takes part while the position is not negative and lies left of its last sample;
        // at the last sample's x it is already skipped.
        if (!(curve->sample(int(count - 1)).x() > pos.x() && pos.x() >= 0.0))
            continue;

        // closestPoint() takes whole pixels, so dy is measured from the value at the truncated
        // pixel, not from pos.y() itself.
        const QPoint pixel(truncatedToInt(m_plot->transform(QwtPlot::xBottom, pos.x())),
                           truncatedToInt(m_plot->transform(QwtPlot::yLeft, pos.y())));
        double dy = 0.0;
        const int found = closestPoint(curve, pixel, nullptr, &dy);

        const QwtScaleDiv &yDiv = m_plot->axisScaleDiv(QwtPlot::yLeft);
        // A share of the left axis' span: with 10 percent and an axis from 0 to 50, a sample must
        // lie less than 5 units away vertically.
        const double tolerance = m_tolerancePercent * (yDiv.upperBound() - yDiv.lowerBound()) / 100.0;

        // The strict comparison lets the curve listed first win when two are equally close.
        if (found >= 0 && dy < tolerance && dy < result.distance) {
            result.point = curve->sample(found);
            result.curve = curve;
            result.distance = dy;
            result.index = unsigned(found);
            result.valid = true;
        }
    }
    return result;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getCurvePointByWidgetCoords(QPointF pos)
{
    // Goes through the bottom and left axes, the same two that getCurvePoint() uses to get back to
    // pixels.
    const double x = m_plot->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
    const double y = m_plot->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
    return getCurvePoint(QPointF(x, y));
}

namespace {

// A sample found by its horizontal pixel distance.
struct Nearest
{
    int index = -1;
    double dx = 1e10;
};

// The samples of [lo, hi) in order along x have their pixels in order along
// the window (one way or the other, as the map runs), so the distance falls up
// to the target pixel and rises from there on: the nearest sample is the last
// one before it or the first one at or after it, at its lowest index. The
// search reads some fifty samples where the scan reads the whole window.
Nearest searchOrdered(const FNWPointArray &array, const QwtScaleMap &xMap, size_t lo, size_t hi, double target)
{
    // Needs lo < hi, as both end samples are read. For pixels 10, 20, 20, 30 and target 22 the
    // first search stops at index 3, the first pixel not before the target. The sample before it
    // is 2 away, and the second search goes back to index 1, the first at that distance. Index 3
    // is 8 away and loses, so the answer is index 1 with distance 2.
    Nearest nearest;
    const auto pixelAt = [&](size_t i) { return xMap.transform(array.pointX(int(i))); };
    const auto distanceAt = [&](size_t i) { return qAbs(pixelAt(i) - target); };
    const bool rising = pixelAt(lo) <= pixelAt(hi - 1);
    size_t a = lo;
    size_t b = hi;
    while (a < b) {
        const size_t mid = a + (b - a) / 2;
        const double px = pixelAt(mid);
        if (rising ? px >= target : px <= target)
            b = mid;
        else
            a = mid + 1;
    }
    const size_t after = a;
    if (after > lo) {
        // Before the target one distance may repeat over several samples
        // (repeated x, or differences that round alike): the first.
        const double least = distanceAt(after - 1);
        // Distances do not grow from lo up to after - 1, so this finds the first one no larger
        // than least. The upper end already meets the condition and needs no test.
        a = lo;
        b = after - 1;
        while (a < b) {
            const size_t mid = a + (b - a) / 2;
            if (distanceAt(mid) <= least)
                b = mid;
            else
                a = mid + 1;
        }
        if (least < nearest.dx)
            nearest = {int(a), least};
    }
    // Strictly smaller, so on equal distances the earlier sample stays, as it does in scan().
    if (after < hi && distanceAt(after) < nearest.dx)
        nearest = {int(after), distanceAt(after)};
    return nearest;
}

// Every sample of [lo, hi) in turn, for samples in no known order (pointX() is
// what sample().x() answers).
Nearest scan(const QwtPlotCurve &curve, const QwtScaleMap &xMap, size_t lo, size_t hi, double target)
{
    // A NaN distance fails the comparison and is passed over. An empty window leaves the index at
    // -1.
    Nearest nearest;
    for (size_t i = lo; i < hi; ++i) {
        const double dx = qAbs(xMap.transform(curve.sample(int(i)).x()) - target);
        if (dx < nearest.dx)
            nearest = {int(i), dx};
    }
    return nearest;
}

} // namespace

int FNWQwtPlotCurvePointGetter::closestPoint(QwtPlotCurve *curve, const QPoint &pos,
                                             double *dx, double *dy) const
{
    // Returns before dx and dy are written, so a caller must look at the index first. A curve
    // attached to no plot has no scale maps to measure with.
    if (!curve || !curve->plot() || !hasSamples(curve))
        return -1;

    const QwtPlot *plot = curve->plot();
    const QwtScaleMap xMap = plot->canvasMap(curve->xAxis());
    const QwtScaleMap yMap = plot->canvasMap(curve->yAxis());

    const size_t count = curve->dataSize();
    const QPointF first = curve->sample(0);
    const QPointF last = curve->sample(int(count - 1));

    // Only a window of about 6 plot units on either side of the position is
    // searched, converted to indices as if the samples were evenly spaced from 0.
    size_t lo = 0;
    size_t hi = count;
    // Equal end positions would divide by zero; the whole series is searched then. Otherwise, 1001
    // samples from x 0 to 100 give a density of 10.01, and a position at 50 gives the bounds 440
    // and 560, so samples 440 to 559 are read.
    if (first.x() != last.x()) {
        const double density = double(count) / (last.x() - first.x());
        const double k = std::trunc(xMap.invTransform(pos.x()));
        const double loIndex = std::trunc((k - 6.0) * density);
        const double hiIndex = std::trunc((k + 6.0) * density);
        // Clamped before the cast, as a double too large for size_t must not be converted. With lo
        // at count the window is empty and the result is -1.
        if (loIndex > 0.0)
            lo = loIndex >= double(count) ? count : size_t(loIndex);
        if (hiIndex >= 0.0 && hiIndex < double(count))
            hi = size_t(hiIndex);
    }

    const FNWPointArray *array = dynamic_cast<const FNWPointArray *>(curve->data());
    // Bisection needs pixels in order: samples ascending in x and a linear map. Other series and
    // transformed scales are scanned.
    const bool ordered = array && array->ascendsInX() && !xMap.transformation();
    // The window must not be empty, and a NaN at either end would send the comparisons of the
    // bisection the wrong way.
    const bool searchable = ordered && lo < hi && !std::isnan(xMap.transform(array->pointX(int(lo))))
                            && !std::isnan(xMap.transform(array->pointX(int(hi - 1))));
    const Nearest nearest = searchable ? searchOrdered(*array, xMap, lo, hi, pos.x())
                                       : scan(*curve, xMap, lo, hi, pos.x());
    // Horizontal distance alone picks the sample; the vertical one is then worked out for it, in
    // units of the curve's own y axis.
    const double bestDy =
        nearest.index < 0 ? 1e10 : qAbs(curve->sample(nearest.index).y() - yMap.invTransform(pos.y()));

    if (dx)
        *dx = nearest.dx;
    if (dy)
        *dy = bestDy;
    return nearest.index;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getNextCurvePoint(PlotCurvePoint point)
{
    // The sum is made in size_t, so that where it is wider than unsigned int the largest index
    // does not wrap to 0. At the last sample the point comes back unchanged, with its distance.
    if (point.valid && hasSamples(point.curve) && size_t(point.index) + 1 < point.curve->dataSize())
        return steppedPoint(point.curve, point.index + 1);
    return point;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getPrevCurvePoint(PlotCurvePoint point)
{
    // Testing index > 0 first keeps the subtraction from wrapping. The bound matters when the
    // series has shrunk: index 5 still steps to 4 in a series of 5 samples, but stays as it is in
    // one of 3.
    if (point.valid && point.index > 0 && hasSamples(point.curve)
        && size_t(point.index) - 1 < point.curve->dataSize())
        return steppedPoint(point.curve, point.index - 1);
    return point;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getNextCurveForPoint(PlotCurvePoint point)
{
    if (!point.valid)
        return point;
    const int current = m_plot->getIndexOfCurve(point.curve);
    if (current < 0)
        return point;
    // On the last curve the point stays on that curve.
    const int target = current < m_plot->getNumCurves() - 1 ? current + 1 : current;
    // Keeps the sample index, not the x position, so curves sampled differently give a point at
    // another x. If the neighbour is too short for that index, the old point is kept.
    const PlotCurvePoint result = getCurvePoint(unsigned(target), point.index);
    return result.valid ? result : point;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getPrevCurveForPoint(PlotCurvePoint point)
{
    if (!point.valid)
        return point;
    const int current = m_plot->getIndexOfCurve(point.curve);
    if (current < 0)
        return point;
    // On the first curve the target is that curve itself: its sample is read afresh and the
    // distance becomes 0.0.
    const int target = current > 0 ? current - 1 : current;
    const PlotCurvePoint result = getCurvePoint(unsigned(target), point.index);
    return result.valid ? result : point;
}

FNWQwtPlotCurvePointGetter::PlotCurvePoint
FNWQwtPlotCurvePointGetter::getCurvePoint(unsigned int curveIndex, unsigned int sampleIndex)
{
    const QList<QwtPlotCurve *> &curves = m_plot->getCurves();
    if (curveIndex < unsigned(curves.size())) {
        QwtPlotCurve *curve = curves.at(int(curveIndex));
        if (hasSamples(curve) && size_t(sampleIndex) < curve->dataSize())
            return steppedPoint(curve, sampleIndex);
    }
    return invalidPoint();
}

QwtPlotCurve *FNWQwtPlotCurvePointGetter::getCurveByIndex(int curveIndex)
{
    // A signed index, unlike in getCurvePoint(), so negative values are rejected explicitly; a bad
    // index gives null.
    const QList<QwtPlotCurve *> &curves = m_plot->getCurves();
    if (curveIndex < 0 || curveIndex >= curves.size())
        return nullptr;
    return curves.at(curveIndex);
}

int FNWQwtPlotCurvePointGetter::getNumCurves()
{
    return m_plot->getNumCurves();
}

int FNWQwtPlotCurvePointGetter::getCurveIndex(PlotCurvePoint point)
{
    return m_plot->getIndexOfCurve(point.curve);
}

double FNWQwtPlotCurvePointGetter::distance(double x1, double y1, double x2, double y2)
{
    // Straight-line distance in the units of its arguments, unlike the search, which measures the
    // two directions separately.
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
