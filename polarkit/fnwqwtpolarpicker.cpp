/*
 * Gives pickers typed access to their canvas and plot, and signals finished rectangle selections.
 * Both are looked up from the parent widget at each call, so no pointer is stored.
 */
#include "fnwqwtpolarpicker.h"

#include "fnwpolarplot.h"

#include <qwt_picker_machine.h>
#include <qwt_polar_canvas.h>

FNWQwtPolarPicker::FNWQwtPolarPicker(QwtPolarCanvas *canvas)
    : QwtPicker(canvas)
{
}

FNWQwtPolarPicker::~FNWQwtPolarPicker() = default;

FNWPolarPlot *FNWQwtPolarPicker::plot()
{
    QwtPolarCanvas *c = canvas();
    return c ? qobject_cast<FNWPolarPlot *>(c->plot()) : nullptr;
}

const FNWPolarPlot *FNWQwtPolarPicker::plot() const
{
    const QwtPolarCanvas *c = canvas();
    return c ? qobject_cast<const FNWPolarPlot *>(c->plot()) : nullptr;
}

QwtPolarCanvas *FNWQwtPolarPicker::canvas()
{
    return qobject_cast<QwtPolarCanvas *>(parentWidget());
}

const QwtPolarCanvas *FNWQwtPolarPicker::canvas() const
{
    return qobject_cast<const QwtPolarCanvas *>(parentWidget());
}

bool FNWQwtPolarPicker::end(bool ok)
{
    // The base ends the selection first and may reject it; the points are read only afterwards.
    if (!QwtPicker::end(ok))
        return false;

    if (!plot())
        return false;

    const QPolygon points = selection();
    if (points.isEmpty())
        return false;

    const QwtPickerMachine *machine = stateMachine();
    // Dragging from (30, 40) to (10, 20) gives a QRect of width -19 and height -19.
    if (machine && machine->selectionType() == QwtPickerMachine::RectSelection && points.size() >= 2)
        Q_EMIT selected(QRect(points.first(), points.last()));

    // Other selection types are accepted too, without a signal.
    return true;
}
