/*
 * Finds the lowest and highest bar in one pass and stores their difference, together with the
 * stretch of bars they enclose. Each process() call overwrites the earlier result and then checks
 * it against the alarm; getResult() only hands out what was stored.
 */
#include "kessabartirprocessor.h"

#include <limits>

KessaBarTirProcessor::KessaBarTirProcessor(QSharedPointer<KessaBarData> barData)
    : KessaBarDataProcessor(barData)
{
    m_result.type = KessaInfoItem::TYPE_TIR;
}

QString KessaBarTirProcessor::processorName() const
{
    return QStringLiteral("TIR Processor");
}

void KessaBarTirProcessor::process()
{
    const QList<KessaBarSample> &bars = m_barData->data;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    int lowestIndex = 0;
    int highestIndex = 0;
    for (int i = 0; i < bars.size(); ++i) {
        const int value = bars.at(i).value;
        // Strict comparisons, so of equal bars the first one counts.
        if (value < lowest) {
            lowest = value;
            lowestIndex = i;
        }
        if (value > highest) {
            highest = value;
            highestIndex = i;
        }
    }

    // Lowest at 7 and highest at 3 give position 3 and length 5, both bars included.
    m_result.position = unsigned(qMin(lowestIndex, highestIndex));
    m_result.length = unsigned(qAbs(lowestIndex - highestIndex) + 1);
    // No bars, no runout (the untouched extremes would overflow).
    const qint64 spread = bars.isEmpty() ? 0 : qint64(highest) - qint64(lowest);
    // The spread of two ints can exceed an int, so it is capped.
    m_result.value = int(qMin<qint64>(spread, std::numeric_limits<int>::max()));
    applyAlarm(quint32(m_result.value));
}

int KessaBarTirProcessor::numResults() const
{
    return 1;
}

KessaInfoItem KessaBarTirProcessor::getResult(unsigned int index) const
{
    return index == 0 ? m_result : KessaInfoItem();
}
