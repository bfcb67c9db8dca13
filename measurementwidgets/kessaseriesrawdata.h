#ifndef KESSASERIESRAWDATA_H
#define KESSASERIESRAWDATA_H

#include "kessawidgets_export.h"

#include <QPointF>
#include <QSharedPointer>

#include <qwt_series_data.h>

class KessaRawData;

// The raw samples of a measurement as curve points (sample number / divisor, value),
// rotated by a number of samples. The raw data is shared, never copied.
class KESSAWIDGETS_EXPORT KessaSeriesRawData : public QwtSeriesData<QPointF>
{
public:
    KessaSeriesRawData(QSharedPointer<KessaRawData> rawData, unsigned int divisor);
    ~KessaSeriesRawData() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    void setOffset(int offset);

private:
    QSharedPointer<KessaRawData> m_rawData;
    double m_divisor;
    int m_offset;
};

#endif // KESSASERIESRAWDATA_H
