/*
 * Treats the bars as a ring and stores the largest absolute difference between two neighbours,
 * with the index of the first of the pair. The stored value is the one to beat, so a new processor
 * is needed to start over.
 */
#include "kessamaxbtbprocessor.h"

#include <limits>

KessaMaxBTBProcessor::KessaMaxBTBProcessor(QSharedPointer<KessaBarData> barData)
    : KessaBarDataProcessor(barData)
{
    m_result.type = KessaInfoItem::TYPE_MBTB;
    m_result.length = 2;
}

QString KessaMaxBTBProcessor::processorName() const
{
    return QStringLiteral("MaxBTB Processor");
}

void KessaMaxBTBProcessor::process()
{
    // Starts from the current value, so running it again keeps the largest step seen.
    const QList<KessaBarSample> &bars = m_barData->data;
    const int count = bars.size();
    for (int i = 0; i < count; ++i) {
        // Bars 3, 8, 1 give steps 5, 7 and 2, so 7 at position 1 wins; a single bar meets itself
        // and gives 0.
        const qint64 step = qAbs(qint64(bars.at(i).value) - qint64(bars.at((i + 1) % count).value));
        const int clamped = int(qMin<qint64>(step, std::numeric_limits<int>::max()));
        if (clamped > m_result.value) {
            m_result.value = clamped;
            m_result.position = unsigned(i);
        }
    }
    applyAlarm(quint32(qMax(m_result.value, 0)));
}

int KessaMaxBTBProcessor::numResults() const
{
    return 1;
}

KessaInfoItem KessaMaxBTBProcessor::getResult(unsigned int index) const
{
    return index == 0 ? m_result : KessaInfoItem();
}
