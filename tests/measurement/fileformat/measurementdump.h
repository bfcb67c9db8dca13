/*
 * Turns a KessaMeasurement into labelled lines of text. dumpMeasurement() goes through the
 * measurement in a fixed order, from the general, machine, commutator and slip ring details to the
 * sample arrays, and leaves items, alarms and floating-point numbers to the small functions before
 * it. Bar samples and errors take a line per entry, so a different count shifts the lines after
 * them; the other arrays share one line each.
 */
#ifndef MEASUREMENTDUMP_H
#define MEASUREMENTDUMP_H

#include "kessameasurement.h"

#include <QStringList>

// Every member of a measurement, flags and stale values included, one line per
// member, so that two measurements can be compared member by member with a
// readable difference.
inline QString dumpItem(const KessaInfoItem &i)
{
    // The pairs after sp and sl are flag/value, so "sp 0/7" is a position of 7 that isn't marked
    // as present. Chained arg() calls suit numbers; text with a "%1" of its own would be taken for
    // a placeholder, so strings are better joined with +, as below.
    return QStringLiteral("type %1 pos %2 len %3 res %4 val %5 sp %6/%7 sl %8/%9")
        .arg(int(i.type)).arg(i.position).arg(i.length).arg(i.reserved).arg(i.value)
        .arg(i.hasSamplePosition).arg(i.samplePosition).arg(i.hasSampleLength)
        .arg(i.sampleLength);
}

inline QString dumpAlarm(const KessaAlarm &a)
{
    // A threshold of 50 that is enabled but not triggered gives "50/1/0".
    return QStringLiteral("%1/%2/%3").arg(a.threshold).arg(a.enable).arg(a.triggered);
}

inline QString dumpNumber(double d)
{
    // 17 significant digits tell any two different doubles apart, where the default of 6 would
    // hide small differences: 0.1 becomes 0.10000000000000001.
    return QString::number(d, 'g', 17);
}

