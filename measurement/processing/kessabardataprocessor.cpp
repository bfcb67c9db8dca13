/*
 * Shared part of the bar evaluations: gathers the items through the virtual numResults() and
 * getResult(), and compares a value with the alarm.
 */
#include "kessabardataprocessor.h"

#include "kessaalarm.h"

KessaBarDataProcessor::KessaBarDataProcessor(QSharedPointer<KessaBarData> barData)
    : m_barData(barData)
    , m_alarm(nullptr)
{
}

void KessaBarDataProcessor::setAlarm(KessaAlarm *alarm)
{
    m_alarm = alarm;
}

QList<KessaInfoItem> KessaBarDataProcessor::getAllResults() const
{
    QList<KessaInfoItem> results;
    const int count = numResults();
    for (int i = 0; i < count; ++i)
        results.append(getResult(unsigned(i)));
    return results;
}

// With a threshold of 50, a value of 50 leaves the alarm alone and 51 raises it.
void KessaBarDataProcessor::applyAlarm(quint32 value) const
{
    // Only ever raised here; clearing is up to the owner of the alarm.
    if (m_alarm && m_alarm->enable && m_alarm->threshold < value)
        m_alarm->triggered = true;
}
