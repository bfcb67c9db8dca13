#include "kessaplot.h"
#include "kessawidgetslog.h"

#include "kessamarkerstatisticwidget.h"
#include "kessaplotcontextmenueventfilter.h"
#include "kessaplotpointpicker.h"
#include "kessaplottracker.h"
#include "kessatouchplotstyler.h"

#include "fnwplotzoomeradvanced.h"

#include <QDebug>
#include <QKeyEvent>
#include <QResizeEvent>

#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

// The touch styler a plot made without one owns; final, so that it is deleted
// through its own type (stylers have no virtual destructor).
class KessaPlotOwnStyler final : public KessaTouchPlotStyler
{
};

KessaPlot::KessaPlot(FNWPlotStyler *styler, QWidget *parent)
    : FNWPlot(styler, parent)
    , m_ownStyler(nullptr)
{
    setUp(true);
}

KessaPlot::KessaPlot(QWidget *parent)
    : FNWPlot(new KessaPlotOwnStyler, parent)
    , m_ownStyler(static_cast<KessaPlotOwnStyler *>(styler))
{
    setUp(false);
}

void KessaPlot::setUp(bool autoScaleAtZoomBase)
{
    markerPickerA = new KessaPlotPointPicker(QStringLiteral("LEFT"), QColor(Qt::red), this,
                                             QwtEventPattern::MouseSelect1);
    markerPickerB = new KessaPlotPointPicker(QStringLiteral("RIGHT"), QColor(Qt::blue), this,
                                             QwtEventPattern::MouseSelect2);
    tracker = new KessaPlotTracker(QColor(Qt::black), this);
    activePicker = nullptr;
    markerStatistic = new KessaMarkerStatisticWidget(this);

    xAxisSettings = AxesSettings{true, 0.0, 0.0};
    yAxisSettings = AxesSettings{true, 0.0, 0.0};

    connect(markerPickerA, &KessaPlotPointPicker::changed, this, &KessaPlot::pickerChanged);
    connect(markerPickerB, &KessaPlotPointPicker::changed, this, &KessaPlot::pickerChanged);

    contextMenuFilter = new KessaPlotContextMenuEventFilter(this);
    installEventFilter(contextMenuFilter);

    connect(zoomer, &QwtPlotZoomer::zoomed, this, &KessaPlot::slotScaleChanged);
    if (autoScaleAtZoomBase)
        connect(zoomer, &QwtPlotZoomer::zoomed, this, &KessaPlot::slotZoomed);
    // A pan moves the axes as a zoom step does: the settings, which the axis dialog
    // shows and applies and the report copies, follow it. Connected after the
    // panner's own move of the canvas, so the axes have moved when it runs.
    connect(panner, &QwtPlotPanner::panned, this, &KessaPlot::slotScaleChanged);
}

KessaPlot::~KessaPlot()
{
    removeEventFilter(contextMenuFilter);
    delete contextMenuFilter;
    contextMenuFilter = nullptr;

    // The pickers and the tracker hold their markers by value: take them off the
    // plot before the base deletes the items still attached.
    markerPickerA->detachMarker();
    markerPickerB->detachMarker();
    tracker->detachMarker();

    // The base destructor no longer calls the styler.
    delete m_ownStyler;
    m_ownStyler = nullptr;
}

void KessaPlot::init()
{
    FNWPlot::init();
    installEventFilter(this);
    markerStatistic->hide();
    placeMarkerStatistic();
}

void KessaPlot::placeMarkerStatistic()
{
    const int w = markerStatistic->width();
    const int h = markerStatistic->height();
    markerStatistic->setGeometry(width() - w - 2, 2, w, h);
}

void KessaPlot::resizeEvent(QResizeEvent *event)
{
    QwtPlot::resizeEvent(event);
    placeMarkerStatistic();
}

void KessaPlot::addCurve(QwtPlotCurve *curve)
{
    FNWPlot::addCurve(curve, false);
    updateAxisSettings();
}

