/*
 * Builds the view of one measurement that plots draw and keeps it in step with rotation, flips and
 * bar removal. build() cuts each bar's top and gap samples out of the shape data, counts them into
 * rawStarts and then evens out dips for display. Rotation only changes an offset, while a flip
 * really reverses the stored bars and their samples, so toStoredIndex() and toDisplayIndex()
 * translate between the orders. Each of these changes runs rebuildRawSamples(), which raises the
 * revision that the cached reference level and onlyMovedSince() depend on.
 */
#include "kessaplotmeasurementdata.h"

#include "kessapcmeasurement.h"

#include <kessapclog.h>

#include <kessabardata.h>
#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>
#include <kessashapedata.h>

#include <fnlocaleunits.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Shape samples are 12-bit sensor counts.
constexpr int kMaxSampleCount = 4095;
// Samples per millimetre of travel for one distance pulse.
constexpr double kSamplesPerMmFactor = 0.9665384615384615;
// The roller's travel while it drops into a gap of full depth.
constexpr double kFullCornerCutMm = 6.33;

unsigned int clampedSample(qint64 value)
{
    return static_cast<unsigned int>(qBound<qint64>(0, value, kMaxSampleCount));
}

} // namespace

KessaPlotMeasurementData::KessaPlotMeasurementData(KessaPCMeasurement *measurement,
                                                   const QSharedPointer<KessaBarData> &barData,
                                                   const QSharedPointer<KessaShapeData> &shapeData,
                                                   int gapMode, bool cornerCut)
    : gapMode(gapMode)
    , cornerCut(cornerCut)
    , measurement(measurement)
    , barData(barData)
    , shapeData(shapeData)
    , sensorUtils(measurement->getSensorUtils())
{
    // Runs with direction 1 and offset 0, so the first view is in measurement order. The
    // measurement is held by plain pointer and must outlive this object.
    build();
}

int KessaPlotMeasurementData::getBarCount() const
{
    return bars.size();
}

int KessaPlotMeasurementData::getRawSampleCount() const
{
    return rawStarts.last();
}

int KessaPlotMeasurementData::getRotationOffset() const
{
    return rotationOffset;
}

bool KessaPlotMeasurementData::isFlipped() const
{
    return direction < 0;
}

quint64 KessaPlotMeasurementData::getRevision() const
{
    return *revision;
}

bool KessaPlotMeasurementData::onlyMovedSince(quint64 since) const
{
    // A change that is not a move raises the revision past movedTo and makes this false. With a
    // run of moves from revision 4 to 6, it holds for 4, 5 and 6 but not for 3.
    return *revision == movedTo && movedFrom <= since && since <= movedTo;
}

// Joins the revisions from before on to a run of moves, or starts one.
void KessaPlotMeasurementData::moved(quint64 before)
{
    if (before != movedTo)
        movedFrom = before;
    movedTo = *revision;
}

int KessaPlotMeasurementData::wrap(int index) const
{
    const int n = bars.size();
    if (n == 0)
        return 0;
    // Widened so that negating the lowest int cannot overflow. With 10 bars, -23 gets 30 added and
    // gives 7.
    qint64 t = index;
    if (t < 0)
        t += (-t / n + 1) * qint64(n);
    return static_cast<int>(t % n);
}

int KessaPlotMeasurementData::toStoredIndex(int position) const
{
    return wrap(direction * rotationOffset + position);
}

int KessaPlotMeasurementData::toDisplayIndex(int barDataIndex) const
{
    // The list is stored reversed when flipped, so the measurement index is mirrored first. With
    // 10 bars, flipped, at offset 3, bar 2 is stored at 7 and shown at 0; toStoredIndex(0) gives 7
    // back.
    const int i = isFlipped() ? bars.size() - 1 - barDataIndex : barDataIndex;
    return wrap(i - direction * rotationOffset);
}

void KessaPlotMeasurementData::setRotationOffset(int offset)
{
    const quint64 before = *revision;
    rotationOffset = wrap(offset);
    rebuildRawSamples();
    moved(before);
}

