/*
 * Presents shared raw samples to Qwt as curve points. The offset only changes which value is read
 * at an index; the x of that index stays the same.
 */
#include "kessaseriesrawdata.h"

#include "kessarawdata.h"

KessaSeriesRawData::KessaSeriesRawData(QSharedPointer<KessaRawData> rawData, unsigned int divisor)
    : m_rawData(rawData)
    , m_divisor(divisor)
    , m_offset(0)
{
}

KessaSeriesRawData::~KessaSeriesRawData() = default;

size_t KessaSeriesRawData::size() const
{
    return static_cast<size_t>(m_rawData->data.size());
}

QPointF KessaSeriesRawData::sample(size_t i) const
{
    const double x = static_cast<double>(i) / m_divisor;
    const qint64 n = m_rawData->data.size();
    if (static_cast<qint64>(i) >= n)
        return QPointF(x, 0.0);

    // A negative offset rotates the other way round.
    qint64 k = (static_cast<qint64>(i) + m_offset) % n;
    // The remainder keeps the sign of a negative sum: with n = 10, i = 2 and offset -5 it is -3,
    // which becomes position 7.
    if (k < 0)
        k += n;
    return QPointF(x, static_cast<double>(m_rawData->data.at(static_cast<int>(k))));
}

QRectF KessaSeriesRawData::boundingRect() const
{
    // A negative width marks the rectangle as not yet computed. Rotation only reorders the values,
    // so setOffset() need not reset it.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}

void KessaSeriesRawData::setOffset(int offset)
{
    m_offset = offset;
}