void KessaPlot::removeCurve(QwtPlotCurve *curve)
{
    if (activePicker && activePicker->getCurrentPoint().curve == curve)
        cancelMarkers();
    // The mouse may not move again: the cross must not stay on a value no longer shown.
    tracker->hideTracker();
    FNWPlot::removeCurve(curve);
}

void KessaPlot::curveSamplesChanged(QwtPlotCurve *curve)
{
    tracker->hideTracker();
    const int curveIndex = getIndexOfCurve(curve);
    if (curveIndex < 0)
        return;
    // Reading a marker's sample again announces it as a new pick; the marker the
    // keys move stays the one the user set last.
    KessaPlotPointPicker *const active = activePicker;
    for (KessaPlotPointPicker *picker : {markerPickerA, markerPickerB}) {
        const FNWQwtPlotCurvePointGetter::PlotCurvePoint shown = picker->getCurrentPoint();
        if (picker->isMarkerEnabled() && shown.curve == curve)
            picker->updateCurrentPoint(curvePointGetter->getCurvePoint(unsigned(curveIndex), shown.index));
    }
    activePicker = active;
}

bool KessaPlot::eventFilter(QObject *watched, QEvent *event)
{
    // Qwt watches the canvas through this filter as well; a key press on the canvas
    // reaches the plot again unless the canvas takes it, so only the plot's own
    // key presses step the markers.
    if (event->type() != QEvent::KeyPress || watched != this)
        return FNWPlot::eventFilter(watched, event);

    const QKeyEvent *key = static_cast<QKeyEvent *>(event);
    if (keyPatterns.keyMatch(QwtEventPattern::KeyRight, key)) {
        if (activePicker)
            activePicker->pickNextPlotPoint();
    } else if (keyPatterns.keyMatch(QwtEventPattern::KeyLeft, key)) {
        if (activePicker)
            activePicker->pickPrevPlotPoint();
    } else if (keyPatterns.keyMatch(QwtEventPattern::KeyUp, key)) {
        if (activePicker)
            activePicker->pickNextCurve();
    } else if (keyPatterns.keyMatch(QwtEventPattern::KeyDown, key)) {
        if (activePicker)
            activePicker->pickPrevCurve();
    } else if (keyPatterns.keyMatch(QwtEventPattern::KeyAbort, key)) {
        cancelMarkers();
    }
    return false;
}

void KessaPlot::pickNextPointForActiveMarker()
{
    if (activePicker)
        activePicker->pickNextPlotPoint();
}

void KessaPlot::pickPrevPointForActiveMarker()
{
    if (activePicker)
        activePicker->pickPrevPlotPoint();
}

void KessaPlot::pickNextCurveForActiveMarker()
{
    if (activePicker)
        activePicker->pickNextCurve();
}

void KessaPlot::pickPrevCurveForActiveMarker()
{
    if (activePicker)
        activePicker->pickPrevCurve();
}

void KessaPlot::cancelMarkers()
{
    markerPickerA->enableMarker(false);
    markerPickerB->enableMarker(false);
    activePicker = nullptr;
    markerStatistic->invalidateMarkers();
    markerStatistic->hide();
}

void KessaPlot::pickerChanged(KessaPlotPointPicker *picker,
                              FNWQwtPlotCurvePointGetter::PlotCurvePoint &pos)
{
    activePicker = picker;
    markerStatistic->show();
    if (picker == markerPickerA)
        markerStatistic->setFirstMarkerPoint(pos);
    else
        markerStatistic->setSecondMarkerPoint(pos);
}

void KessaPlot::setTrackerDecimalPlacesX(int places)
{
    tracker->setDecimalPlacesForXMarker(places);
    markerPickerA->setDecimalPlacesForXMarker(places);
    markerPickerB->setDecimalPlacesForXMarker(places);
    markerStatistic->setDecimalPlacesForXMarker(places);
}

