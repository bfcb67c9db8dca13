#include "kessarawdatafilterwithouttrigger.h"

#include "kessarawdata.h"

namespace {
bool isTrigger(unsigned int word)
{
    return (word & 0x80000000u) != 0;
}

// A later sample that differs by more than one count ends the run.
bool continuesRun(unsigned int runValue, unsigned int word)
{
    return isTrigger(word) || qAbs(qint64(runValue) - qint64(word)) <= 1;
}
} // namespace

void KessaRawDataFilterWithoutTrigger::filter(const QList<unsigned int> &input,
                                              QSharedPointer<KessaRawData> rawData,
                                              QSharedPointer<KessaTriggerData>)
{
    const int n = input.size();
    for (;;) {
        while (m_position < n && isTrigger(input.at(m_position)))
            ++m_position;
        if (m_position >= n)
            return;
        const unsigned int value = input.at(m_position);
        int next = m_position + 1;
        while (next < n && continuesRun(value, input.at(next)))
            ++next;
        if (next >= n)
            return; // the run may go on in later words
        rawData->data.append(value);
        m_position = next;
    }
}
