#include "kessaseriesbardata.h"
#include "kessawidgetslog.h"

#include "kessabardata.h"

#include <QDebug>

KessaSeriesBarData::KessaSeriesBarData(QSharedPointer<KessaBarData> barData, bool subtractYOffset)
    : m_subtractYOffset(subtractYOffset)
    , m_barData(barData)
    , m_dataOffset(0)
    , m_yOffset(0.0)
    , m_dataDirection(1)
{
}

KessaSeriesBarData::~KessaSeriesBarData() = default;

int KessaSeriesBarData::barCount() const
{
    return m_barData->data.size();
}

size_t KessaSeriesBarData::size() const
{
    return static_cast<size_t>(barCount());
}

QPointF KessaSeriesBarData::rawSample(unsigned int i) const
{
    const unsigned int n = static_cast<unsigned int>(barCount());
    if (n == 0)
        return QPointF(i, 0.0);

    // The offset lies below n and so does i as a rule: one subtraction instead
    // of a division, which took most of a sample's time.
    unsigned int k = static_cast<unsigned int>(m_dataOffset) + i;
    if (k >= n) {
        k -= n;
        if (k >= n)
            k %= n;
    }
    const int position = m_dataDirection >= 0 ? static_cast<int>(k) : static_cast<int>(n - 1 - k);
    double y = m_barData->data.at(position).value;
    if (m_subtractYOffset)
        y -= m_yOffset;
    return QPointF(i, y);
}

double KessaSeriesBarData::flipX(double x) const
{
    // x of the last raw sample - x + x of the first raw sample
    return static_cast<double>(barCount() - 1) - x;
}

QPointF KessaSeriesBarData::sample(size_t i) const
{
    QPointF point = rawSample(static_cast<unsigned int>(i));
    if (m_dataDirection < 0)
        point.setX(flipX(point.x()));
    return point;
}

QRectF KessaSeriesBarData::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}

void KessaSeriesBarData::setDataOffset(int offset)
{
    const int n = barCount();
    if (n == 0)
        return;

    // A negative offset becomes the same rotation in 0 .. n - 1.
    qint64 o = offset;
    if (o < 0)
        o = ((-o) / n + 1) * n + o;
    m_dataOffset = static_cast<int>(o % n);
    qCDebug(lcKessaWidgets) << "KessaSeriesBarData::::setDataOffset " << offset << " (" << m_dataOffset << ") ";

    m_yOffset = m_barData->data.at(m_dataOffset).value;
    qCDebug(lcKessaWidgets) << "SAMPLE: " << n - 1 - m_dataOffset;
    qCDebug(lcKessaWidgets) << "YOffset: " << m_yOffset;
}

int KessaSeriesBarData::getDataOffset()
{
    return m_dataOffset;
}

int KessaSeriesBarData::referenceBarPosition() const
{
    const int n = barCount();
    const int k = m_dataOffset % n;
    return m_dataDirection < 0 ? n - 1 - k : k;
}

void KessaSeriesBarData::setDataDirection(int direction)
{
    m_dataDirection = direction < 0 ? -1 : 1;

    // The reference is the bar that index 0 reads; with no bars there is none and the
    // y offset stays. A list that shrank below the offset wraps like the drawing does.
    const int n = barCount();
    if (n > 0)
        m_yOffset = m_barData->data.at(referenceBarPosition()).value;
    qCDebug(lcKessaWidgets) << "SAMPLE: " << n - 1 - m_dataOffset;
    qCDebug(lcKessaWidgets) << "Y Offset: " << m_yOffset;
}

int KessaSeriesBarData::getDataDirection()
{
    return m_dataDirection;
}

void KessaSeriesBarData::reset()
{
    m_dataOffset = 0;
}
