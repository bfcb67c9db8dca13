/*
 * Lets Qwt read curve points straight from the recording on request, without a copy of the
 * samples.
 */
#include "kessaovrseriesdata.h"

#include "kessaovrmeasurement.h"
#include "kessaovrseriescount_p.h"

KessaOVRSeriesData::KessaOVRSeriesData(KessaOVRMeasurement *measurement)
    : m_measurement(measurement)
{
}

KessaOVRSeriesData::~KessaOVRSeriesData() = default;

size_t KessaOVRSeriesData::size() const
{
    return kessaOVRReadableSampleCount(m_measurement);
}

QPointF KessaOVRSeriesData::sample(size_t i) const
{
    const KessaOVRSample *s = m_measurement->PeakSamples.at(static_cast<int>(i));
    return QPointF(s->x, s->y);
}

QRectF KessaOVRSeriesData::boundingRect() const
{
    // A negative width means not computed yet; the first call scans the samples and later calls
    // reuse the result.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
