#include "fnwqwtpolarpointpicker.h"
#include "qdfenwapolarwidgetslog_p.h"

#include "fnwpolarplot.h"
#include "fnwqwtpolarcurvepointgetter.h"

#include <fnwtrackerpickermachine.h>

#include <qwt_polar_canvas.h>

#include <QDebug>

FNWQwtPolarPointPicker::FNWQwtPolarPointPicker(QString name, FNWPolarPlot *plot,
                                               QwtEventPattern::MousePatternCode mousePattern)
    : FNWQwtPolarPicker(plot->canvas())
    , m_curvePointGetter(new FNWQwtPolarCurvePointGetter(plot))
    , m_name(name)
{
    setTrackerMode(QwtPicker::ActiveOnly);
    setRubberBand(QwtPicker::NoRubberBand);
    setStateMachine(new FNWTrackerPickerMachine(mousePattern));
}

FNWQwtPolarPointPicker::~FNWQwtPolarPointPicker()
{
    delete m_curvePointGetter;
}

bool FNWQwtPolarPointPicker::end(bool ok)
{
    qCDebug(lcFenwaPolarWidgets) << m_name << "end:" << ok;

    if (!QwtPicker::end(ok))
        return false;

    if (!plot())
        return false;

    const QPolygon points = selection();
    if (points.isEmpty())
        return false;

    const QwtPickerMachine *machine = stateMachine();
    if (machine && machine->selectionType() == QwtPickerMachine::PointSelection && points.size() == 1)
        Q_EMIT selected(m_curvePointGetter->toPolarPoint(points.first()));

    return true;
}
