/*
 * Turns the recording's samples into histogram bars whenever Qwt asks for one, storing none of
 * them.
 */
#include "kessaovrserieshistogramdata.h"

#include "kessaovrmeasurement.h"
#include "kessaovrseriescount_p.h"

KessaOVRSeriesHistogramData::KessaOVRSeriesHistogramData(KessaOVRMeasurement *measurement)
    : m_measurement(measurement)
{
}

KessaOVRSeriesHistogramData::~KessaOVRSeriesHistogramData() = default;

size_t KessaOVRSeriesHistogramData::size() const
{
    return kessaOVRReadableSampleCount(m_measurement);
}

QwtIntervalSample KessaOVRSeriesHistogramData::sample(size_t i) const
{
    const KessaOVRSample *s = m_measurement->PeakSamples.at(static_cast<int>(i));
    // The bar's end in double: x + 1 in int would overflow at the largest index.
    const double from = s->x;
    // A sample with x 5 and y 12 becomes a bar of value 12 from 5 to 6.
    return QwtIntervalSample(s->y, QwtInterval(from, from + 1.0, QwtInterval::IncludeBorders));
}

QRectF KessaOVRSeriesHistogramData::boundingRect() const
{
    // Negative width marks an unset rectangle, so only the first call walks through the bars.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
