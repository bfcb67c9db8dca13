/*
 * Painting on the recorder goes to its own engine, which appends what reaches drawPolygon in
 * polyline mode to a list and lets pixmaps and state changes fall through. The list only grows, so
 * polylines() returns everything since construction, in drawing order; a separate result needs a
 * new recorder.
 */
#include "kessapolylinerecorder.h"

#include <QPaintEngine>

class KessaPolylineRecorder::Engine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating a primitive as a path, which would
    // bypass drawPolygon.
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            polylines.append(QPolygonF(QVector<QPointF>(points, points + count)));
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            return;
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon.append(QPointF(points[i]));
        polylines.append(polygon);
    }

    QList<QPolygonF> polylines;
};

KessaPolylineRecorder::KessaPolylineRecorder(const QSize &size)
    : m_size(size)
    , m_engine(new Engine)
{
}

// Defaulted here because unique_ptr needs the complete Engine to delete it.
KessaPolylineRecorder::~KessaPolylineRecorder() = default;

QPaintEngine *KessaPolylineRecorder::paintEngine() const
{
    return m_engine.get();
}

QList<QPolygonF> KessaPolylineRecorder::polylines() const
{
    return m_engine->polylines;
}

int KessaPolylineRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // 25.4 mm per inch at the 96 dpi reported below, in integers: 960 pixels give 254 mm, 1000
        // give 264.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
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
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
