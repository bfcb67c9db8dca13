/*
 * Turns a finished one-point selection into a polar position and signals it. The state machine
 * built from the mouse pattern decides what counts as a selection; end() then has the curve point
 * getter convert the pixel.
 */
#include "fnwqwtpolarpointpicker.h"
#include "qdfenwapolarwidgetslog_p.h"

#include "fnwpolarplot.h"
#include "fnwqwtpolarcurvepointgetter.h"

#include <fnwtrackerpickermachine.h>

#include <qwt_polar_canvas.h>

#include <QDebug>

class FNWQwtPolarPointPicker::PrivateData
{
public:
    FNWQwtPolarCurvePointGetter *curvePointGetter = nullptr;  // owned
    QString name;                                             // for the debug output only
};

// The plot must not be null: its canvas is read before the body runs.
FNWQwtPolarPointPicker::FNWQwtPolarPointPicker(QString name, FNWPolarPlot *plot,
                                               QwtEventPattern::MousePatternCode mousePattern)
    : FNWQwtPolarPicker(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->curvePointGetter = new FNWQwtPolarCurvePointGetter(plot);
    d_data->name = name;
    setTrackerMode(QwtPicker::ActiveOnly);
    setRubberBand(QwtPicker::NoRubberBand);
    // The picker takes ownership of the state machine, so the destructor leaves it alone.
    setStateMachine(new FNWTrackerPickerMachine(mousePattern));
}

FNWQwtPolarPointPicker::~FNWQwtPolarPointPicker()
{
    delete d_data->curvePointGetter;
    delete d_data;
}

bool FNWQwtPolarPointPicker::end(bool ok)
{
    qCDebug(lcFenwaPolarWidgets) << d_data->name << "end:" << ok;

    // Calls QwtPicker directly, bypassing FNWQwtPolarPicker::end and its rectangle signal, which
    // this class's own selected() hides.
    if (!QwtPicker::end(ok))
        return false;

    if (!plot())
        return false;

    const QPolygon points = selection();
    if (points.isEmpty())
        return false;

    const QwtPickerMachine *machine = stateMachine();
    if (machine && machine->selectionType() == QwtPickerMachine::PointSelection && points.size() == 1)
        Q_EMIT selected(d_data->curvePointGetter->toPolarPoint(points.first()));

    return true;
}
