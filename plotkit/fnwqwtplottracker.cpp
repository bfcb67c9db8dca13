/*
 * Watches the mouse over a plot's canvas and reports nearby curve samples to a subclass. Qwt's
 * tracker machine leads to move() without a pressed button; move() asks the plot's point getter
 * and compares the answer with lastValid, which hideTracker() also resets.
 */
#include "fnwqwtplottracker.h"

#include "fnwplot.h"

#include <qwt_picker_machine.h>

class FNWQwtPlotTracker::PrivateData
{
public:
    bool lastValid = false;
    FNWQwtPlotCurvePointGetter *getter = nullptr;
};

FNWQwtPlotTracker::FNWQwtPlotTracker(FNWPlot *plot)
    : QwtPlotPicker(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->getter = plot->curvePointGetter;
    setTrackerMode(QwtPicker::AlwaysOff);
    setRubberBand(QwtPicker::NoRubberBand);
    setStateMachine(new QwtPickerTrackerMachine);
    // Moves must arrive without a pressed button.
    plot->canvas()->setAttribute(Qt::WA_MouseTracking);
}

FNWQwtPlotTracker::~FNWQwtPlotTracker()
{
    delete d_data;
}

void FNWQwtPlotTracker::move(const QPoint &pos)
{
    const FNWQwtPlotCurvePointGetter::PlotCurvePoint found =
        d_data->getter->getCurvePoint(invTransform(pos));
    // Lookups that give invalid, valid, valid, invalid call enableTracker(true) once,
    // updateTrackerPosition() twice and enableTracker(false) once.
    if (found.valid != d_data->lastValid) {
        d_data->lastValid = found.valid;
        enableTracker(found.valid);
    }
    if (found.valid)
        updateTrackerPosition(found);
}

void FNWQwtPlotTracker::hideTracker()
{
    if (!d_data->lastValid)
        return;
    // Cleared so that the next move near a sample enables the display again.
    d_data->lastValid = false;
    enableTracker(false);
}

void FNWQwtPlotTracker::widgetKeyPressEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

void FNWQwtPlotTracker::widgetKeyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}
