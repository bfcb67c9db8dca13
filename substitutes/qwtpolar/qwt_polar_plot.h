#ifndef QWT_POLAR_PLOT_H
#define QWT_POLAR_PLOT_H

#include "qwt_polar.h"
#include "qwt_polar_global.h"
#include "qwt_polar_item.h"

#include <qwt_interval.h>
#include <qwt_point_polar.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QBrush>
#include <QFrame>
#include <QList>

class QwtPolarCanvas;
class QwtScaleEngine;

typedef QList<QwtPolarItem *> QwtPolarItemList;

// A plot in polar coordinates: a canvas with the polar items drawn around one
// pole, an azimuth scale running once round the circle from the azimuth origin
// and a radial scale from the pole to the plot radius. Zooming moves the zoom
// position to the centre of the canvas and scales the radius by 1 / factor.
class QWT_POLAR_EXPORT QwtPolarPlot : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QBrush plotBackground READ plotBackground WRITE setPlotBackground)
    Q_PROPERTY(double azimuthOrigin READ azimuthOrigin WRITE setAzimuthOrigin)

public:
    explicit QwtPolarPlot(QWidget *parent = nullptr);
    ~QwtPolarPlot() override;

    QwtPolarCanvas *canvas();
    const QwtPolarCanvas *canvas() const;

    void setAutoReplot(bool on = true);
    bool autoReplot() const;

    // Whether the plot deletes its attached items when it is destroyed.
    void setAutoDelete(bool on);
    bool autoDelete() const;

    // Brush that fills the plot circle.
    void setPlotBackground(const QBrush &brush);
    const QBrush &plotBackground() const;

    // Angle in radians (counter-clockwise from 3 o'clock) of the azimuth scale's lower bound.
    void setAzimuthOrigin(double origin);
    double azimuthOrigin() const;

    // The plot owns its scale engines and deletes a replaced one.
    void setScaleEngine(int scaleId, QwtScaleEngine *engine);
    QwtScaleEngine *scaleEngine(int scaleId);
    const QwtScaleEngine *scaleEngine(int scaleId) const;

    void setAutoScale(int scaleId);
    bool hasAutoScale(int scaleId) const;

    void setScaleMaxMajor(int scaleId, int maxMajor);
    int scaleMaxMajor(int scaleId) const;
    void setScaleMaxMinor(int scaleId, int maxMinor);
    int scaleMaxMinor(int scaleId) const;

    // Fixed scale; min may lie above max (the azimuth then runs clockwise).
    // Switches autoscaling of that scale off.
    void setScale(int scaleId, double min, double max, double stepSize = 0.0);
    void setScaleDiv(int scaleId, const QwtScaleDiv &div);
    const QwtScaleDiv *scaleDiv(int scaleId) const;

    // Maps for the current canvas and zoom; the second form with a given plot radius.
    QwtScaleMap scaleMap(int scaleId) const;
    QwtScaleMap scaleMap(int scaleId, double radius) const;

    // Zoom position: azimuth as an angle in radians, radius in scale units.
    // A factor below 1 zooms in; factors of 0 or below are refused.
    void zoom(const QwtPointPolar &zoomPos, double zoomFactor);
    void unzoom();
    QwtPointPolar zoomPos() const;
    double zoomFactor() const;

    // The square around the plot circle in canvas coordinates, zoom included.
    QRectF plotRect() const;
    QRectF plotRect(const QRectF &canvasRect) const;

    // Radial range that lies within the canvas (the whole scale when unzoomed).
    QwtInterval visibleInterval() const;

    int plotMarginHint() const;

    // Attached items, sorted by z.
    const QwtPolarItemList &itemList() const;
    void detachItems(int rtti = QwtPolarItem::Rtti_PolarItem, bool autoDelete = true);

    virtual void drawCanvas(QPainter *painter, const QRectF &canvasRect) const;

    // The canvas keeps what lies beneath the items above the grid in a layer
    // of its own: the plot background and the grids drawn before any other
    // visible item. drawCanvas() is drawCanvasLayer() followed by
    // drawAboveLayer(). layerKey() holds everything the layer's pixels
    // depend on that the plot knows of (scales, zoom, origin, plot rectangle,
    // background, the grids and their revisions); the layer is drawn again
    // when it changes. The canvas's store draws through these and not through
    // drawCanvas() or drawItems().
    void drawCanvasLayer(QPainter *painter, const QRectF &canvasRect) const;
    void drawAboveLayer(QPainter *painter, const QRectF &canvasRect) const;
    bool hasItemsAboveLayer() const;
    QByteArray layerKey(const QRectF &canvasRect) const;

    // The same with plotRect(canvasRect) placed once by the caller: placing it
    // measures the azimuth labels. A caller that has painted the disc itself
    // (an opaque colour over the whole canvas) passes discPainted.
    void drawCanvasLayer(QPainter *painter, const QRectF &canvasRect, const QRectF &plotRect,
                         bool discPainted) const;
    void drawAboveLayer(QPainter *painter, const QRectF &canvasRect, const QRectF &plotRect) const;
    QByteArray layerKey(const QRectF &canvasRect, const QRectF &plotRect) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool event(QEvent *event) override;

public Q_SLOTS:
    // Re-scales, hands the divisions to the items and repaints the canvas. An
    // autoscaled scale takes the union of its autoscaled items' intervals; with
    // none valid it keeps its range. Every division is made by the scale's engine.
    virtual void replot();
    // replot() when auto replot is on.
    void autoRefresh();

protected:
    void resizeEvent(QResizeEvent *event) override;

    virtual void updateLayout();
    virtual void drawItems(QPainter *painter, const QwtScaleMap &azimuthMap,
                           const QwtScaleMap &radialMap, const QPointF &pole,
                           double radius, const QRectF &canvasRect) const;

    void updateScale(int scaleId);

private:
    friend class QwtPolarItem;
    void attachItem(QwtPolarItem *item, bool on);
    void rebuildScaleDiv(int scaleId);

    class PrivateData;
    PrivateData *d_data;
};

#endif // QWT_POLAR_PLOT_H
