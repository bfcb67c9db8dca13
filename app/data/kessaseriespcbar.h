#ifndef KESSASERIESPCBAR_H
#define KESSASERIESPCBAR_H

#include <qwt_series_data.h>

class KessaPlotMeasurementData;

// One point per displayed bar (peak mode), computed on request from the plot data.
class KessaSeriesPCBar : public QwtSeriesData<QPointF>
{
public:
    // closed: one more point where the circumference ends, at the first bar's
    // value, so that steps drawn from each point to the next cover the last bar.
    KessaSeriesPCBar(const KessaPlotMeasurementData *data, bool relative, bool closed = false);
    ~KessaSeriesPCBar() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Computed once: a curve rebuild makes a new series.
    QRectF boundingRect() const override;

private:
    const KessaPlotMeasurementData *data;  // not owned; outlives the curve
    bool relative;
    bool closed;
};

#endif // KESSASERIESPCBAR_H
