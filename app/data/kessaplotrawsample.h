#ifndef KESSAPLOTRAWSAMPLE_H
#define KESSAPLOTRAWSAMPLE_H

#include "kessaplotbar.h"

#include <QSharedPointer>

class KessaPlotMeasurementData;
class KessaSensorUtilsBase;

// One shape sample in display order: sample indexInBar of the bar shown at barIndex.
class KessaPlotRawSample
{
public:
    // Micrometres answered for a record without a sample.
    static constexpr int kNoSampleMicrometres = -999;

    KessaPlotRawSample();
    KessaPlotRawSample(const QSharedPointer<KessaSensorUtilsBase> &sensorUtils,
                       const KessaPlotBar &bar, int barIndex, int indexInBar);
    KessaPlotRawSample(const KessaPlotMeasurementData *data, int index);

    int getBarIndex() const;
    int getIndexInBar() const;
    bool isValid() const;
    const KessaPlotBar &getBar() const;
    int getMicrometres() const;
    double getDisplayValue() const;

private:
    QSharedPointer<KessaSensorUtilsBase> m_sensorUtils;
    KessaPlotBar m_bar;
    int m_barIndex = 0;
    int m_indexInBar = 0;
    bool m_valid = false;
};

#endif // KESSAPLOTRAWSAMPLE_H
