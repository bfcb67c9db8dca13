/*
 * Draws one measurement on any number of linear and polar plots, with one curve per plot kept in a
 * map from plot to curve. Curves read their points from plotData, in the raw modes through a
 * reading they share, so an edit, rotation or flip changes plotData first and then calls
 * updateCurves(). That either redraws the present curves or takes them off and makes them anew,
 * and signals the change if asked. A change of colour or thickness only replaces the pens.
 */
#include "kessaplotmeasurement.h"

#include "kessapcmeasurement.h"
#include "kessaplotmeasurementalarms.h"
#include "kessaplotmeasurementdata.h"
#include "kessaseriespcbar.h"
#include "kessaseriespcraw.h"
#include "kessaseriespcrawreading.h"

#include <fnwpointtopolarseriesdataadapter.h>
#include <fnwqwtplothistogram.h>
#include <fnwqwtpolarhistogram.h>
#include <kessabardata.h>
#include <kessaplot.h>
#include <kessapolarplot.h>

#include <QPen>

#include <fnwplotzoomeradvanced.h>

namespace {

// Depth of the edge lines below each bar top, in the display unit of height.
constexpr double kMetricTailLength = 2.0;
// Close to the metric depth: 0.1 mil is 2.54 µm.
constexpr double kImperialTailLength = 0.1;

// Index 0 is the bottom of the zoomer's stack, where the user has not zoomed in and the axes may
// be rescaled freely.
bool atZoomBase(const KessaPlot *plot)
{
    return plot->zoomer->zoomRectIndex() == 0;
}

} // namespace

// The measurement must not be null, as its lists are read here. The raw reading takes the pointer
// of plotData, and members are initialised in the order of their declaration, so plotData has to
// be declared before rawReading.
KessaPlotMeasurement::KessaPlotMeasurement(QSharedPointer<KessaPCMeasurement> measurement)
    : measurement(measurement)
    , plotData(new KessaPlotMeasurementData(measurement.data(), measurement->getBarData(),
                                            measurement->getShapeData(),
                                            KessaPlotMeasurementData::LowestGapSample, false))
    , alarmRanges(new KessaPlotMeasurementAlarms(this))
    , rawReading(std::make_shared<KessaSeriesPCRawReading>(plotData.get()))
{
    qRegisterMetaType<QSharedPointer<KessaPlotMeasurement>>();
    connect(KessaLocaleUnits::instance(), &KessaLocaleUnits::systemChanged, this,
            &KessaPlotMeasurement::systemChanged);
}

// The plots take the measurement off before the last pointer goes. A curve still
// attached belongs to its plot then, which deletes its items with itself.
KessaPlotMeasurement::~KessaPlotMeasurement() = default;

QSharedPointer<KessaPCMeasurement> KessaPlotMeasurement::getMeasurement() const
{
    return measurement;
}

// The object stays owned by this measurement; callers must not delete it or keep the pointer
// longer than the measurement lives.
KessaPlotMeasurementData *KessaPlotMeasurement::getPlotData() const
{
    return plotData.get();
}

KessaPlotMeasurementAlarms *KessaPlotMeasurement::getAlarmRanges() const
{
    return alarmRanges.get();
}

QColor KessaPlotMeasurement::getColor() const
{
    return color;
}

void KessaPlotMeasurement::setColor(const QColor &newColor)
{
    color = newColor;
    restyle();
}

double KessaPlotMeasurement::getLineThickness() const
{
    return lineThickness;
}

void KessaPlotMeasurement::setLineThickness(double thickness)
{
    lineThickness = thickness;
    restyle();
}

void KessaPlotMeasurement::setZ(double z)
{
    for (FNWQwtPlotHistogram *curve : qAsConst(linearCurves))
        curve->setZ(z);
    for (FNWQwtPolarHistogram *curve : qAsConst(polarCurves))
        curve->setZ(z);
}

int KessaPlotMeasurement::getPlotMode() const
{
    return plotMode;
}

