#ifndef FNWQWTPOLARCURVEPOINTGETTER_H
#define FNWQWTPOLARCURVEPOINTGETTER_H

#include "qdfenwapolarwidgets_export.h"

#include <qwt_point_polar.h>

#include <QPoint>

class FNWPolarPlot;
class QwtPolarCurve;

// Finds the curve sample nearest to a polar position on an FNWPolarPlot:
// within each listed curve the sample nearest in azimuth, and among those
// the one nearest in radius. Also converts canvas points to polar positions.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtPolarCurvePointGetter
{
public:
    struct CurvePoint
    {
        QwtPointPolar point;              // scale units; (0, 0) when nothing was found
        QwtPolarCurve *curve = nullptr;   // not owned; meaningful only when valid
        double distance = 2147483647.0;   // radial difference to the searched position
        int index = -1;                   // sample index; meaningful only when valid
        bool valid = false;
    };

    explicit FNWQwtPolarCurvePointGetter(FNWPolarPlot *plot);

    CurvePoint getCurvePoint(QwtPointPolar pos);

    // Index of the sample of curve nearest in azimuth to pos (no wrapping
    // round the circle), or -1. distance receives the radial difference.
    int closestPoint(QwtPolarCurve *curve, const QwtPointPolar &pos, double *distance) const;

    // pos in canvas pixels; the plot's zoom is taken into account.
    QwtPointPolar toPolarPoint(QPoint pos);

private:
    FNWPolarPlot *m_plot;  // not owned
};

#endif // FNWQWTPOLARCURVEPOINTGETTER_H
