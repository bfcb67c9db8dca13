/*
 * Holds the two scales, the zoom and the list of items, and turns them into painting. Setters
 * store a value and end in autoRefresh(), which replots at once if auto replot is on. replot()
 * works out the scale divisions, passes them with the visible radial range to the items and asks
 * the canvas to repaint. The drawing methods then derive the plot circle from the canvas rectangle
 * through plotRect() and build the maps from the divisions. Painting happens either in one pass or
 * split into a layer of background and grids and a pass for the rest.
 */
#include "qwt_polar_plot.h"

#include "qwt_polar_canvas.h"
#include "qwt_polar_grid.h"

#include <qwt_scale_engine.h>

#include <QDataStream>
#include <QEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// minValue, maxValue and stepSize describe a scale set by hand. An autoscaled range is kept in
// scaleDiv alone, so the three fields still hold the older values then.
struct ScaleData
{
    bool doAutoScale = false;
    double minValue = 0.0;
    double maxValue = 0.0;
    double stepSize = 0.0;
    int maxMajor = 8;
    int maxMinor = 5;
    QwtScaleDiv scaleDiv;
    QwtScaleEngine *scaleEngine = nullptr;
};

bool isValidScale(int scaleId)
{
    return scaleId >= 0 && scaleId < QwtPolar::ScaleCount;
}

} // namespace

// azimuthOrigin is in radians, as scaleMap() adds a full turn of 2 pi to it. zoomPos mixes units:
// its azimuth is an angle in radians, its radius a value on the radial scale.
class QwtPolarPlot::PrivateData
{
public:
    QwtPolarCanvas *canvas = nullptr;
    bool autoReplot = false;
    bool autoDelete = true;
    QBrush plotBackground = QBrush(Qt::white);
    double azimuthOrigin = 0.0;
    QwtPointPolar zoomPos;
    // The radius is divided by this, so smaller means closer: 0.5 doubles the plot circle. zoom()
    // lets in values above zero only.
    double zoomFactor = 1.0;
    ScaleData scaleData[QwtPolar::ScaleCount];
    // Sorted by rising z, which is also the painting order.
    QwtPolarItemList items;
};

QwtPolarPlot::QwtPolarPlot(QWidget *parent)
    : QFrame(parent)
    , d_data(new PrivateData)
{
    // The engines have to exist before rebuildScaleDiv() below uses them.
    for (int scaleId = 0; scaleId < QwtPolar::ScaleCount; ++scaleId)
        d_data->scaleData[scaleId].scaleEngine = new QwtLinearScaleEngine;

    // Degrees round the circle until someone sets a scale of their own.
    ScaleData &azimuth = d_data->scaleData[QwtPolar::Azimuth];
    azimuth.minValue = 0.0;
    azimuth.maxValue = 360.0;
    azimuth.stepSize = 30.0;
    rebuildScaleDiv(QwtPolar::Azimuth);

    // The radius follows the items; this division stands until one has an interval.
    ScaleData &radius = d_data->scaleData[QwtPolar::Radius];
    radius.minValue = 0.0;
    radius.maxValue = 1000.0;
    rebuildScaleDiv(QwtPolar::Radius);
    // Set only after the division is made: with the flag on, rebuildScaleDiv() would take the
    // range from the still empty scaleDiv instead of 0 to 1000.
    radius.doAutoScale = true;

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    d_data->canvas = new QwtPolarCanvas(this);
    updateLayout();
}

QwtPolarPlot::~QwtPolarPlot()
{
    // Detaching the items below goes through autoRefresh(), which must not start a replot in a
    // plot that is being taken apart.
    d_data->autoReplot = false;

    // Pickers and panners live on the canvas: let them go while the plot is whole.
    delete d_data->canvas;
    d_data->canvas = nullptr;

    // Rtti_PolarItem matches items of every kind. Without auto delete they are only detached and
    // stay with the caller.
    detachItems(QwtPolarItem::Rtti_PolarItem, d_data->autoDelete);

    for (ScaleData &scale : d_data->scaleData)
        delete scale.scaleEngine;
    delete d_data;
}

QwtPolarCanvas *QwtPolarPlot::canvas()
{
    return d_data->canvas;
}

const QwtPolarCanvas *QwtPolarPlot::canvas() const
{
    return d_data->canvas;
}

void QwtPolarPlot::setAutoReplot(bool on)
{
    d_data->autoReplot = on;
}

bool QwtPolarPlot::autoReplot() const
{
    return d_data->autoReplot;
}

void QwtPolarPlot::setAutoDelete(bool on)
{
    d_data->autoDelete = on;
}

bool QwtPolarPlot::autoDelete() const
{
    return d_data->autoDelete;
}

void QwtPolarPlot::setPlotBackground(const QBrush &brush)
{
    if (brush != d_data->plotBackground) {
        d_data->plotBackground = brush;
        autoRefresh();
    }
}

const QBrush &QwtPolarPlot::plotBackground() const
{
    return d_data->plotBackground;
}

void QwtPolarPlot::setAzimuthOrigin(double origin)
{
    if (origin != d_data->azimuthOrigin) {
        d_data->azimuthOrigin = origin;
        autoRefresh();
    }
}

double QwtPolarPlot::azimuthOrigin() const
{
    return d_data->azimuthOrigin;
}

void QwtPolarPlot::setScaleEngine(int scaleId, QwtScaleEngine *engine)
{
    if (!isValidScale(scaleId) || engine == nullptr)
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    // Passing the current engine again must not reach the delete below. Otherwise the plot takes
    // over the new engine and frees the old one.
    if (engine == scale.scaleEngine)
        return;

    delete scale.scaleEngine;
    scale.scaleEngine = engine;
    // The ticks came from the old engine, so they are made again even when no replot follows.
    rebuildScaleDiv(scaleId);
    autoRefresh();
}

QwtScaleEngine *QwtPolarPlot::scaleEngine(int scaleId)
{
    return isValidScale(scaleId) ? d_data->scaleData[scaleId].scaleEngine : nullptr;
}

const QwtScaleEngine *QwtPolarPlot::scaleEngine(int scaleId) const
{
    return isValidScale(scaleId) ? d_data->scaleData[scaleId].scaleEngine : nullptr;
}

void QwtPolarPlot::setAutoScale(int scaleId)
{
    if (!isValidScale(scaleId))
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    if (!scale.doAutoScale) {
        // The range does not move yet; updateScale() fits it to the items on the next replot.
        scale.doAutoScale = true;
        autoRefresh();
    }
}

bool QwtPolarPlot::hasAutoScale(int scaleId) const
{
    return isValidScale(scaleId) && d_data->scaleData[scaleId].doAutoScale;
}

void QwtPolarPlot::setScaleMaxMajor(int scaleId, int maxMajor)
{
    if (!isValidScale(scaleId))
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    // An out-of-range limit is clamped, not refused: 0 becomes 1.
    maxMajor = qBound(1, maxMajor, 10000);
    if (maxMajor != scale.maxMajor) {
        scale.maxMajor = maxMajor;
        rebuildScaleDiv(scaleId);
        autoRefresh();
    }
}

int QwtPolarPlot::scaleMaxMajor(int scaleId) const
{
    return isValidScale(scaleId) ? d_data->scaleData[scaleId].maxMajor : 0;
}

void QwtPolarPlot::setScaleMaxMinor(int scaleId, int maxMinor)
{
    if (!isValidScale(scaleId))
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    maxMinor = qBound(0, maxMinor, 100);
    if (maxMinor != scale.maxMinor) {
        scale.maxMinor = maxMinor;
        rebuildScaleDiv(scaleId);
        autoRefresh();
    }
}

int QwtPolarPlot::scaleMaxMinor(int scaleId) const
{
    return isValidScale(scaleId) ? d_data->scaleData[scaleId].maxMinor : 0;
}

void QwtPolarPlot::setScale(int scaleId, double min, double max, double stepSize)
{
    if (!isValidScale(scaleId))
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    scale.doAutoScale = false;
    scale.minValue = min;
    scale.maxValue = max;
    scale.stepSize = stepSize;
    // Done at once so that scaleDiv() and scaleMap() follow the new range even with auto replot
    // off.
    rebuildScaleDiv(scaleId);
    autoRefresh();
}

const QwtScaleDiv *QwtPolarPlot::scaleDiv(int scaleId) const
{
    return isValidScale(scaleId) ? &d_data->scaleData[scaleId].scaleDiv : nullptr;
}

QwtScaleMap QwtPolarPlot::scaleMap(int scaleId) const
{
    return scaleMap(scaleId, 0.5 * plotRect().width());
}

// Maps scale values to radians for the azimuth and to pixels from the pole for the radius. With
// the initial scales and an origin of 0, an azimuth of 90 becomes pi / 2; with a radius of 200
// pixels, a radial value of 250 becomes 50. An invalid id gives a default map.
QwtScaleMap QwtPolarPlot::scaleMap(int scaleId, double radius) const
{
    QwtScaleMap map;
    if (!isValidScale(scaleId))
        return map;

    const ScaleData &scale = d_data->scaleData[scaleId];
    map.setTransformation(scale.scaleEngine->transformation());
    map.setScaleInterval(scale.scaleDiv.lowerBound(), scale.scaleDiv.upperBound());
    if (scaleId == QwtPolar::Azimuth)
        map.setPaintInterval(d_data->azimuthOrigin, d_data->azimuthOrigin + 2.0 * M_PI);
    else
        map.setPaintInterval(0.0, radius);
    return map;
}

void QwtPolarPlot::zoom(const QwtPointPolar &zoomPos, double zoomFactor)
{
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(zoomFactor > 0.0))
        return;

    if (zoomPos == d_data->zoomPos && zoomFactor == d_data->zoomFactor)
        return;

    d_data->zoomPos = zoomPos;
    d_data->zoomFactor = zoomFactor;
    autoRefresh();
}

void QwtPolarPlot::unzoom()
{
    // A default position has radius 0, which puts the pole back in the middle of the canvas.
    zoom(QwtPointPolar(), 1.0);
}

QwtPointPolar QwtPolarPlot::zoomPos() const
{
    return d_data->zoomPos;
}

double QwtPolarPlot::zoomFactor() const
{
    return d_data->zoomFactor;
}

QRectF QwtPolarPlot::plotRect() const
{
    if (!d_data->canvas)
        return QRectF();
    return plotRect(QRectF(d_data->canvas->contentsRect()));
}

// Returns the square around the plot circle, which may be larger than the canvas or lie partly
// outside it. The margin comes off before the zoom: a canvas of 400 by 300 with a margin of 20
// gives 150 - 20 = 130, and a zoom factor of 0.5 makes that 260.
QRectF QwtPolarPlot::plotRect(const QRectF &canvasRect) const
{
    const double unzoomedRadius =
        qMax(0.0, 0.5 * qMin(canvasRect.width(), canvasRect.height()) - plotMarginHint());
    const double radius = unzoomedRadius / d_data->zoomFactor;

    // The zoom position sits in the middle of the canvas.
    QPointF pole = canvasRect.center();
    // The radius is passed in because scaleMap() without one calls plotRect() and would recurse.
    const QwtScaleMap radialMap = scaleMap(QwtPolar::Radius, radius);
    // A zoom radius below the start of the radial scale counts as the pole.
    const double zoomRadius = qMax(0.0, radialMap.transform(d_data->zoomPos.radius()));
    if (zoomRadius > 0.0) {
        const double angle = d_data->zoomPos.azimuth();
        // The pole moves opposite to the zoom position, with y flipped for the canvas. At 50
        // pixels and an angle of pi / 2 it ends up 50 pixels below the centre, so the point above
        // it is in the middle.
        pole -= QPointF(zoomRadius * qCos(angle), -zoomRadius * qSin(angle));
    }

    return QRectF(pole.x() - radius, pole.y() - radius, 2.0 * radius, 2.0 * radius);
}

// Finds the smallest and largest distance from the pole that the canvas shows and maps both back
// to scale values. The result is invalid when no part of the circle can be seen.
QwtInterval QwtPolarPlot::visibleInterval() const
{
    if (!d_data->canvas)
        return QwtInterval();

    const QRectF canvasRect(d_data->canvas->contentsRect());
    const QRectF rect = plotRect(canvasRect);
    const double radius = 0.5 * rect.width();
    if (radius <= 0.0)
        return QwtInterval();

    const QPointF pole = rect.center();
    // Distance from the pole to the canvas along one axis, 0 while the pole lies within its span.
    // For a canvas of 400 by 300 starting at 0, 0 and a pole at -30, 340, dx is 30, dy is 40 and
    // nearest is 50.
    const double dx = qMax(0.0, qMax(canvasRect.left() - pole.x(), pole.x() - canvasRect.right()));
    const double dy = qMax(0.0, qMax(canvasRect.top() - pole.y(), pole.y() - canvasRect.bottom()));
    const double nearest = qSqrt(dx * dx + dy * dy);
    if (nearest >= radius)
        return QwtInterval();

    // The point of a rectangle farthest from any given point is one of its corners, so four
    // distances are enough.
    double farthest = 0.0;
    const QPointF corners[] = { canvasRect.topLeft(), canvasRect.topRight(),
                                canvasRect.bottomLeft(), canvasRect.bottomRight() };
    for (const QPointF &corner : corners) {
        const QPointF d = corner - pole;
        farthest = qMax(farthest, qSqrt(d.x() * d.x() + d.y() * d.y()));
    }

    const QwtScaleMap map = scaleMap(QwtPolar::Radius, radius);
    // Corners may lie outside the circle, hence the cap at the radius. Normalizing puts the limits
    // in order for a radial scale that runs from high to low.
    return QwtInterval(map.invTransform(nearest), map.invTransform(qMin(farthest, radius))).normalized();
}

int QwtPolarPlot::plotMarginHint() const
{
    int margin = 0;
    for (const QwtPolarItem *item : d_data->items) {
        // The largest hint counts, not the sum, as the items share the same band around the
        // circle.
        if (item->isVisible())
            margin = qMax(margin, item->marginHint());
    }
    return margin;
}

const QwtPolarItemList &QwtPolarPlot::itemList() const
{
    return d_data->items;
}

void QwtPolarPlot::detachItems(int rtti, bool autoDelete)
{
    // A copy, because attach(nullptr) removes the item from the member list during the loop.
    const QwtPolarItemList items = d_data->items;
    for (QwtPolarItem *item : items) {
        if (rtti == QwtPolarItem::Rtti_PolarItem || item->rtti() == rtti) {
            item->attach(nullptr);
            if (autoDelete)
                delete item;
        }
    }
}

// Changes the list only; the item's own plot pointer is up to QwtPolarItem::attach(), which calls
// this, as setZ() does. With items at z 10, 20 and 20, another at 20 is inserted last and so
// paints over them.
void QwtPolarPlot::attachItem(QwtPolarItem *item, bool on)
{
    if (on) {
        // Stable by z: an item goes behind every item of the same z attached before it.
        auto pos = std::upper_bound(d_data->items.begin(), d_data->items.end(), item,
                                    [](const QwtPolarItem *a, const QwtPolarItem *b) {
                                        return a->z() < b->z();
                                    });
        d_data->items.insert(pos, item);
    } else {
        d_data->items.removeOne(item);
    }
    autoRefresh();
}

void QwtPolarPlot::rebuildScaleDiv(int scaleId)
{
    // Engines may carry state of their own (ticks placed round an offset),
    // so the division is made again rather than kept. An autoscaled scale keeps
    // its last range here; only its items give it a new one.
    ScaleData &scale = d_data->scaleData[scaleId];
    if (scale.doAutoScale) {
        // The step of 0 leaves the choice of a step to the engine.
        scale.scaleDiv = scale.scaleEngine->divideScale(scale.scaleDiv.lowerBound(),
                                                        scale.scaleDiv.upperBound(),
                                                        scale.maxMajor, scale.maxMinor, 0.0);
    } else {
        scale.scaleDiv = scale.scaleEngine->divideScale(scale.minValue, scale.maxValue,
                                                        scale.maxMajor, scale.maxMinor,
                                                        scale.stepSize);
    }
}

void QwtPolarPlot::updateScale(int scaleId)
{
    if (!isValidScale(scaleId))
        return;

    ScaleData &scale = d_data->scaleData[scaleId];
    // A scale set by hand ignores the items.
    if (!scale.doAutoScale) {
        rebuildScaleDiv(scaleId);
        return;
    }

    // Starts out invalid, and uniting with an invalid interval changes nothing, so items that have
    // no range to offer drop out by themselves.
    QwtInterval interval;
    for (const QwtPolarItem *item : d_data->items) {
        if (item->isVisible() && item->testItemAttribute(QwtPolarItem::AutoScale))
            interval |= item->boundingInterval(scaleId);
    }

    // Nothing to scale by: the previous range stays.
    if (!interval.isValid()) {
        rebuildScaleDiv(scaleId);
        return;
    }

    double minValue = interval.minValue();
    double maxValue = interval.maxValue();
    double stepSize = 0.0;
    // Changes its arguments: the limits are widened to whole steps and the step is filled in. The
    // linear engine turns 3 to 97 with at most 8 major steps into 0 to 100 with step 20.
    // divideScale() needs these adjusted values.
    scale.scaleEngine->autoScale(scale.maxMajor, minValue, maxValue, stepSize);
    scale.scaleDiv = scale.scaleEngine->divideScale(minValue, maxValue, scale.maxMajor,
                                                    scale.maxMinor, stepSize);
}

// Scales come first, since visibleInterval() reads the radial division, and the items come after
// both. Hidden items get the divisions too.
void QwtPolarPlot::replot()
{
    const bool doAutoReplot = autoReplot();
    // An item that calls itemChanged() while it takes in the divisions would otherwise start
    // another replot inside this one. The old setting returns at the end.
    setAutoReplot(false);

    updateScale(QwtPolar::Azimuth);
    updateScale(QwtPolar::Radius);

    const QwtInterval visible = visibleInterval();
    // A copy keeps the loop valid if an item changes the plot's list on the way.
    const QwtPolarItemList items = d_data->items;
    for (QwtPolarItem *item : items) {
        item->updateScaleDiv(d_data->scaleData[QwtPolar::Azimuth].scaleDiv,
                             d_data->scaleData[QwtPolar::Radius].scaleDiv, visible);
    }

    if (d_data->canvas) {
        d_data->canvas->invalidateBackingStore();
        // Only schedules a repaint; the drawing itself happens later, when the canvas gets its
        // paint event.
        d_data->canvas->update();
    }

    setAutoReplot(doAutoReplot);
}

// With auto replot off, which is the initial state, changes pile up until someone calls replot().
void QwtPolarPlot::autoRefresh()
{
    if (d_data->autoReplot)
        replot();
}

namespace {

// The disc inside the outer radius, where the plot's own background shows.
void fillPlotBackground(QPainter *painter, const QBrush &brush, const QRectF &rect)
{
    if (brush.style() == Qt::NoBrush)
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(rect);
    painter->restore();
}

} // namespace

// Paints everything in one pass, background first. The circle is worked out from the rectangle
// given here, which need not be that of the canvas widget.
void QwtPolarPlot::drawCanvas(QPainter *painter, const QRectF &canvasRect) const
{
    const QRectF rect = plotRect(canvasRect);
    const double radius = 0.5 * rect.width();
    if (radius <= 0.0)
        return;

    fillPlotBackground(painter, d_data->plotBackground, rect);

    drawItems(painter, scaleMap(QwtPolar::Azimuth, radius), scaleMap(QwtPolar::Radius, radius),
              rect.center(), radius, canvasRect);
}

namespace {

// How many of the items, from the first, the layer holds: the visible
// grids before the first other visible item.
int layerItemCount(const QwtPolarItemList &items)
{
    // Hidden items do not end the layer and are counted, so callers must skip them. For a grid, a
    // hidden marker, a second grid and a visible curve the result is 3. A grid sorted after that
    // curve is no longer part of the layer.
    int count = 0;
    for (const QwtPolarItem *item : items) {
        if (item->isVisible() && item->rtti() != QwtPolarItem::Rtti_PolarGrid)
            break;
        ++count;
    }
    return count;
}

void writeDiv(QDataStream &stream, const QwtScaleDiv &div)
{
    stream << div.lowerBound() << div.upperBound();
    // The ticks go in as well as the bounds, since two divisions of the same range can differ in
    // their steps.
    for (int type = 0; type < QwtScaleDiv::NTickTypes; ++type)
        stream << div.ticks(type);
}

} // namespace

void QwtPolarPlot::drawCanvasLayer(QPainter *painter, const QRectF &canvasRect) const
{
    drawCanvasLayer(painter, canvasRect, plotRect(canvasRect), false);
}

void QwtPolarPlot::drawCanvasLayer(QPainter *painter, const QRectF &canvasRect, const QRectF &rect,
                                   bool discPainted) const
{
    const double radius = 0.5 * rect.width();
    if (radius <= 0.0)
        return;

    // discPainted means that the caller has already filled the circle. Filling it again would show
    // with a translucent brush.
    if (!discPainted)
        fillPlotBackground(painter, d_data->plotBackground, rect);

    const QwtScaleMap azimuthMap = scaleMap(QwtPolar::Azimuth, radius);
    const QwtScaleMap radialMap = scaleMap(QwtPolar::Radius, radius);
    const int count = layerItemCount(d_data->items);
    for (int i = 0; i < count; ++i) {
        const QwtPolarItem *item = d_data->items.at(i);
        if (!item->isVisible())
            continue;
        // Keeps the pen, brush and other painter settings of one item from reaching the next.
        painter->save();
        item->draw(painter, azimuthMap, radialMap, rect.center(), radius, canvasRect);
        painter->restore();
    }
}

