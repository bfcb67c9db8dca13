/*
 * Measures bars against the raw samples and summarises the list. process first has processBar fill
 * in height, timestamp and gap depth, then evaluate finds the extremes and the largest step
 * between neighbours, and the VTIR processor runs last on the measured bars. The results stay in
 * members for the getters to read after the run.
 */
#include "barprocessor.h"

#include "kessarawdata.h"
#include "kessatriggerdata.h"

namespace {
void setPoint(Bar &point, int index, unsigned int height)
{
    point.start = unsigned(index);
    point.height = height;
}

qint64 stepOf(const Bar &first, const Bar &second)
{
    // Widened to 64 bits, since the difference of two unsigned heights would wrap around when the
    // second is greater.
    return qAbs(qint64(first.height) - qint64(second.height));
}
} // namespace

BarProcessor::BarProcessor()
    : m_lowPoint(0, 1)
    , m_highPoint(0, 1)
    , m_mbtbFirst(0, 1)
    , m_mbtbSecond(0, 1)
{
}

void BarProcessor::clear()
{
    m_nrBars = 0;
    m_hasVirtualBars = false;
}

bool BarProcessor::process(QList<Bar> &bars, QSharedPointer<KessaRawData> rawData,
                           QSharedPointer<KessaTriggerData> triggerData)
{
    for (Bar &bar : bars)
        processBar(bar, rawData, triggerData);
    evaluate(bars);
    m_vtirProcessor.process(bars);
    return bars.size() >= 2;
}

void BarProcessor::evaluate(const QList<Bar> &bars)
{
    m_nrBars = unsigned(bars.size());
    setPoint(m_mbtbFirst, 0, 0);
    setPoint(m_mbtbSecond, 0, 0);
    m_hasVirtualBars = false;
    if (bars.isEmpty())
        return;
    setPoint(m_lowPoint, 0, bars.first().height);
    setPoint(m_highPoint, 0, bars.first().height);
    m_hasVirtualBars = bars.first().isVirtual;
    for (int i = 1; i < bars.size(); ++i) {
        const Bar &bar = bars.at(i);
        const unsigned int previous = bars.at(i - 1).height;
        m_hasVirtualBars = m_hasVirtualBars || bar.isVirtual;
        if (bar.height < m_lowPoint.height)
            setPoint(m_lowPoint, i, bar.height);
        if (bar.height > m_highPoint.height)
            setPoint(m_highPoint, i, bar.height);
        // Heights 100, 103 and 99 give steps of 3 and 4, so the pair ends up at indices 1 and 2.
        // Among equal steps the first one stays.
        if (qAbs(qint64(previous) - qint64(bar.height)) > stepOf(m_mbtbFirst, m_mbtbSecond)) {
            setPoint(m_mbtbFirst, i - 1, previous);
            setPoint(m_mbtbSecond, i, bar.height);
        }
    }
}

void BarProcessor::processBar(Bar &bar, QSharedPointer<KessaRawData> rawData,
                              QSharedPointer<KessaTriggerData> triggerData)
{
    const auto &samples = rawData->data;
    const qint64 n = samples.size();
    const qint64 start = qint32(bar.start);
    const qint64 from = qMax<qint64>(start, 0);
    // Clipping to the recorded samples keeps the loops in range; a bar wholly beyond them gets
    // height 0.
    const qint64 to = qMin<qint64>(start + bar.width, n);
    unsigned int height = 0;
    for (qint64 i = from; i < to; ++i)
        height = qMax(height, samples.at(int(i)));
    bar.height = height;
    bar.timestamp = getTimestamp(unsigned(from), bar.width, rawData->nrSamplesPerTrigger, triggerData);

    // Without a known gap, half the bar width is searched instead: 10 samples after a bar of 20.
    const qint64 gap = bar.gapWidth != 0 ? bar.gapWidth : bar.width / 2;
    const qint64 gapEnd = qMin<qint64>(to + gap, n);
    unsigned int lowest = 0xFFFFFFFFu;
    for (qint64 i = qMax<qint64>(to, 0); i < gapEnd; ++i)
        lowest = qMin(lowest, samples.at(int(i)));
    // A gap beyond the last sample has no depth.
    bar.gapDepth = gapEnd > to ? int(qint64(lowest) - qint64(height)) : 0;
}

unsigned int BarProcessor::getTimestamp(unsigned int position, unsigned int width,
                                        unsigned int samplesPerTrigger,
                                        QSharedPointer<KessaTriggerData> triggerData)
{
    if (samplesPerTrigger == 0)
        return 0;
    // With 8 samples per trigger, a bar of width 20 at position 100 covers k = 2 whole triggers
    // from f = 12, so timestamps 12 and 13 are averaged. A bar narrower than one trigger, or one
    // reaching past the last timestamp, yields 0.
    const unsigned int k = width / samplesPerTrigger;
    const unsigned int f = position / samplesPerTrigger;
    const auto &timestamps = triggerData->timestamps;
    if (k < 1 || quint64(timestamps.size()) < quint64(f) + k)
        return 0;
    quint64 sum = 0;
    for (unsigned int i = f; i < f + k; ++i)
        sum += timestamps.at(int(i));
    return unsigned(k > 1 ? sum / k : sum);
}