void KessaPlotMeasurementData::rotate(int steps)
{
    // toStoredIndex() multiplies the offset by direction again, so the two signs cancel and the
    // first bar shown moves on by steps in either orientation.
    setRotationOffset(steps * direction + rotationOffset);
}

void KessaPlotMeasurementData::flip()
{
    const quint64 before = *revision;
    // Negating direction makes the offset count the other way. Together with the reversed list
    // this mirrors the view exactly: the bar shown at p moves to n - 1 - p.
    direction = -direction;
    reverseView();
    moved(before);
}

void KessaPlotMeasurementData::reverseView()
{
    for (KessaPlotBar &bar : bars)
        bar.reverseSamples();
    std::reverse(bars.begin(), bars.end());
    rebuildRawSamples();
}

void KessaPlotMeasurementData::setFlipped(bool flipped)
{
    if (flipped != isFlipped())
        flip();
}

int KessaPlotMeasurementData::getHighestBar(int *value) const
{
    int best = 0;
    int highest = INT_MIN;
    for (int p = 0; p < bars.size(); ++p) {
        const int v = KessaPlotBar(this, p).barValue();
        // The strict comparison keeps the first of equal bars. With no bars the result is 0 and
        // value gets INT_MIN.
        if (v > highest) {
            highest = v;
            best = p;
        }
    }
    if (value)
        *value = highest;
    return best;
}

int KessaPlotMeasurementData::getLowestBar(int *value) const
{
    int best = 0;
    int lowest = INT_MAX;
    for (int p = 0; p < bars.size(); ++p) {
        const int v = KessaPlotBar(this, p).barValue();
        if (v < lowest) {
            lowest = v;
            best = p;
        }
    }
    if (value)
        *value = lowest;
    return best;
}

double KessaPlotMeasurementData::getMeanBarValue() const
{
    double sum = 0.0;
    for (int p = 0; p < bars.size(); ++p)
        sum += KessaPlotBar(this, p).getDisplayValue();
    return sum / bars.size();
}

double KessaPlotMeasurementData::getFirstBarValue() const
{
    return KessaPlotBar(this, 0).getDisplayValue();
}

double KessaPlotMeasurementData::getRawOffsetValue() const
{
    const int system = KessaLocaleUnits::instance()->unitSystem();
    // Display values depend on the unit system, which the revision does not count, so a change of
    // either one forces a new scan.
    if (offsetRevision != *revision || offsetSystem != system) {
        offsetValue = scanRawOffsetValue();
        offsetRevision = *revision;
        offsetSystem = system;
    }
    return offsetValue;
}

double KessaPlotMeasurementData::scanRawOffsetValue() const
{
    // The reference level is the highest sample of the first shown bar. If that bar is empty,
    // sample 0 belongs to a later bar and alone sets the value.
    double value = rawSample(0).getDisplayValue();
    const int end = rawStarts.size() > 1 ? rawStarts.at(1) : 0;
    for (int r = 1; r < end; ++r)
        value = qMax(value, rawSampleAt(r).getDisplayValue());
    return value;
}

double KessaPlotMeasurementData::getBarXOffset() const
{
    return measurement->hasCommutatorDetails ? 0.5 : 0.0;
}

double KessaPlotMeasurementData::toDisplayPosition(double position) const
{
    if (!convertsPositions())
        return position;
    return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Position)->convertInValue(position);
}

bool KessaPlotMeasurementData::convertsPositions() const
{
    return measurement->hasSlipRingDetails;
}

double KessaPlotMeasurementData::getDisplayLength() const
{
    return toDisplayPosition(bars.size());
}

bool KessaPlotMeasurementData::removeBar(int position)
{
    const int stored = toStoredIndex(position);
    if (stored < 0 || stored >= bars.size())
        return false;
    const int b = isFlipped() ? bars.size() - 1 - stored : stored;
    // Must come before removeAt(): the bar's span is read from its entry, and b still has to index
    // the list.
    removeSamplesOf(b);
    barData->data.removeAt(b);
    build();
    // build() lists the bars in measurement order, so a flipped view has to be reversed again. It
    // is not recorded as a move, because samples are gone.
    if (isFlipped())
        reverseView();
    return true;
}

