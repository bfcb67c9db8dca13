#ifndef KESSAPLOTTRACKER_H
#define KESSAPLOTTRACKER_H

#include "kessawidgets_export.h"

#include "fnwqwtplottracker.h"

#include <QColor>

#include <qwt_plot_marker.h>

class FNWPlot;

// Shows a dashed cross with the coordinates of the curve sample near the mouse.
// While it is shown the plot offers no context menu.
class KESSAWIDGETS_EXPORT KessaPlotTracker : public FNWQwtPlotTracker
{
    Q_OBJECT

public:
    KessaPlotTracker(QColor colour, FNWPlot *plot);
    ~KessaPlotTracker() override;

    void enableTracker(bool enable) override;
    void updateTrackerPosition(FNWQwtPlotCurvePointGetter::PlotCurvePoint point) override;

    void updateMarker(const FNWQwtPlotCurvePointGetter::PlotCurvePoint &point);

    void setDecimalPlacesForXMarker(int places);
    void setDecimalPlacesForYMarker(int places);

    // Takes the marker off the plot; the plot calls it before it deletes the
    // items still attached, since the marker is held by value here.
    void detachMarker();

private:
    QWidget *plotWidget() const;

    FNWPlot *m_plot;
    QwtPlotMarker m_marker;
    int m_decimalPlacesX;
    int m_decimalPlacesY;
};

#endif // KESSAPLOTTRACKER_H
