#ifndef KESSASERIESPCRAW_H
#define KESSASERIESPCRAW_H

#include <fnwpointarray.h>

#include <QVector>

#include <qwt_series_data.h>

#include <memory>

class KessaPlotMeasurementData;
class KessaSeriesPCRawReading;

// One point per raw sample (shape mode): the samples of the bar at position p lie
// evenly from p to p + 1.
class KessaSeriesPCRaw : public QwtSeriesData<QPointF>, public FNWPointArray
{
public:
    KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative);
    // Shares the values read with the other series of the same plot data.
    KessaSeriesPCRaw(const std::shared_ptr<KessaSeriesPCRawReading> &reading, bool relative);
    ~KessaSeriesPCRaw() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Of the points as they are now; a rotation or a flip finds them without a
    // pass over the points.
    QRectF boundingRect() const override;
    // Every sample.
    const QPointF *points() const override;
    quint64 pointsStamp() const override;
    // Only the samples asked for: a curve maps those its view shows, and a
    // rotation or flip made none. Valid until any shape series makes a range.
    const QPointF *pointRange(int from, int to) const override;
    double pointX(int i) const override;
    // Positions only grow along the circumference.
    bool ascendsInX() const override;
    // The codes of the values read, where the positions need no conversion.
    bool codedPoints(int from, int to, FNWCodedPoints &coded) const override;

private:
    void update() const;
    void moveValues() const;
    double rawOffsetValue() const;
    int readBarStartingAt(int index) const;
    template<typename Visit>
    void forEachRun(int from, int to, Visit visit) const;
    void placePoints(int from, int to, QPointF *out) const;
    template<typename Code>
    void placePoints(const Code *codes, int from, int to, QPointF *out) const;
    // The bounds without a pass over the points, or false where only a pass finds them.
    bool quickBounds(QRectF &bounds) const;

    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    std::shared_ptr<KessaSeriesPCRawReading> reading;
    bool relative;
    // The sample shown at i is the reading's values[(valueStart + valueStep * i) mod size].
    mutable int valueStart = 0;
    mutable int valueStep = 1;
    mutable double offset = 0.0;
    // What the points are made for, and the stamp of that.
    mutable quint64 pointRevision = ~quint64(0);
    mutable int pointSystem = -1;
    mutable quint64 stamp = 0;
    // Every point, when asked for all.
    mutable QVector<QPointF> all;
    mutable quint64 allStamp = 0;
    mutable quint64 boundsStamp = 0;
};

#endif // KESSASERIESPCRAW_H
