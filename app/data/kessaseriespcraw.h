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
    // Of the points as they are now.
    QRectF boundingRect() const override;
    // Every sample, made again when the view, the samples or the unit system
    // changed since the last call; a rotation moves the values read before.
    const QPointF *points() const override;
    quint64 pointsStamp() const override;

private:
    void readValues() const;
    void rotateValues() const;
    void placePoints() const;

    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    bool relative;
    // Each sample's display value, in display order, and the rotation they were read at.
    mutable QVector<double> values;
    mutable int valuesRotation = 0;
    mutable QVector<QPointF> pointCache;
    mutable quint64 pointRevision = ~quint64(0);
    mutable int pointSystem = -1;
    mutable quint64 stamp = 0;
    mutable quint64 boundsStamp = 0;
};

#endif // KESSASERIESPCRAW_H
