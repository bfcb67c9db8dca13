#ifndef KESSAOVRSERIESHISTOGRAMDATA_H
#define KESSAOVRSERIESHISTOGRAMDATA_H

#include "kessawidgets_export.h"

#include <qwt_samples.h>
#include <qwt_series_data.h>

class KessaOVRMeasurement;

// One legacy OVR-7100 recording as bars one unit wide: the value y over x to x + 1.
// The recording is not owned and must outlive the adapter.
class KESSAWIDGETS_EXPORT KessaOVRSeriesHistogramData : public QwtSeriesData<QwtIntervalSample>
{
public:
    explicit KessaOVRSeriesHistogramData(KessaOVRMeasurement *measurement);
    ~KessaOVRSeriesHistogramData() override;

    size_t size() const override;
    QwtIntervalSample sample(size_t i) const override;
    QRectF boundingRect() const override;

private:
    KessaOVRMeasurement *m_measurement;
};

#endif // KESSAOVRSERIESHISTOGRAMDATA_H
