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
    return QwtIntervalSample(s->y, QwtInterval(s->x, s->x + 1, QwtInterval::IncludeBorders));
}

QRectF KessaOVRSeriesHistogramData::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