// Asking for the current mode does nothing. A new one needs a full rebuild, since the curve style
// and the kind of series are chosen when a curve is made. Listeners get two signals, first
// CurvesRebuilt and then PlotModeChanged.
void KessaPlotMeasurement::setPlotMode(int mode)
{
    if (mode == plotMode || mode > PeakMode)
        return;
    plotMode = mode;
    updateCurves(CurvesRebuilt, true);
    Q_EMIT sigMeasurementChanged(PlotModeChanged);
}

bool KessaPlotMeasurement::isDirty() const
{
    return dirty;
}

void KessaPlotMeasurement::setDirty(bool newDirty, bool notify)
{
    // The statistics are brought up to date first, even when the flag is being cleared, so that
    // the redraw and the listeners it notifies find current figures.
    measurement->updateStatisticsOfChangedBars();
    dirty = newDirty;
    updateCurves(CurvesRedrawn, notify);
}

QPen KessaPlotMeasurement::curvePen() const
{
    return QPen(QBrush(color), lineThickness, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The caller takes over the new series. Peak mode reads the bars from plotData; the other modes
// share rawReading, so a linear and a polar curve work from one reading.
QwtSeriesData<QPointF> *KessaPlotMeasurement::makeSeries(bool relative) const
{
    if (plotMode == PeakMode)
        return new KessaSeriesPCBar(plotData.get(), relative);
    return new KessaSeriesPCRaw(rawReading, relative);
}

FNWQwtPlotHistogram *KessaPlotMeasurement::makeLinearCurve() const
{
    auto *curve = new FNWQwtPlotHistogram;
    curve->setTitle(measurement->fileName);
    curve->setPen(curvePen());
    // Without commutator details a peak is a value over a stretch of the circumference, which is
    // drawn as a step rather than as a separate bar.
    const bool steps = plotMode == PeakMode && !measurement->hasCommutatorDetails;
    // Each segment's value from its start to the next one's, the last one up
    // to where the circumference ends.
    curve->setData(steps ? new KessaSeriesPCBar(plotData.get(), true, true) : makeSeries(true));
    // Makes a step hold the left point's value. For points (0, 5) and (1, 8) the line runs at 5
    // from 0 to 1; without Inverted it would already run at 8.
    curve->setCurveAttribute(QwtPlotCurve::Inverted, steps);
    if (plotMode == ShapeMode)
        curve->setStyle(QwtPlotCurve::Lines);
    else if (steps)
        curve->setStyle(QwtPlotCurve::Steps);
    else
        curve->setStyle(QwtPlotCurve::UserCurve);
    const bool imperial = KessaLocaleUnits::instance()->unitSystem() == KessaLocaleUnits::Imperial;
    curve->tailLength = imperial ? kImperialTailLength : kMetricTailLength;
    return curve;
}

// The polar view has no steps: peaks without commutator details are joined by lines, as the shape
// is. Other cases use UserCurve, which leaves the drawing to the curve class.
FNWQwtPolarHistogram *KessaPlotMeasurement::makePolarCurve(double radiusOffset) const
{
    auto *curve = new FNWQwtPolarHistogram;
    if (plotMode == ShapeMode || (plotMode == PeakMode && !measurement->hasCommutatorDetails))
        curve->setStyle(QwtPolarCurve::Lines);
    else
        curve->setStyle(QwtPolarCurve::UserCurve);
    curve->setTitle(measurement->fileName);
    curve->setPen(curvePen());
    curve->setData(makePolarSeries(radiusOffset));
    return curve;
}

FNWPointToPolarSeriesDataAdapter *KessaPlotMeasurement::makePolarSeries(double radiusOffset) const
{
    auto *adapter = new FNWPointToPolarSeriesDataAdapter(makeSeries(false), radiusOffset);
    // The mean bar value is read when the adapter is made, so a new adapter picks up the mean of
    // that moment.
    adapter->setZeroLevel(plotData->getMeanBarValue());
    return adapter;
}

void KessaPlotMeasurement::addToPlot(KessaPlot *plot, bool applyAxes)
{
    // A curve already made for this plot is used again. That is why a rebuild has to remove the
    // curve first: otherwise the old style and series would return.
    FNWQwtPlotHistogram *curve = linearCurves.value(plot);
    if (!curve) {
        curve = makeLinearCurve();
        linearCurves.insert(plot, curve);
    }
    plot->addCurve(curve);
    plot->replot();
    // With applyAxes false, a plot the user has zoomed into keeps its view; at the zoom base the
    // axes are fitted either way.
    if (applyAxes || atZoomBase(plot))
        plot->applyAxisSettings();
    // Outside shape mode and without slip ring details, x counts whole bars and the tracker shows
    // no decimals. Shape mode or slip ring details give two decimals.
    const bool wholeBars = plotMode != ShapeMode && !measurement->hasSlipRingDetails;
    plot->setTrackerDecimalPlacesX(wholeBars ? 0 : 2);
    linearPlots.append(plot);
}

void KessaPlotMeasurement::removeFromPlot(KessaPlot *plot)
{
    // Taking the curve out of the map, off the plot and then deleting it leaves neither the plot
    // nor the map with a dangling pointer.
    if (FNWQwtPlotHistogram *curve = linearCurves.take(plot)) {
        plot->removeCurve(curve);
        delete curve;
    }
    linearPlots.removeAll(plot);
}

void KessaPlotMeasurement::addToPolarPlot(KessaPolarPlot *plot)
{
    FNWQwtPolarHistogram *curve = polarCurves.value(plot);
    if (!curve) {
        curve = makePolarCurve(plot->getRadiusOffset());
        polarCurves.insert(plot, curve);
    }
    // The full circle stands for one display length. Without bars there is no length to spread
    // over it, so the plot keeps the scale it has.
    if (!measurement->getBarData()->data.isEmpty())
        plot->setAzimuthScale(0.0, plotData->getDisplayLength());
    plot->addCurve(curve);
    plot->autoScaleScaleStep();
    plot->replot();
    polarPlots.append(plot);
}

void KessaPlotMeasurement::removeFromPolarPlot(KessaPolarPlot *plot)
{
    polarPlots.removeAll(plot);
    if (FNWQwtPolarHistogram *curve = polarCurves.take(plot)) {
        plot->removeCurve(curve);
        delete curve;
    }
}

void KessaPlotMeasurement::updateCurves(int changeType, bool notify)
{
    if (changeType == CurvesRebuilt) {
        // Copies, because removing and adding change linearPlots and polarPlots, which would upset
        // a loop over them. They also remember which plots to return to once both lists are empty.
        const QList<KessaPlot *> linear = linearPlots;
        const QList<KessaPolarPlot *> polar = polarPlots;
        for (KessaPlot *plot : linear)
            removeFromPlot(plot);
        for (KessaPolarPlot *plot : polar)
            removeFromPolarPlot(plot);
        // The axes are not forced here, so a rebuild does not throw the user out of a zoomed view.
        for (KessaPlot *plot : linear)
            addToPlot(plot, false);
        for (KessaPolarPlot *plot : polar)
            addToPolarPlot(plot);
    } else {
        // At the zoom base the axes follow the curves, in one replot.
        for (KessaPlot *plot : qAsConst(linearPlots)) {
            // The plot is told of the changed samples before its axes are fitted or it is redrawn.
            plot->curveSamplesChanged(linearCurves.value(plot));
            if (atZoomBase(plot))
                plot->applyAxisSettings();
            else
                plot->replot();
        }
        // Scaling the radius replots.
        for (KessaPolarPlot *plot : qAsConst(polarPlots))
            plot->updateScale();
    }
    if (notify)
        Q_EMIT sigMeasurementChanged(changeType);
}

// Sets new pens on the present curves, so no series is read anew, and emits no signal.
void KessaPlotMeasurement::restyle()
{
    for (KessaPlot *plot : qAsConst(linearPlots)) {
        if (FNWQwtPlotHistogram *curve = linearCurves.value(plot)) {
            curve->setPen(curvePen());
            plot->replot();
        }
    }
    for (KessaPolarPlot *plot : qAsConst(polarPlots)) {
        if (FNWQwtPolarHistogram *curve = polarCurves.value(plot)) {
            curve->setPen(curvePen());
            plot->replot();
        }
    }
}

// The curves stay: their series move the samples they read before.
void KessaPlotMeasurement::rotate(int steps)
{
    plotData->rotate(steps);
    updateCurves(CurvesRedrawn, true);
}

void KessaPlotMeasurement::setRotationOffset(int offset)
{
    plotData->setRotationOffset(offset);
    updateCurves(CurvesRedrawn, true);
}

void KessaPlotMeasurement::flip()
{
    plotData->flip();
    updateCurves(CurvesRedrawn, true);
}

void KessaPlotMeasurement::setFlipped(bool flipped)
{
    plotData->setFlipped(flipped);
    updateCurves(CurvesRedrawn, true);
}

int KessaPlotMeasurement::getRotationOffset() const
{
    return plotData->getRotationOffset();
}

int KessaPlotMeasurement::getHighestBar(int *value) const
{
    return plotData->getHighestBar(value);
}

int KessaPlotMeasurement::getLowestBar(int *value) const
{
    return plotData->getLowestBar(value);
}

int KessaPlotMeasurement::toDisplayIndex(int barDataIndex) const
{
    return plotData->toDisplayIndex(barDataIndex);
}

double KessaPlotMeasurement::getDisplayLength() const
{
    return plotData->getDisplayLength();
}

bool KessaPlotMeasurement::removeBar(int position)
{
    // The bar goes first, so that the statistics and then the curves are worked out from what
    // remains.
    const bool removed = plotData->removeBar(position);
    measurement->updateStatistics();
    dirty = true;
    updateCurves(CurvesRedrawn, true);
    updateCurves(CurvesRebuilt, true);
    return removed;
}

// Returns the span that the measurements with a VTIR alarm have in common, 0 if none has one and
// -1 if they differ. Spans 5 and 5 give 5, also with a measurement without the alarm between them;
// 5 and 7 give -1.
int KessaPlotMeasurement::commonVtirValue(const QList<QSharedPointer<KessaPlotMeasurement>> &measurements)
{
    int result = 0;
    for (const QSharedPointer<KessaPlotMeasurement> &plotted : measurements) {
        const KessaPlotMeasurementAlarms *alarms = plotted->getAlarmRanges();
        if (!alarms->hasVtir())
            continue;
        const int span = static_cast<int>(alarms->vtirAlarm().sampleLength);
        if (result == 0)
            result = span;
        else if (span != result)
            return -1;
    }
    return result;
}

// Every curve gets series made anew in the new system, and no plot replots: each
// replots once when every measurement switched (KessaLocaleUnits::systemSwitched).
// The two series of a shape curve share one reading in the new system.
void KessaPlotMeasurement::systemChanged(KessaLocaleUnits::System)
{
    const bool imperial = KessaLocaleUnits::instance()->unitSystem() == KessaLocaleUnits::Imperial;
    for (KessaPlot *plot : qAsConst(linearPlots)) {
        FNWQwtPlotHistogram *curve = linearCurves.value(plot);
        if (!curve)
            continue;
        // Set on a plot that replots itself on every change, the series would draw at once.
        const bool autoReplotting = plot->autoReplot();
        // Switched off only around setData() and then put back as found, so a plot that did not
        // replot by itself does not start to. The curve owns its series, and setData() deletes the
        // former one.
        plot->setAutoReplot(false);
        curve->setData(makeSeries(true));
        plot->setAutoReplot(autoReplotting);
        // The depth is in display units, so it has to change along with the series.
        curve->tailLength = imperial ? kImperialTailLength : kMetricTailLength;
        plot->curveSamplesChanged(curve);
    }
    for (KessaPolarPlot *plot : qAsConst(polarPlots)) {
        FNWQwtPolarHistogram *curve = polarCurves.value(plot);
        if (!curve)
            continue;
        const bool autoReplotting = plot->autoReplot();
        plot->setAutoReplot(false);
        curve->setData(makePolarSeries(plot->getRadiusOffset()));
        plot->setAutoReplot(autoReplotting);
        // The display length is read again in the new system; as in addToPolarPlot(), a
        // measurement without bars leaves the scale alone.
        if (!measurement->getBarData()->data.isEmpty())
            plot->placeAzimuthScale(0.0, plotData->getDisplayLength());
    }
    // The curve objects are the same, but their series are new, so listeners are told of a rebuild
    // rather than a redraw.
    Q_EMIT sigMeasurementChanged(CurvesRebuilt);
}
