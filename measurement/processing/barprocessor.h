#ifndef BARPROCESSOR_H
#define BARPROCESSOR_H

#include "bar.h"
#include "kessawidgets_export.h"
#include "vtirprocessor.h"
#include "vtirvalue.h"

#include <QList>
#include <QSharedPointer>

class KessaRawData;
class KessaTriggerData;

// Measures every bar on the raw samples (height, gap depth, time per trigger)
// and evaluates the list: low and high point, largest step and VTIR.
class KESSAWIDGETS_EXPORT BarProcessor
{
public:
    BarProcessor();

    void clear();
    // True with at least 2 bars.
    bool process(QList<Bar> &bars, QSharedPointer<KessaRawData> rawData,
                 QSharedPointer<KessaTriggerData> triggerData);
    void processBar(Bar &bar, QSharedPointer<KessaRawData> rawData,
                    QSharedPointer<KessaTriggerData> triggerData);
    // The average trigger time over the bar; 0 without whole triggers.
    unsigned int getTimestamp(unsigned int position, unsigned int width, unsigned int samplesPerTrigger,
                              QSharedPointer<KessaTriggerData> triggerData);

    unsigned int getNrBars() const { return m_nrBars; }
    // start holds the bar index, height its height.
    const Bar &getLowPoint() const { return m_lowPoint; }
    const Bar &getHighPoint() const { return m_highPoint; }
    Bar getMbtbFirstItem() const { return m_mbtbFirst; }
    Bar getMbtbSecondItem() const { return m_mbtbSecond; }
    bool hasVirtualBars() const { return m_hasVirtualBars; }

    void setVtirSpan(unsigned int span) { m_vtirProcessor.setSpan(span); }
    VtirValue getVtirMaxValue() const { return m_vtirProcessor.getMaxValue(); }
    QList<VtirValue> getVtirValues() const { return m_vtirProcessor.getValues(); }

private:
    void evaluate(const QList<Bar> &bars);

    VtirProcessor m_vtirProcessor;
    Bar m_lowPoint;
    Bar m_highPoint;
    unsigned int m_nrBars = 0;
    Bar m_mbtbFirst;
    Bar m_mbtbSecond;
    bool m_hasVirtualBars = false;
};

#endif // BARPROCESSOR_H
