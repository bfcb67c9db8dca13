#ifndef KESSARAWDATAFILTER_H
#define KESSARAWDATAFILTER_H

#include "kessawidgets_export.h"

#include <QList>
#include <QSharedPointer>

class KessaRawData;
class KessaTriggerData;

// Resamples the words between two triggers to a fixed number of samples and
// collects the trigger values. Fed the same, growing word list call after call.
class KESSAWIDGETS_EXPORT KessaRawDataFilter
{
public:
    explicit KessaRawDataFilter(int samplesPerTrigger);

    void reset();
    void setAutomaticStop(unsigned int triggers) { m_automaticStop = triggers; }
    bool hasStopped() const { return m_stopped; }
    int getSamplesPerTrigger() const { return m_samplesPerTrigger; }
    void setSamplesPerTrigger(int samples) { m_samplesPerTrigger = samples; }
    unsigned int getDeltaTriggerTime() const { return m_deltaTriggerTime; }
    unsigned int getDeltaTriggerCount() const { return m_deltaTriggerCount; }
    unsigned int getTotalTriggerCount() const { return m_totalTriggerCount; }

    void filter(const QList<unsigned int> &input, QSharedPointer<KessaRawData> rawData,
                QSharedPointer<KessaTriggerData> triggerData);

private:
    // Appends the outputs of the k samples from first; returns the index after the last used.
    int resample(const QList<unsigned int> &input, int first, int k, KessaRawData &rawData) const;
    bool automaticStopReached();

    int m_samplesPerTrigger;
    int m_position = 0;
    unsigned int m_deltaTriggerTime = 0;
    unsigned int m_deltaTriggerCount = 0;
    unsigned int m_totalTriggerCount = 0;
    unsigned int m_automaticStop = 0;
    bool m_stopped = false;
};

#endif // KESSARAWDATAFILTER_H
