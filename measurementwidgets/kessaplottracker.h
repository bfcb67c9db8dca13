#ifndef KESSAPLOTTRACKER_H
#define KESSAPLOTTRACKER_H

#include "kessawidgets_export.h"

#include "fnwqwtplottracker.h"

#include <QColor>
#include <QPointer>

#include <qwt_plot_marker.h>

class FNWPlot;
class FNWPlotMarkerOverlay;

// Shows a dashed cross with the coordinates of the curve sample near the mouse.
// While it is shown the plot offers no context menu. The cross is drawn over
// the canvas, not as an item of the plot: moving it draws no curve again.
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

    // The cross as it is shown, or null while it is hidden.
    const QwtPlotMarker *shownMarker() const;

private:
    QWidget *plotWidget() const;

    QwtPlotMarker m_marker;  // never attached: the overlay draws it
    int m_decimalPlacesX;
    int m_decimalPlacesY;
    QPointer<FNWPlotMarkerOverlay> m_overlay;  // a child of the canvas
};

#endif // KESSAPLOTTRACKER_H
