/*
 * Makes up whole measurements from a seed, for commutators and slip rings, and can write a
 * numbered series of them to a folder. A shared step fills in the general details, bars, errors
 * and optional shape samples; the public methods then add the surface's own details and run the
 * real processors over the generated bars. Items are first placed by bar or segment, and then
 * given their range of shape samples. All random values come from one generator passed along, so
 * an extra draw changes everything drawn after it.
 */
#include "kessasyntheticmeasurement.h"

#include "kessabartirprocessor.h"
#include "kessalowpointprocessor.h"
#include "kessamaxbtbprocessor.h"
#include "kessameasurementprotobufwriter.h"

#include <QDir>

#include <cmath>
#include <random>

namespace {

// The shape samples of bars first .. first + count - 1, where the measurement has
// them: the samples are spread evenly over the bars, and a range never runs past them.
void placeSamples(KessaInfoItem &i, const KessaMeasurement &m, int bars)
{
    const unsigned int samples = unsigned(m.shapeData->data.size());
    i.hasSamplePosition = samples > 0;
    i.hasSampleLength = samples > 0;
    if (samples == 0) {
        i.samplePosition = 0;
        i.sampleLength = 0;
        return;
    }
    // Whole samples per bar, at least 1. With 1000 samples and 300 bars it is 3, so bar 299 starts
    // at sample 897. With only 100 samples it is 1, and bar 250 is held at the last sample, 99.
    const unsigned int perBar = qMax(1u, samples / unsigned(qMax(1, bars)));
    i.samplePosition = qMin(i.position * perBar, samples - 1);
    i.sampleLength = qMin(i.length * perBar, samples - i.samplePosition);
}

// Leaves the sample range unset; placeSamples() adds it once the shape data is there.
KessaInfoItem item(KessaInfoItem::Type type, unsigned int position, unsigned int length, int value)
{
    KessaInfoItem i;
    i.type = type;
    i.position = position;
    i.length = length;
    i.value = value;
    return i;
}

KessaAlarm alarm(unsigned int threshold, bool enable, bool triggered)
{
    KessaAlarm a;
    a.threshold = threshold;
    a.enable = enable;
    a.triggered = triggered;
    return a;
}

// Everything but the bars and the details of the measured surface.
KessaMeasurement common(int bars, int shapeSamples, std::mt19937 &random)
{
    KessaMeasurement m;
    m.userDetails.company = QStringLiteral("Northern Rail Services");
    m.userDetails.operatorName = QStringLiteral("K. Lindqvist");
    m.hasGeneralInfo = true;
    m.generalInfo.boxSerial = QStringLiteral("KB14-%1").arg(random() % 10000, 4, 10, QLatin1Char('0'));
    m.generalInfo.sensorSerial = QStringLiteral("S-%1").arg(random() % 100000);
    m.generalInfo.sensorMileage = random() % 200000;
    m.generalInfo.hasBoxSwVersion = true;
    m.generalInfo.boxSwVersion.major = 2;
    m.generalInfo.boxSwVersion.minor = 4;
    m.generalInfo.boxSwVersion.buildNr = 1187;
    m.generalInfo.hasSensorRollerDiameter = true;
    m.generalInfo.sensorRollerDiameter = 8.02;
    m.generalInfo.hasSensorCalibrationData = true;
    m.generalInfo.sensorCalibrationData.ax = 0.7324;
    m.generalInfo.sensorCalibrationData.b = -12.5;
    m.machineDetails.setName(QStringLiteral("Traction motor %1").arg(random() % 500));
    m.machineDetails.setManufacturer(QStringLiteral("Halvard Elektro"));
    m.machineDetails.setModel(QStringLiteral("TM-%1").arg(random() % 90 + 10));
    // Whole millimetres from 150 to 799; the measured diameter lies up to 0.99 above it.
    const double diameter = 150.0 + random() % 650;
    m.machineDetails.setDiameter(diameter);
    m.machineDetails.setMeasuredDiameter(diameter + (random() % 100) / 100.0);
    m.machineDetails.setFilterEnabled(1);
    m.maxSpeedAlarm = alarm(1500, true, false);
    // The cast comes before the subtraction because the generator's numbers are unsigned and would
    // wrap below zero. The range is -100 to 99.
    m.startOffset = int(random() % 200) - 100;
    m.sensorSettled = true;
    // Days stop at 28 so that the date is valid in each month.
    m.date = QDateTime(QDate(2023, 1 + int(random() % 12), 1 + int(random() % 28)),
                       QTime(int(random() % 24), int(random() % 60), int(random() % 60)));
    m.remark = QStringLiteral("Routine inspection after overhaul");
    m.hasMaxSpeed = true;
    m.maxSpeed = 900 + random() % 300;

    std::normal_distribution<double> noise(0.0, 3.0);
    // Amplitude and phase of one sine wave around the whole surface. The bars and the shape
    // samples share them, so both describe the same runout.
    const double runout = 10.0 + random() % 40;
    const double phase = (random() % 628) / 100.0;
    for (int bar = 0; bar < bars; ++bar) {
        KessaBarSample s;
        s.value = int(std::lround(runout * std::sin(2.0 * M_PI * bar / bars + phase) + noise(random)));
        // Bars lie 40 apart with a jitter of at most 2, so positions keep rising.
        s.position = unsigned(bar) * 40u + random() % 3;
        s.speed = 1000 + random() % 50;
        s.isVirtual = random() % 200 == 0;
        s.hasGapDepth = true;
        // Gap depths are negative, from -200 to -999.
        s.gapDepth = -int(random() % 800) - 200;
        s.width = 30 + random() % 4;
        s.gapWidth = 8 + random() % 3;
        m.barData->data.append(s);
        m.vtirData->data.append(int(std::lround(runout + noise(random))));
    }

    for (int t = 0; t < 5; ++t)
        m.triggerData->timestamps.append(unsigned(t) * 60000u + random() % 100);
    // The bar count is a divisor here, so it must be at least 1.
    m.errorData->data.append(item(KessaInfoItem::TYPE_HIGH_MICA, random() % unsigned(bars), 1, 12));
    m.errorData->data.append(item(KessaInfoItem::TYPE_OVERSPEED, 0, unsigned(bars), 1210));

    if (shapeSamples > 0) {
        m.shapeData->sampleFreq = 20000;
        m.shapeData->nrSamplesPerTrigger = unsigned(shapeSamples);
        m.shapeData->data.reserve(shapeSamples);
        // Samples per bar as a whole number, the same figure placeSamples() arrives at. With 50
        // per bar, samples 41 to 49 of each bar belong to the gap.
        const int perBar = qMax(1, shapeSamples / bars);
        for (int i = 0; i < shapeSamples; ++i) {
            const int inBar = i % perBar;
            // A bar's top with a dip into the gap at its end.
            const double gap = inBar > perBar * 4 / 5 ? 1200.0 : 0.0;
            // The sine takes at most 68.6 off the base of 2048, which keeps the value well above
            // zero for the unsigned conversion.
            const double base = 2048.0 + runout * 1.4 * std::sin(2.0 * M_PI * i / shapeSamples + phase);
            m.shapeData->data.append(unsigned(std::lround(base + gap + noise(random) * 4.0)));
        }
    }
    // Must follow the shape data, because the ranges are worked out from its final size.
    for (KessaInfoItem &error : m.errorData->data)
        placeSamples(error, m, bars);
    return m;
}

} // namespace

