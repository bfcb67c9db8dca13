#ifndef RECORDINGPAINTDEVICE_H
#define RECORDINGPAINTDEVICE_H

#include <QBrush>
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

// One drawing call as the paint engine saw it. Coordinates are in device pixels:
// the painter's transform is already applied.
struct RecordedPaint
{
    enum Kind { Polyline, Polygon, Lines, Points, Rect, Ellipse, Path, Text, Pixmap, Image };

    Kind kind = Polyline;
    QPolygonF points;  // polyline/polygon vertices; line end points in pairs; points
    QRectF rect;       // rect, ellipse, text baseline box, pixmap target, path bounds
    QPainterPath path; // the path itself
    QString text;
    QPen pen;
    QBrush brush;
    QFont font;
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    Type type() const override { return QPaintEngine::User; }

    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint *points, int pointCount, PolygonDrawMode mode) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawLines(const QLine *lines, int lineCount) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPoints(const QPoint *points, int pointCount) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawRects(const QRect *rects, int rectCount) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPath(const QPainterPath &path) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr,
                   Qt::ImageConversionFlags flags) override;
    void drawTiledPixmap(const QRectF &r, const QPixmap &pixmap, const QPointF &s) override;

    QList<RecordedPaint> items;

private:
    void record(RecordedPaint item);

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

// A paint device that records every call instead of rasterising it.
// Render a widget into it with QWidget::render(&device) or paint on it directly.
class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(const QSize &size = QSize(800, 600));
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override;

    const QList<RecordedPaint> &items() const { return m_engine->items; }
    QList<RecordedPaint> items(RecordedPaint::Kind kind) const;
    QStringList texts() const;
    void clear() { m_engine->items.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    RecordingPaintEngine *m_engine;
};

#endif // RECORDINGPAINTDEVICE_H
