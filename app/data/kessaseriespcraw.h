#ifndef KESSASERIESPCRAW_H
#define KESSASERIESPCRAW_H

#include <qwt_series_data.h>

class KessaPlotMeasurementData;

// One point per raw sample (shape mode): the samples of the bar at position p lie
// evenly from p to p + 1.
class KessaSeriesPCRaw : public QwtSeriesData<QPointF>
{
public:
    KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative);
    ~KessaSeriesPCRaw() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Computed once: a curve rebuild makes a new series.
    QRectF boundingRect() const override;

private:
    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    bool relative;
};

#endif // KESSASERIESPCRAW_H
