#ifndef FNWQWTPLOTMARKER_H
#define FNWQWTPLOTMARKER_H

#include "qdfenwawidgets_export.h"

#include <qwt_plot_marker.h>

// A marker whose labels are its own coordinates: the x value at the bottom
// of the canvas beside its vertical line, the y value at the left edge on
// its horizontal line. The marker's own label is not drawn.
class QD_FENWAWIDGETS_EXPORT FNWQwtPlotMarker : public QwtPlotMarker
{
public:
    FNWQwtPlotMarker();
    ~FNWQwtPlotMarker() override;

    // 0 places for X write the value truncated to a whole number.
    void setDecimalPlacesForX(int places);
    void setDecimalPlacesForY(int places);
    int decimalPlacesForX() const;
    int decimalPlacesForY() const;

protected:
    void drawLabel(QPainter *painter, const QRectF &canvasRect, const QPointF &pos) const override;

private:
    int m_decimalPlacesX;
    int m_decimalPlacesY;
};

#endif // FNWQWTPLOTMARKER_H
