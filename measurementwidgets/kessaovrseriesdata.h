#ifndef KESSAOVRSERIESDATA_H
#define KESSAOVRSERIESDATA_H

#include "kessawidgets_export.h"

#include <qwt_series_data.h>

class KessaOVRMeasurement;

// One legacy OVR-7100 recording as curve points (x, y). The recording is not owned
// and must outlive the adapter.
class KESSAWIDGETS_EXPORT KessaOVRSeriesData : public QwtSeriesData<QPointF>
{
public:
    explicit KessaOVRSeriesData(KessaOVRMeasurement *measurement);
    ~KessaOVRSeriesData() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

private:
    KessaOVRMeasurement *m_measurement;
};

#endif // KESSAOVRSERIESDATA_H
