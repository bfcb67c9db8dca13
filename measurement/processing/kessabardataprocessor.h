#ifndef KESSABARDATAPROCESSOR_H
#define KESSABARDATAPROCESSOR_H

#include "kessawidgets_export.h"
#include "kessabardata.h"
#include "kessainfoitem.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class KessaAlarm;

// Evaluates a measurement's bar list into result items. The bar data is read
// only in process(), so changes made after construction are seen. Processors
// are local values: they are never deleted through this base.
class KESSAWIDGETS_EXPORT KessaBarDataProcessor
{
public:
    explicit KessaBarDataProcessor(QSharedPointer<KessaBarData> barData);

    // The alarm is not owned and must outlive the processor.
    virtual void setAlarm(KessaAlarm *alarm);
    virtual QString processorName() const = 0;
    virtual void process() = 0;
    virtual int numResults() const = 0;
    // Index 0 is the result; any other index gives an empty item.
    virtual KessaInfoItem getResult(unsigned int index) const = 0;

    QList<KessaInfoItem> getAllResults() const;

protected:
    ~KessaBarDataProcessor() = default;

    // Raises the attached alarm when it is enabled and its threshold is below the value.
    void applyAlarm(quint32 value) const;

    QSharedPointer<KessaBarData> m_barData;
    KessaAlarm *m_alarm;
};

#endif // KESSABARDATAPROCESSOR_H
