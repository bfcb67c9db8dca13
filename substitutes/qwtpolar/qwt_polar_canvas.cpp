#include "qwt_polar_canvas.h"

#include "qwt_polar_plot.h"

#include <QDataStream>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <cmath>

class QwtPolarCanvas::PrivateData
{
public:
    QwtPolarCanvas::PaintAttributes attributes = QwtPolarCanvas::BackingStore;
    // What a repaint copies: the layer itself where nothing is drawn above
    // it, otherwise itemStore.
    QPixmap backingStore;
    bool backingStoreValid = false;
    // The layer with the items above it, kept allocated across replots (and
    // while the store shares the layer), so that a replot does not allocate
    // a canvas-sized pixmap anew.
    QPixmap itemStore;
    // What the plot and the canvas paint beneath the items, kept while it
    // cannot change: whether it is opaque all over, and then either its one
    // colour (filling is quicker than copying) or its pixels.
    bool backgroundValid = false;
    bool backgroundOpaque = false;
    QSize backgroundSize;
    qreal backgroundRatio = 1.0;
    QColor backgroundColor;
    QPixmap background;
    // The background with the plot background and the grids drawn on it,
    // kept while its key stays (see QwtPolarPlot::drawCanvasLayer()).
    QPixmap layer;
    bool layerValid = false;
    QByteArray layerKey;
    // The layer's key when the store was last drawn. A replot that changes
    // it (a zoom step, a pan) draws the grid straight into the store and
    // leaves the layer as it is, for a replot that comes back to it; the
    // layer is drawn anew when a replot keeps the new key.
    QByteArray storeKey;
};

namespace {

// Tells whether every pixel is opaque, and gives their colour when they all have one.
bool isOpaque(const QImage &image, QColor &uniform)
{
    const QRgb first = image.pixel(0, 0);
    bool same = true;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
            same = same && line[x] == first;
        }
    }
    uniform = same ? QColor(first) : QColor();
    return true;
}

// The background Qt paints for a widget before its paint event.
void paintWidgetBackground(QPainter *painter, QWidget *widget)
{
    const bool system = !widget->testAttribute(Qt::WA_NoSystemBackground)
        && !widget->testAttribute(Qt::WA_TranslucentBackground);
    if (system && (widget->isWindow() || widget->autoFillBackground()))
        painter->fillRect(widget->rect(), widget->palette().brush(widget->backgroundRole()));
    if (widget->testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(widget);
        widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
    }
}

} // namespace

