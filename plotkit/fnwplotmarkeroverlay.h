#ifndef FNWPLOTMARKEROVERLAY_H
#define FNWPLOTMARKEROVERLAY_H

#include "qdfenwawidgets_export.h"

#include <qwt_widget_overlay.h>

class QwtPlot;
class QwtPlotMarker;

// Draws a marker over a plot's canvas as the plot draws its items, without the
// plot drawing anything again: the canvas shows the image it keeps and only
// the pixels the marker leaves or covers are painted anew. Follows the axes
// and the canvas size while it shows a marker.
class QD_FENWAWIDGETS_EXPORT FNWPlotMarkerOverlay : public QwtWidgetOverlay
{
public:
    explicit FNWPlotMarkerOverlay(QwtPlot *plot);
    ~FNWPlotMarkerOverlay() override;

    // The marker to show (not owned), or none. Call refresh() after the marker
    // changed.
    void setMarker(const QwtPlotMarker *marker);
    const QwtPlotMarker *marker() const;
    // Draws the marker where it now is.
    void refresh();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void drawOverlay(QPainter *painter) const override;
    QRegion maskHint() const override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWPLOTMARKEROVERLAY_H
