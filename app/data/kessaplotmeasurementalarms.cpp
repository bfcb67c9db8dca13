/*
 * Turns the stored result and error items of a measurement into alarm records ready to show. Each
 * alarm call picks an item, and makeAlarmInfo() copies its fields, maps its bar range into the
 * current view and converts its height values. Records already handed out do not follow a later
 * rotation, flip or unit change, so callers have to ask again. Only a plain pointer to the owner
 * is kept, so the owner must outlive this object.
 */
#include "kessaplotmeasurementalarms.h"

#include "kessapcmeasurement.h"
#include "kessaplotmeasurement.h"
#include "kessaplotmeasurementdata.h"

#include <kessabardata.h>
#include <kessaerrordata.h>
#include <kessalocaleunits.h>
#include <kessanumbertext.h>

#include <fnlocaleunits.h>

#include <cmath>

KessaPlotMeasurementAlarms::KessaPlotMeasurementAlarms(KessaPlotMeasurement *owner)
    : owner(owner)
{
}

bool KessaPlotMeasurementAlarms::isCommutator() const
{
    return owner->getMeasurement()->hasCommutatorDetails;
}

bool KessaPlotMeasurementAlarms::hasVtir() const
{
    const QSharedPointer<KessaPCMeasurement> m = owner->getMeasurement();
    return m->hasCommutatorDetails && m->commutatorDetails.vtirEnabled;
}

KessaAlarmInfo KessaPlotMeasurementAlarms::tirAlarm() const
{
    return makeAlarmInfo(tirItem());
}

KessaAlarmInfo KessaPlotMeasurementAlarms::mbtbAlarm() const
{
    return makeAlarmInfo(mbtbItem());
}

KessaAlarmInfo KessaPlotMeasurementAlarms::lowpointAlarm() const
{
    return makeAlarmInfo(lowpointItem());
}

KessaAlarmInfo KessaPlotMeasurementAlarms::vtirAlarm() const
{
    return makeAlarmInfo(vtirItem());
}

QList<KessaAlarmInfo> KessaPlotMeasurementAlarms::allAlarms() const
{
    QList<KessaAlarmInfo> alarms;
    const auto errors = owner->getMeasurement()->getErrorData();
    // qAsConst keeps the loop from detaching the shared list. The records follow the order of the
    // error items.
    for (const KessaInfoItem &item : qAsConst(errors->data))
        alarms.append(makeAlarmInfo(item));
    return alarms;
}

KessaInfoItem KessaPlotMeasurementAlarms::tirItem() const
{
    const QSharedPointer<KessaPCMeasurement> m = owner->getMeasurement();
    return m->hasCommutatorDetails ? m->commutatorDetails.tirItem : m->slipRingDetails.tirItem;
}

KessaInfoItem KessaPlotMeasurementAlarms::mbtbItem() const
{
    return owner->getMeasurement()->commutatorDetails.mbtbItem;
}

KessaInfoItem KessaPlotMeasurementAlarms::lowpointItem() const
{
    return owner->getMeasurement()->slipRingDetails.lowPointItem;
}

KessaInfoItem KessaPlotMeasurementAlarms::vtirItem() const
{
    const QSharedPointer<KessaPCMeasurement> m = owner->getMeasurement();
    if (!m->hasCommutatorDetails)
        return KessaInfoItem();
    // A copy is changed here: its sample length comes from vtirSpan, while the stored item stays
    // as it is.
    KessaInfoItem item = m->commutatorDetails.vtirItem;
    item.hasSampleLength = true;
    item.sampleLength = static_cast<unsigned int>(m->commutatorDetails.vtirSpan);
    return item;
}

void KessaPlotMeasurementAlarms::toDisplayRange(const KessaInfoItem &item, unsigned int &first,
                                                unsigned int &last) const
{
    // A zero-length item covers no bars: shown at its position, not wrapped
    // to the end of the unsigned range.
    first = item.position;
    last = item.length > 0 ? item.position + item.length - 1 : item.position;
    if (!isCommutator())
        return;
    const KessaPlotMeasurementData *data = owner->getPlotData();
    // Each end is mapped on its own, so first can end up above last. With 10 bars and an offset of
    // 3, bars 2 to 4 are shown at 9 to 1; flipped without an offset they are at 7 to 5.
    first = static_cast<unsigned int>(data->toDisplayIndex(static_cast<int>(first)));
    last = static_cast<unsigned int>(data->toDisplayIndex(static_cast<int>(last)));
}

// Stored items may cover no bar (a zero-length item, as a new file holds) or
// point past the bars (an error beyond the last bar): such a difference is 0.
// The last-to-first pair of a commutator ends at n, which is bar 0 again since
// the bars lie on a circle.
double KessaPlotMeasurementAlarms::barDifference(const KessaInfoItem &item) const
{
    const bool commutator = isCommutator();
    const auto &bars = owner->getMeasurement()->getBarData()->data;
    const qint64 n = bars.size();
    if (item.length == 0)
        return 0.0;
    qint64 first = item.position;
    qint64 last = static_cast<unsigned int>(item.position + item.length - 1);
    if (!commutator) {
        // Slip ring positions go through integer division before they index the bar list: position
        // 9 with length 8 ends at 16, so entries 2 and 4 are compared.
        first /= 4;
        last /= 4;
    } else if (last == n && n > 0) {
        // With 10 bars, an item at position 9 with length 2 ends at 10, so bar 9 is compared with
        // bar 0.
        last = 0;
    }
    // Also covers an empty bar list, where every index is at or past n.
    if (first >= n || last >= n)
        return 0.0;
    FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    return std::fabs(units->convertInValue(bars.at(int(first)).value)
                     - units->convertInValue(bars.at(int(last)).value));
}

KessaAlarmInfo KessaPlotMeasurementAlarms::makeAlarmInfo(const KessaInfoItem &item) const
{
    KessaAlarmInfo info;
    info.type = item.type;
    info.length = item.length;
    info.value = item.value;
    info.hasSamplePosition = item.hasSamplePosition;
    info.samplePosition = item.samplePosition;
    info.hasSampleLength = item.hasSampleLength;
    info.sampleLength = item.sampleLength;
    toDisplayRange(item, info.firstBar, info.lastBar);
    FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    // barDifference() has already converted its result, while item.value is still raw. Converting
    // the difference again here would scale it twice.
    info.barDifference = barDifference(item);
    info.displayValue = units->convertInValue(item.value);
    info.valueText = units->convertInValueStr(item.value);
    info.barDifferenceText = kessaNumberText(info.barDifference, 'f', 2);
    return info;
}
