/*
 * Scans for the lowest bar and stores its index and signed value, then passes the magnitude to the
 * alarm check. process() must run before getResult() has a low point to return.
 */
#include "kessalowpointprocessor.h"

#include <limits>

KessaLowpointProcessor::KessaLowpointProcessor(QSharedPointer<KessaBarData> barData)
    : KessaBarDataProcessor(barData)
{
    m_result.type = KessaInfoItem::TYPE_LOWPOINT;
    m_result.length = 1;
}

QString KessaLowpointProcessor::processorName() const
{
    return QStringLiteral("Lowpoint Processor ");
}

void KessaLowpointProcessor::process()
{
    const QList<KessaBarSample> &bars = m_barData->data;
    // The search starts afresh on each call, but the stored result changes only when a bar is
    // below this start value; an empty list keeps the previous one.
    int lowest = std::numeric_limits<int>::max();
    for (int i = 0; i < bars.size(); ++i) {
        const int value = bars.at(i).value;
        if (value < lowest) {
            lowest = value;
            m_result.position = unsigned(i);
            m_result.value = value;
        }
    }
    // The alarm guards the depth of the low point, whatever its sign.
    applyAlarm(quint32(qAbs(qint64(m_result.value))));
}

int KessaLowpointProcessor::numResults() const
{
    return 1;
}

KessaInfoItem KessaLowpointProcessor::getResult(unsigned int index) const
{
    return index == 0 ? m_result : KessaInfoItem();
}