// The runs of samples that bar spans (from its position over its width and gap)
// and no other bar does, in ascending order.
QVector<KessaPlotMeasurementData::Span> KessaPlotMeasurementData::samplesOnlyOf(int barDataIndex) const
{
    const QList<KessaBarSample> &list = barData->data;
    const qint64 count = shapeData->data.size();
    const auto span = [count](const KessaBarSample &bar) {
        return Span(qMin<qint64>(bar.position, count), qMin(count, qint64(bar.position) + bar.width + bar.gapWidth));
    };
    const Span own = span(list.at(barDataIndex));
    QVector<Span> shared;
    for (int i = 0; i < list.size(); ++i) {
        const Span other = span(list.at(i));
        const Span overlap(qMax(other.first, own.first), qMin(other.second, own.second));
        if (i != barDataIndex && overlap.first < overlap.second)
            shared.append(overlap);
    }
    std::sort(shared.begin(), shared.end());
    QVector<Span> runs;
    // next is the first sample not yet accounted for. For a bar over 100 to 160 whose neighbours
    // cover up to 105 and from 150, the only run is 105 to 150.
    qint64 next = own.first;
    for (const Span &kept : qAsConst(shared)) {
        if (kept.first > next)
            runs.append(Span(next, kept.first));
        next = qMax(next, kept.second);
    }
    if (next < own.second)
        runs.append(Span(next, own.second));
    return runs;
}

// The bar's own samples go with it, and every bar behind them moves up by as
// many: the other bars keep their samples as read.
void KessaPlotMeasurementData::removeSamplesOf(int barDataIndex)
{
    const QVector<Span> runs = samplesOnlyOf(barDataIndex);
    QVector<unsigned int> &samples = shapeData->data;
    // Erases from the last run back, so the indexes of the earlier runs still fit.
    for (int r = runs.size() - 1; r >= 0; --r)
        samples.erase(samples.begin() + runs.at(r).first, samples.begin() + runs.at(r).second);
    QList<KessaBarSample> &list = barData->data;
    for (int i = 0; i < list.size(); ++i) {
        qint64 before = 0;
        // Counts the removed samples in front of this bar: with the run 105 to 150, a bar at 150
        // moves to 105 and one at 100 stays.
        for (const Span &run : runs)
            before += qMax<qint64>(0, qMin<qint64>(list.at(i).position, run.second) - run.first);
        if (i != barDataIndex && before > 0)
            list[i].position = static_cast<unsigned int>(list.at(i).position - before);
    }
}

int KessaPlotMeasurementData::cornerCutSamples(int barDataIndex) const
{
    const QSharedPointer<KessaShapeData> shape = measurement->getShapeData();
    const double samplesPerMm = shape->nrSamplesPerTrigger * kSamplesPerMmFactor;
    qCDebug(lcPc) << "Got " << samplesPerMm << "samples per mm";
    const int previous = barDataIndex > 0 ? barDataIndex - 1 : 0;
    const int gapDepth = previous < barData->data.size() ? barData->data.at(previous).gapDepth : 0;
    qCDebug(lcPc) << "sensorDip: " << 2 * gapDepth;
    const double dipInMm = gapDepth / 1000.0;
    qCDebug(lcPc) << "sensorDipInMM: " << dipInMm;
    const double factor = std::fabs(dipInMm) * 0.25;
    qCDebug(lcPc) << "CornerCutOffsetFactor: " << factor;
    // The factor is capped at 1, reached at a depth of 4000. A depth of 2000 with 2 samples per
    // trigger gives 3.165 mm, times 1.933 samples per mm times 2 is 12.24, rounded to 12.
    const double distanceMm = factor > 1.0 ? kFullCornerCutMm : factor * kFullCornerCutMm;
    qCDebug(lcPc) << "travelledDistanceInMM: " << distanceMm;
    const double distanceSamples = samplesPerMm * distanceMm * 2;
    qCDebug(lcPc) << "travelledDistanceInSamples: " << distanceSamples;
    return static_cast<int>(std::floor(distanceSamples + 0.5));
}

