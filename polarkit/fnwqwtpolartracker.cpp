#include "fnwqwtpolartracker.h"

#include "fnwpolarplot.h"
#include "fnwqwtpolarcurvepointgetter.h"
#include "fnwqwttrackerdraw.h"

#include <qwt_picker_machine.h>
#include <qwt_polar_canvas.h>

FNWQwtPolarTracker::FNWQwtPolarTracker(FNWPolarPlot *plot)
    : FNWQwtPolarPicker(plot->canvas())
    , m_trackerDraw(new FNWQwtTrackerDraw(plot))
    , m_curvePointGetter(new FNWQwtPolarCurvePointGetter(plot))
{
    setTrackerMode(QwtPicker::ActiveOnly);
    setRubberBand(QwtPicker::NoRubberBand);
    setStateMachine(new QwtPickerTrackerMachine);
    plot->canvas()->setAttribute(Qt::WA_MouseTracking);
}

FNWQwtPolarTracker::~FNWQwtPolarTracker()
{
    delete m_trackerDraw;
    delete m_curvePointGetter;
}

void FNWQwtPolarTracker::move(const QPoint &pos)
{
    FNWPolarPlot *plt = plot();
    if (!plt)
        return;

    const QwtPointPolar polar = plt->canvas()->invTransform(pos);
    m_trackerDraw->drawTrackerMarker(m_curvePointGetter->getCurvePoint(polar));
}
