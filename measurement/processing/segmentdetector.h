#ifndef SEGMENTDETECTOR_H
#define SEGMENTDETECTOR_H

#include "bar.h"
#include "kessawidgets_export.h"

#include <QList>
#include <QSharedPointer>

class KessaRawData;

// Cuts a slip-ring profile into segments of one trigger interval each; fed the
// growing raw data call after call.
class KESSAWIDGETS_EXPORT SegmentDetector
{
public:
    SegmentDetector() = default;

    void reset() { m_nextStart = 0; }
    // False without samples per trigger or without new samples.
    bool find(QSharedPointer<KessaRawData> rawData, QList<Bar> &bars);

private:
    unsigned int m_nextStart = 0;
};

#endif // SEGMENTDETECTOR_H
