#ifndef KESSAPOLYLINERECORDER_H
#define KESSAPOLYLINERECORDER_H

#include <QList>
#include <QPaintDevice>
#include <QPolygonF>
#include <QSize>

#include <memory>

// A paint device that draws nothing and keeps the polylines painted on it, so
// that a curve's own drawing gives the benchmark the exact polygons it draws.
class KessaPolylineRecorder : public QPaintDevice
{
public:
    explicit KessaPolylineRecorder(const QSize &size);
    ~KessaPolylineRecorder() override;

    QPaintEngine *paintEngine() const override;
    QList<QPolygonF> polylines() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

#endif // KESSAPOLYLINERECORDER_H
