#ifndef FNWPOLARSTYLER_H
#define FNWPOLARSTYLER_H

#include "qdfenwapolarwidgets_export.h"

class FNWPolarPlot;
class QwtPolarCurve;
class QwtPolarGrid;

// Gives a polar plot, its grid and its curves their look. The plot calls a
// styler and never deletes it: whoever makes a styler deletes it through its
// own type, hence no public destructor here.
class QD_FENWAPOLARWIDGETS_EXPORT FNWPolarStyler
{
public:
    virtual void stylePlot(FNWPolarPlot *plot) = 0;
    virtual void styleGrid(QwtPolarGrid *grid) = 0;
    // index: the curve's style index, 0 for the first curve.
    virtual void styleCurve(QwtPolarCurve *curve, int index) = 0;

protected:
    ~FNWPolarStyler() = default;
};

#endif // FNWPOLARSTYLER_H