KessaMeasurement KessaSyntheticMeasurement::commutator(int bars, int shapeSamples, unsigned int seed)
{
    std::mt19937 random(seed);
    KessaMeasurement m = common(bars, shapeSamples, random);
    KessaCommutatorDetails &c = m.commutatorDetails;
    m.hasCommutatorDetails = true;
    c.hasNrBars = true;
    c.nrBars = unsigned(bars);
    c.measuredNrBars = unsigned(bars);
    c.hasBarWidth = true;
    c.barWidth = 12.5;
    c.measuredBarWidth = 12.43;
    // The results and alarms the program's own evaluations give for these bars.
    c.tirAlarm = alarm(60, true, false);
    c.mbtbAlarm = alarm(8, true, false);
    // The alarm is set before process() and the result fetched after it. The processor gets the
    // address of the alarm inside the measurement, not of a temporary.
    KessaBarTirProcessor tir(m.barData);
    tir.setAlarm(&c.tirAlarm);
    tir.process();
    KessaMaxBTBProcessor mbtb(m.barData);
    mbtb.setAlarm(&c.mbtbAlarm);
    mbtb.process();
    c.tirItem = tir.getResult(0);
    c.mbtbItem = mbtb.getResult(0);
    // A fixed value over all bars, not worked out from the VTIR data.
    c.vtirItem = item(KessaInfoItem::TYPE_VTIR, 0, unsigned(bars), 31);
    for (KessaInfoItem *i : {&c.tirItem, &c.mbtbItem, &c.vtirItem})
        placeSamples(*i, m, bars);
    c.hasUnfilteredTir = true;
    // The unfiltered figure is simply the evaluated one plus 5, so the two can be told apart.
    c.unfilteredTir = c.tirItem.value + 5;
    c.hasFilteredTir = true;
    c.filteredTir = c.tirItem.value;
    c.vtirEnabled = true;
    c.vtirSpan = 6;
    return m;
}

