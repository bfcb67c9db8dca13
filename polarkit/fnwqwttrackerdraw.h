#ifndef FNWQWTTRACKERDRAW_H
#define FNWQWTTRACKERDRAW_H

#include "qdfenwapolarwidgets_export.h"
#include "fnwqwtpolarcurvepointgetter.h"

class QwtPolarMarker;
class QwtPolarPlot;

// The polar tracker's marker: a labelled symbol on the found curve point.
// Each drawing replaces the previous marker, so one is shown at a time; the
// marker is attached to the plot, which deletes the last one with itself.
class QD_FENWAPOLARWIDGETS_EXPORT FNWQwtTrackerDraw
{
public:
    explicit FNWQwtTrackerDraw(QwtPolarPlot *plot);
    virtual ~FNWQwtTrackerDraw();

    // An invalid point puts the marker at azimuth 0, radius 0.
    virtual void drawTrackerMarker(FNWQwtPolarCurvePointGetter::CurvePoint point);

private:
    QwtPolarPlot *m_plot;      // not owned
    QwtPolarMarker *m_marker;  // attached to m_plot

    Q_DISABLE_COPY(FNWQwtTrackerDraw)
};

#endif // FNWQWTTRACKERDRAW_H
