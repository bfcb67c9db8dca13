#ifndef KESSABENCHPOLYLINES_H
#define KESSABENCHPOLYLINES_H

#include <QColor>
#include <QList>
#include <QPen>
#include <QPolygonF>

#include <functional>

class QImage;
class QPainter;
class QWidget;

// The reference of the plot cases: the polylines a curve draws, painted with
// one drawPolyline each.
struct Polyline
{
    QPen pen;
    QPolygonF points;
};

// The polygon a curve draws, as `draw` paints it onto the canvas, joined into
// one polyline and placed where the canvas sits in the plot.
Polyline recorded(const QWidget *canvas, const QPen &pen, const std::function<void(QPainter *)> &draw);

// One drawPolyline per curve, into the image the plot renders into. With
// `clipped` the painter gets a clip as large as the image: no pixel changes,
// but Qt's raster engine strokes on a faster path then, as it does in the
// plots' own pixmaps.
void drawReference(QImage &image, const QList<Polyline> &polylines, const QColor &background,
                   bool clipped = false);

#endif // KESSABENCHPOLYLINES_H
