#ifndef KESSAPLOTMEASUREMENTALARMS_H
#define KESSAPLOTMEASUREMENTALARMS_H

#include "kessaalarminfo.h"

#include <QList>

class KessaPlotMeasurement;

// The result and error items of a plotted measurement as alarm records, computed
// at every call from the current items, view and unit system.
class KessaPlotMeasurementAlarms
{
public:
    explicit KessaPlotMeasurementAlarms(KessaPlotMeasurement *owner);

    bool hasVtir() const;
    KessaAlarmInfo tirAlarm() const;
    KessaAlarmInfo mbtbAlarm() const;
    KessaAlarmInfo lowpointAlarm() const;
    KessaAlarmInfo vtirAlarm() const;
    QList<KessaAlarmInfo> allAlarms() const;

private:
    KessaInfoItem tirItem() const;
    KessaInfoItem mbtbItem() const;
    KessaInfoItem lowpointItem() const;
    KessaInfoItem vtirItem() const;
    bool isCommutator() const;
    void toDisplayRange(const KessaInfoItem &item, unsigned int &first, unsigned int &last) const;
    double barDifference(const KessaInfoItem &item) const;
    KessaAlarmInfo makeAlarmInfo(const KessaInfoItem &item) const;

    KessaPlotMeasurement *owner;
};

#endif // KESSAPLOTMEASUREMENTALARMS_H
