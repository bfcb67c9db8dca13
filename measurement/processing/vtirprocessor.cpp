/*
 * Computes runout values over a closed ring of bars. process() stores one value per bar, each
 * found by calcValueForSpan(), and getMaxValue() picks from that stored list. A new span therefore
 * shows only after the next process() call.
 */
#include "vtirprocessor.h"

VtirProcessor::VtirProcessor(QObject *parent)
    : QObject(parent)
{
}

VtirProcessor::~VtirProcessor() = default;

bool VtirProcessor::process(const QList<Bar> &bars)
{
    m_values.clear();
    if (m_span == 0)
        return true;
    // Past one round the window only meets the same bars again, which never win
    // over the first extreme: the capped span gives the same values.
    const int span = int(qMin<quint64>(m_span, quint64(bars.size())));
    for (int i = 0; i < bars.size(); ++i)
        m_values.append(calcValueForSpan(bars, i, span));
    return true;
}

VtirValue VtirProcessor::calcValueForSpan(const QList<Bar> &bars, int start, int span) const
{
    const int count = bars.size();
    if (start < 0 || start >= count)
        return VtirValue();
    int low = start;
    int high = start;
    span = qMin(span, count);
    for (int k = 1; k < span; ++k) {
        // The window wraps: with 10 bars, start 8 and k = 3 the index is 11 % 10 = 1. The sum is
        // 64 bits wide so that it cannot overflow.
        const int index = int((qint64(start) + k) % count);
        const unsigned int height = bars.at(index).height;
        if (height < bars.at(low).height)
            low = index;
        if (height > bars.at(high).height)
            high = index;
    }
    Bar lowBar = bars.at(low);
    // The copy's start is overwritten with the list index, which VtirValue::length() and
    // position() work with.
    lowBar.start = unsigned(low);
    Bar highBar = bars.at(high);
    highBar.start = unsigned(high);
    return VtirValue(lowBar, highBar);
}

VtirValue VtirProcessor::getMaxValue() const
{
    VtirValue best;
    bool found = false;
    for (const VtirValue &value : m_values) {
        if (!found || value.heightDiff() > best.heightDiff()) {
            best = value;
            found = true;
        }
    }
    return best;
}