KessaPlotBar KessaPlotMeasurementData::barRecord(int storedIndex) const
{
    if (storedIndex < 0 || storedIndex >= bars.size())
        return KessaPlotBar();
    return bars.at(storedIndex);
}

KessaPlotRawSample KessaPlotMeasurementData::rawSample(int index) const
{
    if (index < 0 || index >= getRawSampleCount()) {
        qCDebug(lcPc) << "WARNING: did not find raw sample with index " << index << " ("
                      << getRawSampleCount() << ")";
        return KessaPlotRawSample();
    }
    return rawSampleAt(index);
}

KessaPlotRawSample KessaPlotMeasurementData::rawSampleAt(int index) const
{
    if (index < 0 || index >= getRawSampleCount())
        return KessaPlotRawSample();
    const int position = rawSampleBar(index);
    return KessaPlotRawSample(sensorUtils, KessaPlotBar(this, position), position, index - rawStarts.at(position));
}

int KessaPlotMeasurementData::rawSampleStart(int position) const
{
    return rawStarts.value(position, getRawSampleCount());
}

int KessaPlotMeasurementData::rawSampleBar(int index) const
{
    // Finds the first start above index and steps back one, which passes over bars without
    // samples: with starts 0, 4, 4, 9, index 4 belongs to bar 2, not bar 1.
    return int(std::upper_bound(rawStarts.cbegin(), rawStarts.cend(), index) - rawStarts.cbegin()) - 1;
}

int KessaPlotMeasurementData::rawSampleOrigin() const
{
    const int n = bars.size();
    if (n == 0)
        return 0;
    // The list holds the measurement's bars, reversed (each bar's samples too) when flipped.
    const auto original = [&](int b) { return isFlipped() ? n - 1 - b : b; };
    const int first = toStoredIndex(0);
    // With bars of 4, 5 and 6 samples and offset 1 the origin is 4. Flipped without an offset, the
    // last measured bar is shown first and read from its end: 4 + 5 + 6 - 1 = 14.
    int start = 0;
    for (int b = 0; b < original(first); ++b)
        start += bars.at(original(b)).getSampleCount();
    return isFlipped() ? start + bars.at(first).getSampleCount() - 1 : start;
}

QSharedPointer<KessaSensorUtilsBase> KessaPlotMeasurementData::getSensorUtils() const
{
    return sensorUtils;
}

KessaPCMeasurement *KessaPlotMeasurementData::getMeasurement() const
{
    return measurement;
}

void KessaPlotMeasurementData::build()
{
    bars.clear();
    bars.reserve(barData->data.size());
    for (int i = 0; i < barData->data.size(); ++i)
        bars.append(buildBar(i));
    // Conditioning replaces values but not the number of samples, so the starts counted here stay
    // right. It needs the bars in measured order, because conditionBar() treats a bar's second
    // half and last top sample specially; a flip is applied after build().
    rebuildRawSamples();
    condition();
}

KessaPlotBar KessaPlotMeasurementData::buildBar(int barDataIndex) const
{
    KessaPlotBar bar = KessaPlotBar::create(barData, shapeData, barDataIndex, revision);
    const KessaBarSample &sample = barData->data.at(barDataIndex);
    const qint64 sampleCount = shapeData->data.size();
    // For position 100, width 20 and gap width 5, end is 120: the top is 100 to 118 and the gap
    // 119 to 124. A trim of 3 narrows the top to 103 to 115 and leaves the gap alone.
    const qint64 end = qint64(sample.position) + sample.width;
    if (sampleCount == 0 || end <= 1)
        return bar;
    const int trim = cornerCut ? cornerCutSamples(barDataIndex) : 0;
    const qint64 gapEnd = end + qint64(sample.gapWidth) - 1;
    // A bar gets the samples the file holds, whatever its width claims: said
    // once, not once for every sample missing.
    const qint64 claimed = gapMode == AllGapSamples ? gapEnd : end - 2 - trim;
    if (claimed >= sampleCount)
        qCDebug(lcPc) << "INVALID INDEX: bar" << barDataIndex << "claims samples up to" << claimed
                      << "of" << sampleCount;
    const qint64 topEnd = qMin(end - 2 - trim, sampleCount - 1);
    for (qint64 j = qint64(sample.position) + trim; j <= topEnd; ++j)
        bar.appendTopSample(static_cast<int>(j));
    appendGap(bar, end - 1, gapEnd);
    return bar;
}

