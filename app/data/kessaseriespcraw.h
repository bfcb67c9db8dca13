#ifndef KESSASERIESPCRAW_H
#define KESSASERIESPCRAW_H

#include <fnwpointarray.h>

#include <QVector>

#include <qwt_series_data.h>

class KessaPlotMeasurementData;

// One point per raw sample (shape mode): the samples of the bar at position p lie
// evenly from p to p + 1.
class KessaSeriesPCRaw : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative);
    ~KessaSeriesPCRaw() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Computed once: a curve rebuild makes a new series.
    QRectF boundingRect() const override;
    // Every sample, made again when the view, the samples or the unit system
    // changed since the last call.
    const QPointF *points() const override;
    quint64 pointsStamp() const override;

private:
    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    bool relative;
    mutable QVector<QPointF> pointCache;
    mutable quint64 pointRevision = ~quint64(0);
    mutable int pointSystem = -1;
    mutable quint64 stamp = 0;
};

#endif // KESSASERIESPCRAW_H
