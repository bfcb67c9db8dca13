/*
 * Moves a marker along the curves as the mouse moves. Each move is converted to a polar position,
 * matched to a sample by the curve point getter and handed to the tracker draw, which replots.
 */
#include "fnwqwtpolartracker.h"

#include "fnwpolarplot.h"
#include "fnwqwtpolarcurvepointgetter.h"
#include "fnwqwttrackerdraw.h"

#include <qwt_picker_machine.h>
#include <qwt_polar_canvas.h>

class FNWQwtPolarTracker::PrivateData
{
public:
    FNWQwtTrackerDraw *trackerDraw = nullptr;                  // owned
    FNWQwtPolarCurvePointGetter *curvePointGetter = nullptr;   // owned
};

FNWQwtPolarTracker::FNWQwtPolarTracker(FNWPolarPlot *plot)
    : FNWQwtPolarPicker(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->trackerDraw = new FNWQwtTrackerDraw(plot);
    d_data->curvePointGetter = new FNWQwtPolarCurvePointGetter(plot);
    setTrackerMode(QwtPicker::ActiveOnly);
    setRubberBand(QwtPicker::NoRubberBand);
    setStateMachine(new QwtPickerTrackerMachine);
    // Without mouse tracking Qt sends move events only while a button is held.
    plot->canvas()->setAttribute(Qt::WA_MouseTracking);
}

FNWQwtPolarTracker::~FNWQwtPolarTracker()
{
    // This does not remove the marker, which stays attached to the plot.
    delete d_data->trackerDraw;
    delete d_data->curvePointGetter;
    delete d_data;
}

void FNWQwtPolarTracker::move(const QPoint &pos)
{
    FNWPolarPlot *plt = plot();
    if (!plt)
        return;

    const QwtPointPolar polar = plt->canvas()->invTransform(pos);
    // The result is passed on even when no sample was found.
    d_data->trackerDraw->drawTrackerMarker(d_data->curvePointGetter->getCurvePoint(polar));
}
