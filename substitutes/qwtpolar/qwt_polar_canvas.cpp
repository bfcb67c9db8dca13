#include "qwt_polar_canvas.h"

#include "qwt_polar_plot.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <cmath>

class QwtPolarCanvas::PrivateData
{
public:
    QwtPolarCanvas::PaintAttributes attributes = QwtPolarCanvas::BackingStore;
    // Kept allocated across replots, so that a replot only clears it instead
    // of allocating a canvas-sized pixmap anew.
    QPixmap backingStore;
    bool backingStoreValid = false;
};

QwtPolarCanvas::QwtPolarCanvas(QwtPolarPlot *plot)
    : QFrame(plot)
    , d_data(new PrivateData)
{
}

QwtPolarCanvas::~QwtPolarCanvas()
{
    delete d_data;
}

QwtPolarPlot *QwtPolarCanvas::plot()
{
    return qobject_cast<QwtPolarPlot *>(parentWidget());
}

const QwtPolarPlot *QwtPolarCanvas::plot() const
{
    return qobject_cast<const QwtPolarPlot *>(parentWidget());
}

void QwtPolarCanvas::setPaintAttribute(PaintAttribute attribute, bool on)
{
    if (testPaintAttribute(attribute) == on)
        return;

    d_data->attributes.setFlag(attribute, on);
    if (attribute == BackingStore) {
        invalidateBackingStore();
        if (!on)
            d_data->backingStore = QPixmap();
    }
}

bool QwtPolarCanvas::testPaintAttribute(PaintAttribute attribute) const
{
    return d_data->attributes.testFlag(attribute);
}

const QPixmap *QwtPolarCanvas::backingStore() const
{
    return d_data->backingStoreValid ? &d_data->backingStore : nullptr;
}

void QwtPolarCanvas::invalidateBackingStore()
{
    d_data->backingStoreValid = false;
}

QwtPointPolar QwtPolarCanvas::invTransform(const QPoint &pos) const
{
    const QwtPolarPlot *plt = plot();
    if (!plt)
        return QwtPointPolar();

    const QRectF rect = plt->plotRect(QRectF(contentsRect()));
    const double radius = 0.5 * rect.width();
    const QwtScaleMap azimuthMap = plt->scaleMap(QwtPolar::Azimuth, radius);
    const QwtScaleMap radialMap = plt->scaleMap(QwtPolar::Radius, radius);

    const QPointF pole = rect.center();
    const double dx = pos.x() - pole.x();
    const double dy = pole.y() - pos.y();

    // Bring the angle into the circle the azimuth map covers, so that the result
    // lies in [min, max) of the scale whichever way the scale runs.
    double angle = std::fmod(qAtan2(dy, dx) - azimuthMap.p1(), 2.0 * M_PI);
    if (angle < 0.0)
        angle += 2.0 * M_PI;
    if (azimuthMap.s1() > azimuthMap.s2() && angle == 0.0)
        angle = 2.0 * M_PI;

    return QwtPointPolar(azimuthMap.invTransform(azimuthMap.p1() + angle),
                         radialMap.invTransform(qSqrt(dx * dx + dy * dy)));
}

QPoint QwtPolarCanvas::transform(const QwtPointPolar &point) const
{
    const QwtPolarPlot *plt = plot();
    if (!plt)
        return QPoint();

    const QRectF rect = plt->plotRect(QRectF(contentsRect()));
    const double radius = 0.5 * rect.width();
    const QwtScaleMap azimuthMap = plt->scaleMap(QwtPolar::Azimuth, radius);
    const QwtScaleMap radialMap = plt->scaleMap(QwtPolar::Radius, radius);

    return qwtPolar2Pos(rect.center(), radialMap.transform(point.radius()),
                        azimuthMap.transform(point.azimuth()))
        .toPoint();
}

void QwtPolarCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());

    QwtPolarPlot *plt = plot();
    if (plt) {
        const bool useStore = testPaintAttribute(BackingStore) && painter.paintEngine()
            && painter.paintEngine()->type() == QPaintEngine::Raster;
        if (useStore) {
            const qreal ratio = devicePixelRatioF();
            const QSize pixmapSize = size() * ratio;
            QPixmap &store = d_data->backingStore;
            if (!d_data->backingStoreValid || store.size() != pixmapSize
                || store.devicePixelRatio() != ratio) {
                if (store.size() != pixmapSize)
                    store = QPixmap(pixmapSize);
                store.setDevicePixelRatio(ratio);
                store.fill(Qt::transparent);

                QPainter storePainter(&store);
                // A clip as large as the pixmap changes no pixel, but lets the
                // raster engine stroke lines on its faster clipped path.
                storePainter.setClipRect(rect());
                storePainter.setFont(font());
                storePainter.setPen(palette().color(foregroundRole()));
                plt->drawCanvas(&storePainter, QRectF(contentsRect()));
                d_data->backingStoreValid = true;
            }
            painter.drawPixmap(0, 0, store);
        } else {
            plt->drawCanvas(&painter, QRectF(contentsRect()));
        }
    }

    drawFrame(&painter);
}

void QwtPolarCanvas::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    invalidateBackingStore();
}
