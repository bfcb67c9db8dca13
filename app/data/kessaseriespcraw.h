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
    // Every sample.
    const QPointF *points() const override;
    quint64 pointsStamp() const override;
    // Only the samples asked for: a curve maps those its view shows, and a
    // rotation or flip made none.
    const QPointF *pointRange(int from, int to) const override;
    double pointX(int i) const override;
    // Positions only grow along the circumference.
    bool ascendsInX() const override;

private:
    void update() const;
    void readValues() const;
    void moveValues() const;
    double rawOffsetValue() const;
    int readBarStartingAt(int index) const;
    void placePoints(int from, int to, QPointF *out) const;

    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    bool relative;
    // Each sample's display value, in the display order of the view they were
    // read in: the sample shown at i is values[(valueStart + valueStep * i) mod size].
    mutable QVector<double> values;
    // Where each bar's values start in the reading (and their count at the
    // end), each bar's top, and whether that top is the same read backwards.
    mutable QVector<int> readStarts;
    mutable QVector<double> readTops;
    mutable QVector<bool> readTopsAnyOrder;
    mutable int readOrigin = 0;
    mutable int readStep = 1;
    mutable quint64 valuesRevision = ~quint64(0);
    mutable int valueStart = 0;
    mutable int valueStep = 1;
    mutable double offset = 0.0;
    // What the points are made for, and the stamp of that.
    mutable quint64 pointRevision = ~quint64(0);
    mutable int pointSystem = -1;
    mutable quint64 stamp = 0;
    // The range made last, and every point when asked for all.
    mutable QVector<QPointF> range;
    mutable quint64 rangeStamp = 0;
    mutable int rangeFrom = 0;
    mutable int rangeTo = -1;
    mutable QVector<QPointF> all;
    mutable quint64 allStamp = 0;
    mutable quint64 boundsStamp = 0;
};

#endif // KESSASERIESPCRAW_H
