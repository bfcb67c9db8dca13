/*
 * Appends one bar per complete trigger interval and keeps the next start in m_nextStart, so a
 * partial interval waits for more samples.
 */
#include "segmentdetector.h"

#include "kessarawdata.h"

bool SegmentDetector::find(QSharedPointer<KessaRawData> rawData, QList<Bar> &bars)
{
    const quint64 length = rawData->nrSamplesPerTrigger;
    const quint64 samples = quint64(rawData->data.size());
    if (length == 0 || m_nextStart >= samples)
        return false;
    while (m_nextStart + length <= samples) {
        bars.append(Bar(m_nextStart, unsigned(length)));
        m_nextStart += unsigned(length);
    }
    return true;
}
