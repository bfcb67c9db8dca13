#ifndef QWT_POLAR_CANVAS_H
#define QWT_POLAR_CANVAS_H

#include "qwt_polar_global.h"

#include <qwt_point_polar.h>

#include <QFlags>
#include <QFrame>

class QPainter;
class QPixmap;
class QRegion;
class QwtPolarPlot;

// The drawing area of a polar plot. Converts between canvas pixels and polar
// positions in scale units, zoom included.
class QWT_POLAR_EXPORT QwtPolarCanvas : public QFrame
{
    Q_OBJECT

public:
    enum PaintAttribute
    {
        // Keep the drawn items in a pixmap until the next replot. Only screen
        // painting uses it: printers and other devices get the items drawn directly.
        // Where the plot's background beneath the canvas is opaque, the pixmap
        // starts from it and the canvas counts as opaque, so Qt does not paint
        // the plot beneath it first. The plot background and the grids beneath
        // every other item are kept in a layer of their own while they stay
        // as they are, so that a replot draws only the items above them; a
        // replot that changes them (a zoom step, a pan) draws them straight
        // into the pixmap, and the layer is drawn anew only by a replot that
        // keeps them. A zoomed-in opaque plot background that covers the
        // canvas is drawn without the background beneath it.
        BackingStore = 0x01
    };
    typedef QFlags<PaintAttribute> PaintAttributes;

    explicit QwtPolarCanvas(QwtPolarPlot *plot);
    ~QwtPolarCanvas() override;

    QwtPolarPlot *plot();
    const QwtPolarPlot *plot() const;

    void setPaintAttribute(PaintAttribute attribute, bool on = true);
    bool testPaintAttribute(PaintAttribute attribute) const;

    const QPixmap *backingStore() const;
    void invalidateBackingStore();

    QwtPointPolar invTransform(const QPoint &pos) const;
    QPoint transform(const QwtPointPolar &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void invalidateBackground();
    bool updateBackground(const QSize &pixmapSize, qreal ratio);
    void paintBackground(QPainter *painter) const;
    void prepare(QPainter *painter) const;
    QByteArray currentLayerKey(bool opaque, const QRectF &canvasRect, const QRectF &plotRect) const;
    bool discCoversCanvas(const QRectF &plotRect) const;
    void drawBeneathItems(QPixmap &target, QPainter &painter, bool opaque, const QRectF &canvasRect,
                          const QRectF &plotRect) const;
    static void makeLikeLayer(QPixmap &pixmap, const QSize &pixmapSize, qreal ratio, bool opaque);
    void updateLayer(const QSize &pixmapSize, qreal ratio, bool opaque, const QRectF &canvasRect,
                     const QRectF &plotRect, const QByteArray &key);

    class PrivateData;
    PrivateData *d_data;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QwtPolarCanvas::PaintAttributes)

#endif // QWT_POLAR_CANVAS_H