void QwtPolarPlot::drawAboveLayer(QPainter *painter, const QRectF &canvasRect) const
{
    drawAboveLayer(painter, canvasRect, plotRect(canvasRect));
}

void QwtPolarPlot::drawAboveLayer(QPainter *painter, const QRectF &canvasRect, const QRectF &rect) const
{
    const double radius = 0.5 * rect.width();
    if (radius <= 0.0)
        return;

    const QwtScaleMap azimuthMap = scaleMap(QwtPolar::Azimuth, radius);
    const QwtScaleMap radialMap = scaleMap(QwtPolar::Radius, radius);
    // Starts where drawCanvasLayer() stops, so the two passes together draw each visible item once
    // and in the order of z.
    for (int i = layerItemCount(d_data->items); i < d_data->items.size(); ++i) {
        const QwtPolarItem *item = d_data->items.at(i);
        if (!item->isVisible())
            continue;
        painter->save();
        item->draw(painter, azimuthMap, radialMap, rect.center(), radius, canvasRect);
        painter->restore();
    }
}

bool QwtPolarPlot::hasItemsAboveLayer() const
{
    // The item at the first index, if there is one, is the visible one that ended the layer, so
    // the loop does not get past its first step.
    for (int i = layerItemCount(d_data->items); i < d_data->items.size(); ++i) {
        if (d_data->items.at(i)->isVisible())
            return true;
    }
    return false;
}

QByteArray QwtPolarPlot::layerKey(const QRectF &canvasRect) const
{
    return layerKey(canvasRect, plotRect(canvasRect));
}

// Writes what the layer is drawn from into bytes that can be compared. Whatever else comes to
// influence drawCanvasLayer() has to be added here, or a change to it would leave the key the
// same.
QByteArray QwtPolarPlot::layerKey(const QRectF &canvasRect, const QRectF &rect) const
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << canvasRect << rect << d_data->azimuthOrigin << d_data->zoomPos.azimuth()
           << d_data->zoomPos.radius() << d_data->zoomFactor << d_data->plotBackground;
    for (const ScaleData &scale : d_data->scaleData) {
        // The engine goes in by address, because a new one may bring another transformation while
        // the division stays equal.
        stream << quintptr(scale.scaleEngine);
        writeDiv(stream, scale.scaleDiv);
    }
    const int count = layerItemCount(d_data->items);
    for (int i = 0; i < count; ++i) {
        const QwtPolarItem *item = d_data->items.at(i);
        if (!item->isVisible())
            continue;
        // The cast relies on layerItemCount(): a visible item below the count reports
        // Rtti_PolarGrid. A class that returns this value must therefore derive from QwtPolarGrid.
        const auto *grid = static_cast<const QwtPolarGrid *>(item);
        stream << quintptr(item) << item->revision();
        // The grid's own divisions are written besides those of the plot, as a grid may divide the
        // visible range anew while zoomed in.
        writeDiv(stream, grid->azimuthScaleDiv());
        writeDiv(stream, grid->radialScaleDiv());
    }
    return key;
}

void QwtPolarPlot::drawItems(QPainter *painter, const QwtScaleMap &azimuthMap,
                             const QwtScaleMap &radialMap, const QPointF &pole,
                             double radius, const QRectF &canvasRect) const
{
    for (const QwtPolarItem *item : d_data->items) {
        if (!item->isVisible())
            continue;
        painter->save();
        item->draw(painter, azimuthMap, radialMap, pole, radius, canvasRect);
        painter->restore();
    }
}

QSize QwtPolarPlot::sizeHint() const
{
    // The frame takes its width on both sides; a width of 1 makes the hint 402 by 402.
    const int frame = 2 * frameWidth();
    return QSize(400 + frame, 400 + frame);
}

QSize QwtPolarPlot::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(200 + frame, 200 + frame);
}

bool QwtPolarPlot::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::ContentsRectChange:
    case QEvent::StyleChange:
        updateLayout();
        break;
    case QEvent::PolishRequest:
        // Called directly, so the scales and items are brought up to date here even with auto
        // replot off.
        replot();
        break;
    default:
        break;
    }
    // The event is passed on in all cases, so the frame still does its own handling.
    return QFrame::event(event);
}

void QwtPolarPlot::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateLayout();
}

void QwtPolarPlot::updateLayout()
{
    // No layout manages the canvas, so it is placed by hand inside the frame. The canvas is null
    // while the plot is being destroyed.
    if (d_data->canvas)
        d_data->canvas->setGeometry(contentsRect());
}