QwtPolarCanvas::QwtPolarCanvas(QwtPolarPlot *plot)
    : QFrame(plot)
    , d_data(new PrivateData)
{
    if (plot)
        plot->installEventFilter(this);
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
        invalidateBackground();
        if (!on) {
            d_data->backingStore = QPixmap();
            d_data->itemStore = QPixmap();
        }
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

void QwtPolarCanvas::invalidateBackground()
{
    d_data->layerValid = false;
    d_data->backgroundValid = false;
    d_data->backgroundOpaque = false;
    d_data->background = QPixmap();
    d_data->backingStoreValid = false;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// What Qt paints beneath the items of a canvas that is not opaque.
void QwtPolarCanvas::paintBackground(QPainter *painter) const
{
    painter->save();
    if (QWidget *parent = parentWidget()) {
        painter->translate(-pos());
        paintWidgetBackground(painter, parent);
        painter->translate(pos());
    }
    paintWidgetBackground(painter, const_cast<QwtPolarCanvas *>(this));
    painter->restore();
}

// Where the plot and the canvas paint an opaque background, the store starts
// from a copy of it and the canvas tells Qt that it paints every pixel: Qt then
// no longer paints the plot beneath the canvas, and the store is copied, not
// blended, on every repaint. Otherwise the store stays transparent.
bool QwtPolarCanvas::updateBackground(const QSize &pixmapSize, qreal ratio)
{
    PrivateData &d = *d_data;
    if (d.backgroundValid && d.backgroundSize == pixmapSize && d.backgroundRatio == ratio)
        return d.backgroundOpaque;

    d.backgroundValid = true;
    d.backgroundOpaque = false;
    d.backgroundSize = pixmapSize;
    d.backgroundRatio = ratio;
    d.backgroundColor = QColor();
    d.background = QPixmap();
    if (parentWidget() && !pixmapSize.isEmpty()) {
        QImage image(pixmapSize, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paintBackground(&painter);
        }
        d.backgroundOpaque = isOpaque(image, d.backgroundColor);
        if (d.backgroundOpaque && !d.backgroundColor.isValid())
            d.background = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, d.backgroundOpaque);
    return d.backgroundOpaque;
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

// The state the store's painter starts in, for the layer and the items above it alike.
void QwtPolarCanvas::prepare(QPainter *painter) const
{
    // A clip as large as the pixmap changes no pixel, but lets the raster
    // engine stroke lines on its faster clipped path.
    painter->setClipRect(rect());
    painter->setFont(font());
    painter->setPen(palette().color(foregroundRole()));
}

// What the layer holds for the canvas as it is now: the plot's key and what
// the canvas hands the grids (its font, its pen, the application's palette).
QByteArray QwtPolarCanvas::currentLayerKey(bool opaque, const QRectF &canvasRect, const QRectF &plotRect) const
{
    QByteArray key = plot()->layerKey(canvasRect, plotRect);
    QDataStream stream(&key, QIODevice::Append);
    stream << font() << palette().color(foregroundRole()) << QPalette().cacheKey() << opaque;
    return key;
}

// Whether the plot's background disc paints every pixel of the canvas over
// whatever lies there: an opaque brush, and the canvas's corners well inside
// the circle (the filled outline keeps within a pixel of it). Discs far
// larger than a zoom makes them are left alone.
bool QwtPolarCanvas::discCoversCanvas(const QRectF &disc) const
{
    if (!plot()->plotBackground().isOpaque())
        return false;
    const double inner = 0.5 * disc.width() - 2.0;
    if (!(inner > 0.0 && inner < 16384.0))
        return false;
    const QPointF pole = disc.center();
    const QRectF all(rect());
    for (const QPointF &corner : { all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight() }) {
        const QPointF d = corner - pole;
        if (d.x() * d.x() + d.y() * d.y() > inner * inner)
            return false;
    }
    return true;
}

// Draws the background, the plot background and the grids into target, a
// pixmap of the layer's format that no other pixmap shares.
void QwtPolarCanvas::drawBeneathItems(QPixmap &target, QPainter &painter, bool opaque, const QRectF &canvasRect,
                                      const QRectF &plotRect) const
{
    // A zoomed-in disc hides all of it; in one colour it is a fill, far
    // quicker than filling the outline of a circle many times the canvas.
    const bool covered = discCoversCanvas(plotRect);
    const QBrush &disc = plot()->plotBackground();
    const bool discFilled = covered && disc.style() == Qt::SolidPattern;
    if (discFilled)
        target.fill(disc.color());
    else if (!covered && !opaque)
        target.fill(Qt::transparent);
    else if (!covered && d_data->backgroundColor.isValid())
        target.fill(d_data->backgroundColor);

    painter.begin(&target);
    if (!covered && opaque && !d_data->backgroundColor.isValid())
        painter.drawPixmap(0, 0, d_data->background);
    prepare(&painter);
    plot()->drawCanvasLayer(&painter, canvasRect, plotRect, discFilled);
}

// Where the plot and the canvas paint an opaque background, the layer and
// the store start from it and have no alpha channel, so that they are copied,
// not blended; otherwise they start transparent.
void QwtPolarCanvas::makeLikeLayer(QPixmap &pixmap, const QSize &pixmapSize, qreal ratio, bool opaque)
{
    if (pixmap.size() != pixmapSize || pixmap.hasAlphaChannel() == opaque) {
        // Not yet painted: its pixels say nothing about the alpha channel.
        pixmap = QPixmap::fromImage(
            QImage(pixmapSize, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
            Qt::NoOpaqueDetection);
    }
    pixmap.setDevicePixelRatio(ratio);
}

void QwtPolarCanvas::updateLayer(const QSize &pixmapSize, qreal ratio, bool opaque, const QRectF &canvasRect,
                                 const QRectF &plotRect, const QByteArray &key)
{
    PrivateData &d = *d_data;
    if (d.layerValid && d.layer.size() == pixmapSize && d.layer.devicePixelRatio() == ratio && d.layerKey == key)
        return;

    makeLikeLayer(d.layer, pixmapSize, ratio, opaque);
    QPainter layerPainter;
    drawBeneathItems(d.layer, layerPainter, opaque, canvasRect, plotRect);
    d.layerKey = key;
    d.layerValid = true;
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
            PrivateData &d = *d_data;
            if (!d.backingStoreValid || d.backingStore.size() != pixmapSize
                || d.backingStore.devicePixelRatio() != ratio) {
                // Painting on a pixmap that another one shares would copy it first.
                d.backingStore = QPixmap();
                const QRectF canvasRect(contentsRect());
                const QRectF plotRect = plt->plotRect(canvasRect);
                const bool opaque = updateBackground(pixmapSize, ratio);
                const QByteArray key = currentLayerKey(opaque, canvasRect, plotRect);
                const bool layerFits = d.layerValid && d.layer.size() == pixmapSize
                    && d.layer.devicePixelRatio() == ratio && d.layerKey == key;
                if (!plt->hasItemsAboveLayer()) {
                    updateLayer(pixmapSize, ratio, opaque, canvasRect, plotRect, key);
                    // Shared, not copied.
                    d.backingStore = d.layer;
                } else {
                    QPixmap &store = d.itemStore;
                    makeLikeLayer(store, pixmapSize, ratio, opaque);
                    QPainter storePainter;
                    if (!layerFits && d.layerValid && key != d.storeKey) {
                        // One drawing of the grid, no copy.
                        drawBeneathItems(store, storePainter, opaque, canvasRect, plotRect);
                    } else {
                        updateLayer(pixmapSize, ratio, opaque, canvasRect, plotRect, key);
                        storePainter.begin(&store);
                        storePainter.setCompositionMode(QPainter::CompositionMode_Source);
                        storePainter.drawPixmap(0, 0, d.layer);
                        storePainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                        prepare(&storePainter);
                    }
                    plt->drawAboveLayer(&storePainter, canvasRect, plotRect);
                    storePainter.end();
                    d.backingStore = store;
                }
                d.storeKey = key;
                d.backingStoreValid = true;
            }
            painter.drawPixmap(0, 0, d.backingStore);
        } else {
            // Qt leaves out what lies beneath an opaque canvas.
            if (testAttribute(Qt::WA_OpaquePaintEvent))
                paintBackground(&painter);
            plt->drawCanvas(&painter, QRectF(contentsRect()));
        }
    }

    drawFrame(&painter);
}

void QwtPolarCanvas::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    invalidateBackground();
}

void QwtPolarCanvas::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    invalidateBackground();
}

void QwtPolarCanvas::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        invalidateBackground();
}

bool QwtPolarCanvas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::Polish:
            invalidateBackground();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
