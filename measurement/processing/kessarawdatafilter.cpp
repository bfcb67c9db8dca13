/*
 * Turns a growing word list into a fixed number of samples per trigger interval. filter() handles
 * the intervals that a following trigger has closed: it stores the opening trigger's value and
 * lets resample() append the averages. m_position carries over between calls, so the list may only
 * grow until reset().
 */
#include "kessarawdatafilter.h"

#include "kessarawdata.h"
#include "kessatriggerdata.h"
#include "kessawidgetslog.h"

#include <cmath>

namespace {
const unsigned int kTriggerBit = 0x80000000u;
const unsigned int kValueMask = 0x7FFFFFFFu;

bool isTrigger(unsigned int word)
{
    return (word & kTriggerBit) != 0;
}
} // namespace

KessaRawDataFilter::KessaRawDataFilter(int samplesPerTrigger)
    : m_samplesPerTrigger(samplesPerTrigger)
{
}

void KessaRawDataFilter::reset()
{
    // This also switches the automatic stop off, so setAutomaticStop() has to come after reset().
    m_position = 0;
    m_totalTriggerCount = 0;
    m_automaticStop = 0;
    m_stopped = false;
}

void KessaRawDataFilter::filter(const QList<unsigned int> &input, QSharedPointer<KessaRawData> rawData,
                                QSharedPointer<KessaTriggerData> triggerData)
{
    const int n = input.size();
    unsigned int time = 0;
    unsigned int count = 0;
    for (;;) {
        // Skips samples ahead of the first trigger and those resample() left over.
        while (m_position < n && !isTrigger(input.at(m_position)))
            ++m_position;
        const int p = m_position;
        if (p >= n - 1)
            break; // no trigger, or the last word: wait for more
        int q = p + 1;
        if (!isTrigger(input.at(q))) {
            while (q < n && !isTrigger(input.at(q)))
                ++q;
            if (q >= n)
                break; // the interval is not closed yet
        }
        const unsigned int value = input.at(p) & kValueMask;
        triggerData->timestamps.append(value);
        time += value;
        ++count;
        ++m_totalTriggerCount;
        // Two adjacent triggers: the first is still counted and its value kept.
        if (q == p + 1) {
            m_position = q; // an empty interval makes no samples
            continue;
        }
        m_position = resample(input, p + 1, q - p - 1, *rawData);
        if (automaticStopReached())
            break;
    }
    // Both cover this call alone, while the total runs on until reset().
    m_deltaTriggerTime = time;
    m_deltaTriggerCount = count;
}

int KessaRawDataFilter::resample(const QList<unsigned int> &input, int first, int k,
                                 KessaRawData &rawData) const
{
    const int s = m_samplesPerTrigger;
    const int end = first + k;
    if (s <= 0)
        return end;
    const double r = qMax(1.0, double(k) / s);
    int next = first;
    unsigned int last = 0;
    for (int i = 0; i < s; ++i) {
        // The floors spread the remainder: 5 samples to 2 outputs gives r = 2.5 and groups of 2
        // and 3. With 2 samples to 4 outputs r is 1, and the second sample repeats.
        int m = int(std::floor((i + 1) * r)) - int(std::floor(i * r));
        if (m == 0)
            m = 1;
        // Three 31-bit values can already overflow 32 bits.
        quint64 sum = 0;
        int taken = 0;
        for (; taken < m && next < end; ++taken, ++next)
            sum += input.at(next) & kValueMask;
        if (taken > 0)
            last = unsigned(sum / unsigned(taken));
        rawData.data.append(last); // past the interval's end: repeat the last output
    }
    return next;
}

bool KessaRawDataFilter::automaticStopReached()
{
    // A limit of 0 means no automatic stop.
    if (m_automaticStop == 0 || m_totalTriggerCount < m_automaticStop)
        return false;
    qCDebug(lcKessaWidgets) << "Automatic stop at:" << m_totalTriggerCount;
    m_stopped = true;
    return true;
}