void KessaPlotMeasurementData::appendGap(KessaPlotBar &bar, qint64 from, qint64 to) const
{
    const qint64 sampleCount = shapeData->data.size();
    if (gapMode == AllGapSamples) {
        for (qint64 j = from; j <= qMin(to, sampleCount - 1); ++j)
            bar.appendGapSample(static_cast<int>(j));
    } else if (gapMode == LowestGapSample && from - 1 < to) {
        // lowestGapSample() returns from even when that lies past the data, hence the check before
        // appending.
        const qint64 k = lowestGapSample(from, to);
        if (k < sampleCount)
            bar.appendGapSample(static_cast<int>(k));
    }
}

qint64 KessaPlotMeasurementData::lowestGapSample(qint64 from, qint64 to) const
{
    const auto &samples = shapeData->data;
    qint64 best = from;
    unsigned int lowest = UINT_MAX;
    const qint64 last = qMin<qint64>(to, samples.size() - 1);
    for (qint64 j = from; j <= last; ++j) {
        if (samples.at(static_cast<int>(j)) < lowest) {
            lowest = samples.at(static_cast<int>(j));
            best = j;
        }
    }
    return best;
}

void KessaPlotMeasurementData::viewChanged()
{
    ++*revision;
}

void KessaPlotMeasurementData::rebuildRawSamples()
{
    viewChanged();
    rawStarts.resize(bars.size() + 1);
    rawStarts[0] = 0;
    for (int p = 0; p < bars.size(); ++p)
        rawStarts[p + 1] = rawStarts.at(p) + KessaPlotBar(this, p).getSampleCount();
}

void KessaPlotMeasurementData::condition()
{
    // Subtracting um2adc(0) removes any fixed offset, so d5 and d6 are differences in counts, not
    // levels.
    const int d5 = sensorUtils->um2adc(5) - sensorUtils->um2adc(0);
    const int d6 = sensorUtils->um2adc(6) - sensorUtils->um2adc(0);
    for (const KessaPlotBar &bar : qAsConst(bars)) {
        // conditionBar() reads the last top sample, so a bar without top samples must not reach
        // it.
        if (bar.topSampleCount() > 0)
            conditionBar(bar, d5, d6);
    }
}

// Signed arithmetic, clamped to sensor counts: near the bottom of the range an
// unsigned threshold would wrap and flatten the whole second half.
void KessaPlotMeasurementData::conditionBar(const KessaPlotBar &bar, int d5, int d6)
{
    const int t = bar.topSampleCount();
    const int h = t / 2;
    // The mean is taken over the middle of the bar, samples 2 to 6 out of 8. hi stays below t and
    // the range holds at least one sample, so the division is defined.
    const int lo = h - h / 2;
    const int hi = h + h / 2;
    qint64 sum = 0;
    for (int k = lo; k <= hi; ++k)
        sum += bar.topSample(k);
    const qint64 mean = sum / (hi - lo + 1);
    // With a mean of 2000 and d5 of 10, a sample of 1950 lies below 1960 and, following one of
    // 1990, is shown as 1980.
    const qint64 threshold = mean - 4 * qint64(d5);
    qint64 previous = mean;
    for (int k = h; k < t; ++k) {
        if (bar.topSample(k) < threshold)
            bar.showTopSample(k, clampedSample(previous - d5));
        previous = bar.topSample(k);
    }
    // Gap samples more than d6 below the end of the bar's top are lifted to that limit, which
    // bounds the depth of the gap shown.
    const qint64 limit = qint64(bar.topSample(t - 1)) - d6;
    for (int k = 0; k < bar.gapSampleCount(); ++k) {
        if (bar.gapSample(k) < limit)
            bar.showGapSample(k, clampedSample(limit));
    }
}