KessaMeasurement KessaSyntheticMeasurement::shapeCommutator(int bars, int shapeSamples, unsigned int seed)
{
    // The bars are evaluated at their old positions first; only positions and widths change below,
    // so values and results stay as they were.
    KessaMeasurement m = commutator(bars, shapeSamples, seed);
    auto &data = m.barData->data;
    // Lines the bars up with the shape samples: 24000 samples and 240 bars give a pitch of 100, so
    // bar 3 starts at sample 300 with width 40.
    const int pitch = shapeSamples / data.size();
    for (int i = 0; i < data.size(); ++i) {
        data[i].position = unsigned(i * pitch);
        // Needs at least 60 samples per bar, since a negative width would wrap to a huge unsigned
        // number.
        data[i].width = unsigned(pitch - 60);
        data[i].gapWidth = 50;
    }
    return m;
}

KessaMeasurement KessaSyntheticMeasurement::slipRing(int segments, int shapeSamples, unsigned int seed)
{
    std::mt19937 random(seed);
    KessaMeasurement m = common(segments, shapeSamples, random);
    KessaSlipRingDetails &s = m.slipRingDetails;
    m.hasSlipRingDetails = true;
    s.tirAlarm = alarm(80, true, false);
    s.lowPointAlarm = alarm(20, true, false);
    KessaBarTirProcessor tir(m.barData);
    tir.setAlarm(&s.tirAlarm);
    tir.process();
    KessaLowpointProcessor lowPoint(m.barData);
    lowPoint.setAlarm(&s.lowPointAlarm);
    lowPoint.process();
    s.tirItem = tir.getResult(0);
    s.lowPointItem = lowPoint.getResult(0);
    for (KessaInfoItem *i : {&s.tirItem, &s.lowPointItem})
        placeSamples(*i, m, segments);
    // Placed on the samples by segment; a ring's items count quarter segments.
    QList<KessaInfoItem *> items{&s.tirItem, &s.lowPointItem};
    // The errors were given their sample ranges in common(), so they too can now move to quarter
    // segments.
    for (KessaInfoItem &error : m.errorData->data)
        items.append(&error);
    // The last segment is inclusive: position 5 with length 3 covers 5 to 7. A length of 0 counts
    // as 1.
    for (KessaInfoItem *i : qAsConst(items))
        KessaSlipRingDetails::placeOnSegments(*i, i->position, i->position + qMax(1u, i->length) - 1);
    s.measuredNrSegments = unsigned(segments);
    return m;
}

KessaMeasurement KessaSyntheticMeasurement::mixed(int index, int shapeSamples)
{
    // Each index has its own fixed seed, so one measurement can be made again without those before
    // it.
    const unsigned int seed = 7919u * unsigned(index) + 17u;
    // Even indexes get shape samples. Every fourth measurement is a slip ring, at indexes 3, 7 and
    // so on; these are odd, so the rings here come without shape data.
    const int shape = index % 2 == 0 ? shapeSamples : 0;
    if (index % 4 < 3) {
        // 24 to 400 bars, spread over the range.
        const int bars = 24 + int((unsigned(index) * 2654435761u) % 377u);
        // The unsigned product wraps round, which scatters the counts: indexes 0, 1 and 2 give 24,
        // 274 and 73 bars.
        return commutator(bars, shape, seed);
    }
    // A slip ring of 150 to 800 mm: one segment per distance pulse.
    const int segments = 500 + int((unsigned(index) * 40503u) % 2100u);
    // Index 3 gives 500 + 121509 % 2100 = 2309 segments; the range is 500 to 2599.
    return slipRing(segments, shape, seed);
}

QStringList KessaSyntheticMeasurement::writeFolder(const QString &folder, int count, int shapeSamples)
{
    QStringList paths;
    KessaMeasurementProtoBufWriter writer;
    writer.m_createPath = true;
    for (int i = 0; i < count; ++i) {
        // Four padded digits, as in m0007.tvr, keep the names in index order up to 9999.
        const QString path = QDir(folder).filePath(QStringLiteral("m%1.tvr").arg(i, 4, 10, QLatin1Char('0')));
        writer.m_filepath = path;
        // The first failure ends the run with an empty list, though files written before it stay
        // in the folder. A count of 0 also returns an empty list.
        if (!writer.writeMeasurement(mixed(i, shapeSamples)))
            return QStringList();
        paths.append(path);
    }
    return paths;
}
