#ifndef KESSARAWDATAFILTERWITHOUTTRIGGER_H
#define KESSARAWDATAFILTERWITHOUTTRIGGER_H

#include "kessawidgets_export.h"

#include <QList>
#include <QSharedPointer>

class KessaRawData;
class KessaTriggerData;

// Drops the triggers and reduces each run of samples within +-1 of its first
// value to that value.
class KESSAWIDGETS_EXPORT KessaRawDataFilterWithoutTrigger
{
public:
    KessaRawDataFilterWithoutTrigger() = default;

    void reset() { m_position = 0; }
    // The trigger data is never touched.
    void filter(const QList<unsigned int> &input, QSharedPointer<KessaRawData> rawData,
                QSharedPointer<KessaTriggerData> triggerData);

private:
    int m_position = 0;
};

#endif // KESSARAWDATAFILTERWITHOUTTRIGGER_H
