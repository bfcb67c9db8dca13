#ifndef FNWPLOTSTYLER_H
#define FNWPLOTSTYLER_H

#include "qdfenwawidgets_export.h"

class FNWPlot;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotMarker;

// The look of an FNWPlot. The plot calls a styler, never owns it, and
// the styler keeps no reference to the plots it styles, so one styler
// may serve several plots.
class FNWPlotStyler
{
public:
    virtual void stylePlot(FNWPlot *plot) = 0;
    virtual void styleGrid(QwtPlotGrid *grid) = 0;

    // index: the curve's position in the plot's curve list
    virtual void styleCurve(QwtPlotCurve *curve, int index) = 0;

    virtual void styleMarker(QwtPlotMarker *marker)
    {
        Q_UNUSED(marker)
    }

protected:
    // Not virtual: stylers are deleted by their concrete type, never
    // through this interface.
    ~FNWPlotStyler() = default;
};

#endif // FNWPLOTSTYLER_H
