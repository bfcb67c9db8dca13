/*
 * Captures painting as data: QPainter's calls arrive at the engine, which appends RecordedPaint
 * items and rasterises nothing. updateState() keeps the current pen, brush, font and transform;
 * the draw functions map coordinates with that transform, and record() adds the rest. The device
 * owns one engine for its whole life, so the items of several painters pile up in painting order
 * until clear().
 */
#include "recordingpaintdevice.h"

#include <QPainterPath>
#include <QTextItem>

// Claiming all features keeps QPainter from emulating some of them, such as transforms, by turning
// calls into other shapes. In return the engine has to apply the transform itself.
RecordingPaintEngine::RecordingPaintEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{
}

bool RecordingPaintEngine::begin(QPaintDevice *)
{
    m_transform = QTransform();
    return true;
}

bool RecordingPaintEngine::end()
{
    return true;
}

void RecordingPaintEngine::updateState(const QPaintEngineState &state)
{
    // Only what is flagged as changed is taken over. Clipping is not tracked, so shapes are
    // recorded whole even where a clip would cut them.
    const QPaintEngine::DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyFont)
        m_font = state.font();
    if (flags & DirtyTransform)
        m_transform = state.transform();
}

void RecordingPaintEngine::record(RecordedPaint item)
{
    // These are copies, so a later change of pen does not alter items already recorded.
    item.pen = m_pen;
    item.brush = m_brush;
    item.font = m_font;
    items.append(item);
}

void RecordingPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    RecordedPaint item;
    item.kind = mode == PolylineMode ? RecordedPaint::Polyline : RecordedPaint::Polygon;
    for (int i = 0; i < pointCount; ++i)
        item.points.append(m_transform.map(points[i]));
    item.rect = item.points.boundingRect();
    record(item);
}

// Converts and hands over to the QPointF version, so that mapping and recording happen in one
// place; the other integer overloads work the same way.
void RecordingPaintEngine::drawPolygon(const QPoint *points, int pointCount, PolygonDrawMode mode)
{
    QPolygonF polygon;
    for (int i = 0; i < pointCount; ++i)
        polygon.append(points[i]);
    drawPolygon(polygon.constData(), polygon.size(), mode);
}

void RecordingPaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Lines;
    for (int i = 0; i < lineCount; ++i) {
        // One item holds the whole call: line i has its ends at points 2i and 2i + 1, so 3 lines
        // give 6 points.
        item.points.append(m_transform.map(lines[i].p1()));
        item.points.append(m_transform.map(lines[i].p2()));
    }
    item.rect = item.points.boundingRect();
    record(item);
}

void RecordingPaintEngine::drawLines(const QLine *lines, int lineCount)
{
    QVector<QLineF> converted;
    for (int i = 0; i < lineCount; ++i)
        converted.append(QLineF(lines[i]));
    drawLines(converted.constData(), converted.size());
}

void RecordingPaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Points;
    for (int i = 0; i < pointCount; ++i)
        item.points.append(m_transform.map(points[i]));
    item.rect = item.points.boundingRect();
    record(item);
}

void RecordingPaintEngine::drawPoints(const QPoint *points, int pointCount)
{
    QPolygonF converted;
    for (int i = 0; i < pointCount; ++i)
        converted.append(points[i]);
    drawPoints(converted.constData(), converted.size());
}

void RecordingPaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        RecordedPaint item;
        item.kind = RecordedPaint::Rect;
        // Here each rectangle becomes an item of its own. points keeps the turned corners while
        // rect is the upright box around them: a 10 by 10 square turned by 45 degrees has a rect
        // about 14.1 wide.
        item.points = m_transform.map(QPolygonF(rects[i]));
        item.rect = m_transform.mapRect(rects[i]);
        record(item);
    }
}

void RecordingPaintEngine::drawRects(const QRect *rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        const QRectF r(rects[i]);
        drawRects(&r, 1);
    }
}

void RecordingPaintEngine::drawEllipse(const QRectF &rect)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Ellipse;
    item.rect = m_transform.mapRect(rect);
    record(item);
}

void RecordingPaintEngine::drawPath(const QPainterPath &path)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Path;
    const QPainterPath mapped = m_transform.map(path);
    // Joins the subpaths into one polygon; item.path keeps them apart, curves included.
    item.points = mapped.toFillPolygon();
    item.rect = mapped.boundingRect();
    item.path = mapped;
    record(item);
}

void RecordingPaintEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Text;
    item.text = textItem.text();
    const QPointF origin = m_transform.map(p);
    item.points.append(origin);
    // p is the left end of the baseline, so the box starts one ascent above it: origin y 50,
    // ascent 12 and descent 3 give a top of 38 and a height of 15.
    item.rect = QRectF(origin.x(), origin.y() - textItem.ascent(), textItem.width(),
                       textItem.ascent() + textItem.descent());
    record(item);
}

void RecordingPaintEngine::drawPixmap(const QRectF &r, const QPixmap &, const QRectF &)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Pixmap;
    // Only the target area is kept, not the picture or the part of it that was drawn.
    item.rect = m_transform.mapRect(r);
    record(item);
}

void RecordingPaintEngine::drawImage(const QRectF &r, const QImage &, const QRectF &,
                                     Qt::ImageConversionFlags)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Image;
    item.rect = m_transform.mapRect(r);
    record(item);
}

void RecordingPaintEngine::drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &)
{
    RecordedPaint item;
    item.kind = RecordedPaint::Pixmap;
    item.rect = m_transform.mapRect(r);
    record(item);
}

RecordingPaintDevice::RecordingPaintDevice(const QSize &size)
    : m_size(size)
    , m_engine(new RecordingPaintEngine)
{
}

RecordingPaintDevice::~RecordingPaintDevice()
{
    // A painter on this device has to end before this, as it draws through the engine.
    delete m_engine;
}

QPaintEngine *RecordingPaintDevice::paintEngine() const
{
    return m_engine;
}

QList<RecordedPaint> RecordingPaintDevice::items(RecordedPaint::Kind kind) const
{
    QList<RecordedPaint> result;
    for (const RecordedPaint &item : m_engine->items) {
        if (item.kind == kind)
            result.append(item);
    }
    return result;
}

QStringList RecordingPaintDevice::texts() const
{
    QStringList result;
    for (const RecordedPaint &item : m_engine->items) {
        if (item.kind == RecordedPaint::Text)
            result.append(item.text);
    }
    return result;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // A pixel is 1/96 inch, in line with the 96 dpi below: 800 pixels are 211.67 mm, rounded
        // to 212.
        return qRound(m_size.width() * 25.4 / 96.0);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 96.0);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this metric by the same factor, so the ratio comes out as 1.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