inline QStringList dumpMeasurement(const KessaMeasurement &m)
{
    QStringList l;
    l << "fileName " + m.fileName << "filePath " + m.filePath;
    l << "company " + m.userDetails.company << "operator " + m.userDetails.operatorName;
    const KessaGeneralInfo &g = m.generalInfo;
    l << QStringLiteral("hasGeneralInfo %1").arg(m.hasGeneralInfo);
    l << "boxSerial " + g.boxSerial << "sensorSerial " + g.sensorSerial;
    l << QStringLiteral("mileage %1").arg(g.sensorMileage);
    l << QStringLiteral("version %1.%2.%3 %4").arg(g.boxSwVersion.major).arg(g.boxSwVersion.minor)
             .arg(g.boxSwVersion.buildNr).arg(g.hasBoxSwVersion);
    // The flag follows its value here and in most lines below, the reverse of dumpItem().
    l << "roller " + dumpNumber(g.sensorRollerDiameter) + QStringLiteral(" %1").arg(g.hasSensorRollerDiameter);
    l << "calibration " + dumpNumber(g.sensorCalibrationData.ax) + " "
             + dumpNumber(g.sensorCalibrationData.b) + QStringLiteral(" %1").arg(g.hasSensorCalibrationData);
    const KessaMachineDetails &md = m.machineDetails;
    l << "name " + md.name << "manufacturer " + md.manufacturer << "model " + md.model;
    l << "diameter " + dumpNumber(md.diameter) + QStringLiteral(" %1").arg(md.hasDiameter);
    l << "measuredDiameter " + dumpNumber(md.measuredDiameter);
    l << QStringLiteral("filter %1 %2").arg(md.filterEnabled).arg(md.hasFilterEnabled);
    const KessaCommutatorDetails &c = m.commutatorDetails;
    // The flag doesn't decide whether the details are printed; they follow in either case, so two
    // dumps stay aligned line by line. The same holds for the slip ring.
    l << QStringLiteral("hasCommutator %1").arg(m.hasCommutatorDetails);
    l << QStringLiteral("nrBars %1 %2 measured %3").arg(c.nrBars).arg(c.hasNrBars).arg(c.measuredNrBars);
    l << "barWidth " + dumpNumber(c.barWidth) + QStringLiteral(" %1 measured ").arg(c.hasBarWidth)
             + dumpNumber(c.measuredBarWidth);
    l << "c.tirAlarm " + dumpAlarm(c.tirAlarm) << "c.mbtbAlarm " + dumpAlarm(c.mbtbAlarm);
    l << "c.tirItem " + dumpItem(c.tirItem) << "c.mbtbItem " + dumpItem(c.mbtbItem)
      << "c.vtirItem " + dumpItem(c.vtirItem);
    l << QStringLiteral("unfilteredTir %1 %2 filteredTir %3 %4")
             .arg(c.unfilteredTir).arg(c.hasUnfilteredTir).arg(c.filteredTir).arg(c.hasFilteredTir);
    l << QStringLiteral("vtir %1 span %2").arg(c.vtirEnabled).arg(c.vtirSpan);
    const KessaSlipRingDetails &s = m.slipRingDetails;
    l << QStringLiteral("hasSlipRing %1").arg(m.hasSlipRingDetails);
    l << "s.tirAlarm " + dumpAlarm(s.tirAlarm) << "s.lowPointAlarm " + dumpAlarm(s.lowPointAlarm);
    l << "s.tirItem " + dumpItem(s.tirItem) << "s.lowPointItem " + dumpItem(s.lowPointItem);
    l << QStringLiteral("segments %1").arg(s.measuredNrSegments);
    l << "maxSpeedAlarm " + dumpAlarm(m.maxSpeedAlarm);
    l << QStringLiteral("startOffset %1 settled %2").arg(m.startOffset).arg(m.sensorSettled);
    // A null date is written as "null"; one that is set but invalid gives an empty text with
    // "valid 0". Milliseconds are kept, so times within the same second still differ.
    l << "date " + (m.date.isNull() ? QStringLiteral("null") : m.date.toString(Qt::ISODateWithMs))
             + QStringLiteral(" valid %1").arg(m.date.isValid());
    // Joins the numbers with commas. An empty vector gives an empty string, so its line keeps the
    // label and nothing after it.
    auto list = [](const QVector<unsigned int> &v) {
        QStringList s;
        for (unsigned int x : v)
            s << QString::number(x);
        return s.join(',');
    };
    // The result of getRawData() is dereferenced directly, so it has to point to an object even if
    // there are no samples. This goes for the other data getters too.
    l << QStringLiteral("raw %1 %2 ").arg(m.getRawData()->sampleFreq).arg(m.getRawData()->nrSamplesPerTrigger)
             + list(m.getRawData()->data);
    l << QStringLiteral("shape %1 %2 ").arg(m.getShapeData()->sampleFreq).arg(m.getShapeData()->nrSamplesPerTrigger)
             + list(m.getShapeData()->data);
    // After "gap" come the flag and the depth, then the widths of the bar and of the gap. No
    // samples means no line.
    for (const KessaBarSample &b : m.getBarData()->data)
        l << QStringLiteral("bar %1 %2 %3 %4 gap %5/%6 %7 %8").arg(b.value).arg(b.position).arg(b.speed)
                 .arg(b.isVirtual).arg(b.hasGapDepth).arg(b.gapDepth).arg(b.width).arg(b.gapWidth);
    l << "triggers " + list(m.getTriggerData()->timestamps);
    for (const KessaInfoItem &i : m.getErrorData()->data)
        l << "error " + dumpItem(i);
    // These values are signed, so list(), which takes unsigned numbers, doesn't fit.
    QStringList vtir;
    for (int v : m.getVtirData()->data)
        vtir << QString::number(v);
    l << "vtirData " + vtir.join(',');
    // getCalibrationData() returns its results through these two. Starting them at 0.0 keeps the
    // line the same from run to run even if they aren't written.
    double ax = 0.0, b = 0.0;
    m.getSensorUtils()->getCalibrationData(ax, b);
    l << "sensorUtils " + dumpNumber(ax) + " " + dumpNumber(b);
    l << "remark " + m.remark;
    l << QStringLiteral("maxSpeed %1 %2").arg(m.maxSpeed).arg(m.hasMaxSpeed);
    return l;
}

#endif // MEASUREMENTDUMP_H
