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
    QPixmap *backingStore = nullptr;
};

QwtPolarCanvas::QwtPolarCanvas(QwtPolarPlot *plot)
    : QFrame(plot)
    , d_data(new PrivateData)
{
}

QwtPolarCanvas::~QwtPolarCanvas()
{
    delete d_data->backingStore;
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
    if (attribute == BackingStore)
        invalidateBackingStore();
}

bool QwtPolarCanvas::testPaintAttribute(PaintAttribute attribute) const
{
    return d_data->attributes.testFlag(attribute);
}

const QPixmap *QwtPolarCanvas::backingStore() const
{
    return d_data->backingStore;
}

void QwtPolarCanvas::invalidateBackingStore()
{
    delete d_data->backingStore;
    d_data->backingStore = nullptr;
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
            if (!d_data->backingStore || d_data->backingStore->size() != pixmapSize) {
                delete d_data->backingStore;
                d_data->backingStore = new QPixmap(pixmapSize);
                d_data->backingStore->setDevicePixelRatio(ratio);
                d_data->backingStore->fill(Qt::transparent);

                QPainter storePainter(d_data->backingStore);
                storePainter.setFont(font());
                storePainter.setPen(palette().color(foregroundRole()));
                plt->drawCanvas(&storePainter, QRectF(contentsRect()));
            }
            painter.drawPixmap(0, 0, *d_data->backingStore);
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