void KessaPlot::setTrackerDecimalPlacesY(int places)
{
    tracker->setDecimalPlacesForYMarker(places);
    markerPickerA->setDecimalPlacesForYMarker(places);
    markerPickerB->setDecimalPlacesForYMarker(places);
    markerStatistic->setDecimalPlacesForYMarker(places);
}

KessaPlot::AxesSettings KessaPlot::getXAxisSettings() const
{
    return xAxisSettings;
}

KessaPlot::AxesSettings KessaPlot::getYAxisSettings() const
{
    return yAxisSettings;
}

void KessaPlot::setAxisSettings(KessaPlot::AxesSettings xSettings, KessaPlot::AxesSettings ySettings)
{
    xAxisSettings = xSettings;
    yAxisSettings = ySettings;
    applyAxisSettings();
}

// Both axes set up first, then one replot: each axis replotting on its own
// drew the curves up to four times for one change.
void KessaPlot::applyAxisSettings()
{
    const bool autoReplotting = autoReplot();
    setAutoReplot(false);
    if (yAxisSettings.autoscale)
        setAutoScaleEngine(QwtPlot::yLeft);
    else
        setFixedScale(QwtPlot::yLeft, yAxisSettings.minimum, yAxisSettings.maximum);

    if (xAxisSettings.autoscale)
        setAutoScaleEngine(QwtPlot::xBottom);
    else
        setFixedScale(QwtPlot::xBottom, xAxisSettings.minimum, xAxisSettings.maximum);
    setAutoReplot(autoReplotting);

    replot();
    zoomer->setZoomBase(false);
    slotScaleChanged();
}

void KessaPlot::autoScale(int axisId)
{
    setAutoScaleEngine(axisId);
    replot();
    zoomer->setZoomBase(true);
}

void KessaPlot::setAutoScaleEngine(int axisId)
{
    QwtLinearScaleEngine *engine = new QwtLinearScaleEngine;
    setAxisScaleEngine(axisId, engine);
    if (axisId == QwtPlot::yLeft) {
        engine->setAttribute(QwtScaleEngine::Symmetric);
    } else if (axisId == QwtPlot::xBottom) {
        // From the first bar to one past the last, not aligned to the steps.
        engine->setMargins(0.0, 1.0);
        engine->setAttribute(QwtScaleEngine::Floating);
    }
    setAxisAutoScale(axisId, true);
}

void KessaPlot::resetZoomBase(int axisId, double minimum, double maximum)
{
    setFixedScale(axisId, minimum, maximum);
    zoomer->setZoomBase(true);
}

void KessaPlot::setFixedScale(int axisId, double minimum, double maximum)
{
    setAxisScale(axisId, minimum, maximum, 0.0);
    QwtLinearScaleEngine *yEngine = new QwtLinearScaleEngine;
    yEngine->setAttribute(QwtScaleEngine::Symmetric);
    setAxisScaleEngine(QwtPlot::yLeft, yEngine);
    setAxisScaleEngine(QwtPlot::xBottom, new QwtLinearScaleEngine);
}

void KessaPlot::resetZoom()
{
    zoomer->zoom(0);
}

void KessaPlot::slotZoomed()
{
    if (zoomer->zoomRectIndex() != 0)
        return;
    if (yAxisSettings.autoscale)
        autoScale(QwtPlot::yLeft);
    if (xAxisSettings.autoscale)
        autoScale(QwtPlot::xBottom);
}

void KessaPlot::slotScaleChanged()
{
    qCDebug(lcKessaWidgets) << "slotScaleChanged ";
    updateAxisSettings();
    Q_EMIT sigScaleChanged();
}

void KessaPlot::updateAxisSettings()
{
    const QwtScaleDiv &yDiv = axisScaleDiv(QwtPlot::yLeft);
    yAxisSettings.minimum = yDiv.lowerBound();
    yAxisSettings.maximum = yDiv.upperBound();
    const QwtScaleDiv &xDiv = axisScaleDiv(QwtPlot::xBottom);
    xAxisSettings.minimum = xDiv.lowerBound();
    xAxisSettings.maximum = xDiv.upperBound();
}
