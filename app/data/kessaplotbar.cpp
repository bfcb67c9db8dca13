/*
 * Reaches one bar and its shape samples through a shared record of indexes into the measurement's
 * lists. Reading a sample looks for a conditioned value in the record first and falls back to the
 * stored one; an edit writes the stored sample and drops the conditioned value. Records start in
 * create() and get their samples from the append methods. Showing, storing or handing out a sample
 * for writing, and setting the bar value, raise a revision counter that may be shared with other
 * records.
 */
#include "kessaplotbar.h"

#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessabardata.h>
#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>
#include <kessashapedata.h>

#include <fnlocaleunits.h>

#include <algorithm>
#include <cmath>

KessaPlotBar::KessaPlotBar() = default;

// Null data leaves the bar without a record, so isValid() is false. The position is a displayed
// one and is turned into a stored index before the lookup.
KessaPlotBar::KessaPlotBar(const KessaPlotMeasurementData *data, int position)
{
    if (data)
        *this = data->barRecord(data->toStoredIndex(position));
}

KessaPlotBar::KessaPlotBar(const KessaPlotRawSample &sample)
    : KessaPlotBar(sample.getBar())
{
}

KessaPlotBar KessaPlotBar::create(const QSharedPointer<KessaBarData> &barData,
                                  const QSharedPointer<KessaShapeData> &shapeData, int barIndex,
                                  const QSharedPointer<quint64> &revision)
{
    KessaPlotBar bar;
    bar.m_record = QSharedPointer<Record>::create();
    bar.m_record->barData = barData;
    bar.m_record->shapeData = shapeData;
    bar.m_record->barIndex = barIndex;
    bar.m_record->revision = revision;
    return bar;
}

// Const methods can count a write because the counter belongs to the shared record, not to this
// object. A record made without a counter is simply not counted.
void KessaPlotBar::changed() const
{
    if (m_record && m_record->revision)
        ++*m_record->revision;
}

// Needs a record, as create() makes one; a default bar has none. The index goes into two lists, so
// the sample is reached both as one of all samples and as one of the top.
void KessaPlotBar::appendTopSample(int sampleIndex)
{
    m_record->allSamples.append(sampleIndex);
    m_record->topSamples.append(sampleIndex);
}

void KessaPlotBar::appendGapSample(int sampleIndex)
{
    m_record->allSamples.append(sampleIndex);
    m_record->gapSamples.append(sampleIndex);
}

bool KessaPlotBar::isValid() const
{
    return !m_record.isNull();
}

bool KessaPlotBar::hasSamples() const
{
    return getSampleCount() > 0;
}

int KessaPlotBar::getSampleCount() const
{
    return m_record ? m_record->allSamples.size() : 0;
}

// The record may describe a view from before a removal: check against the list
// as it is now.
unsigned int *KessaPlotBar::sampleByIndex(int sampleIndex) const
{
    auto &samples = m_record->shapeData->data;
    if (sampleIndex < 0 || sampleIndex >= samples.size())
        return nullptr;
    return &samples[sampleIndex];
}

// An index past the end reads as 0, the same as a stored 0; sampleByIndex() or hasSampleAt() tells
// the two apart.
unsigned int KessaPlotBar::storedByIndex(int sampleIndex) const
{
    const auto &samples = m_record->shapeData->data;
    return sampleIndex >= 0 && sampleIndex < samples.size() ? samples.at(sampleIndex) : 0u;
}

// The binary search relies on shown staying sorted by sample index, which show() keeps by
// inserting at the lower bound. The returned pointer is good only until shown changes.
const QPair<int, unsigned int> *KessaPlotBar::shownByIndex(int sampleIndex) const
{
    const auto &shown = m_record->shown;
    if (shown.isEmpty())
        return nullptr;
    const auto found = std::lower_bound(shown.cbegin(), shown.cend(), sampleIndex,
                                        [](const QPair<int, unsigned int> &entry, int index) {
                                            return entry.first < index;
                                        });
    return found != shown.cend() && found->first == sampleIndex ? &*found : nullptr;
}

// What the view shows: the conditioned value where there is one.
unsigned int KessaPlotBar::valueByIndex(int sampleIndex) const
{
    if (const QPair<int, unsigned int> *entry = shownByIndex(sampleIndex))
        return entry->second;
    return storedByIndex(sampleIndex);
}

void KessaPlotBar::show(int sampleIndex, unsigned int value) const
{
    if (!sampleByIndex(sampleIndex))
        return;
    auto &shown = m_record->shown;
    const auto found = std::lower_bound(shown.begin(), shown.end(), sampleIndex,
                                        [](const QPair<int, unsigned int> &entry, int index) {
                                            return entry.first < index;
                                        });
    const bool present = found != shown.end() && found->first == sampleIndex;
    // A value equal to the stored one needs no entry. With 100 stored, showing 120 adds an entry
    // and showing 100 afterwards removes it, so the view reads the stored sample again.
    if (value == storedByIndex(sampleIndex)) {
        if (present)
            shown.erase(found);
    } else if (present) {
        found->second = value;
    } else {
        shown.insert(found, qMakePair(sampleIndex, value));
    }
    changed();
}

// An edit of the sample itself: the measurement takes it, and the view shows it.
void KessaPlotBar::storeSample(int sampleIndex, unsigned int value) const
{
    unsigned int *sample = sampleByIndex(sampleIndex);
    if (!sample)
        return;
    *sample = value;
    // The entry has to go, since valueByIndex() prefers it and would hide the edit. Its distance
    // from the start of the list is the position to remove.
    if (const QPair<int, unsigned int> *entry = shownByIndex(sampleIndex))
        m_record->shown.removeAt(int(entry - m_record->shown.constData()));
    changed();
}

// The revision rises when the pointer is handed out, not when it is written, so a later write
// through a kept pointer goes uncounted.
unsigned int *KessaPlotBar::sampleAt(int k) const
{
    if (!hasSampleAt(k))
        return nullptr;
    changed(); // the caller may write through the pointer
    return sampleByIndex(m_record->allSamples.at(k));
}

bool KessaPlotBar::hasSampleAt(int k) const
{
    if (!m_record || k < 0 || k >= m_record->allSamples.size())
        return false;
    const int index = m_record->allSamples.at(k);
    return index < m_record->shapeData->data.size();
}

// Gives the same value as sampleValue(), but tells a missing sample from a sample of 0. On false,
// value is left untouched.
bool KessaPlotBar::readSample(int k, unsigned int &value) const
{
    if (!m_record || k < 0 || k >= m_record->allSamples.size())
        return false;
    const int index = m_record->allSamples.at(k);
    const auto &samples = m_record->shapeData->data;
    if (index >= samples.size())
        return false;
    const QPair<int, unsigned int> *entry = shownByIndex(index);
    value = entry ? entry->second : samples.at(index);
    return true;
}

unsigned int KessaPlotBar::sampleValue(int k) const
{
    return hasSampleAt(k) ? valueByIndex(m_record->allSamples.at(k)) : 0u;
}

// The pointer leads into the measurement's own list, so a write changes the measurement. Such a
// write does not raise the revision; setBarValue() calls changed() for its own.
KessaBarSample *KessaPlotBar::bar() const
{
    if (!m_record || !m_record->barData)
        return nullptr;
    auto &bars = m_record->barData->data;
    const int index = m_record->barIndex;
    return index >= 0 && index < bars.size() ? &bars[index] : nullptr;
}

int KessaPlotBar::barValue() const
{
    if (!m_record || !m_record->barData)
        return 0;
    const auto &bars = m_record->barData->data;
    const int index = m_record->barIndex;
    return index >= 0 && index < bars.size() ? bars.at(index).value : 0;
}

int KessaPlotBar::barDataIndex() const
{
    return m_record ? m_record->barIndex : -1;
}

int KessaPlotBar::topSampleCount() const
{
    return m_record ? m_record->topSamples.size() : 0;
}

int KessaPlotBar::gapSampleCount() const
{
    return m_record ? m_record->gapSamples.size() : 0;
}

// Here k counts within the top samples and must be below topSampleCount(), and the bar needs a
// record. A sample since removed from the end of the measurement's list reads as 0.
unsigned int KessaPlotBar::topSample(int k) const
{
    return valueByIndex(m_record->topSamples.at(k));
}

unsigned int KessaPlotBar::gapSample(int k) const
{
    return valueByIndex(m_record->gapSamples.at(k));
}

unsigned int KessaPlotBar::storedTopSample(int k) const
{
    return storedByIndex(m_record->topSamples.at(k));
}

unsigned int KessaPlotBar::storedGapSample(int k) const
{
    return storedByIndex(m_record->gapSamples.at(k));
}

void KessaPlotBar::showTopSample(int k, unsigned int value) const
{
    show(m_record->topSamples.at(k), value);
}

void KessaPlotBar::showGapSample(int k, unsigned int value) const
{
    show(m_record->gapSamples.at(k), value);
}

// A missing bar gives 0.0 without going through the unit conversion.
double KessaPlotBar::getDisplayValue() const
{
    if (!bar())
        return 0.0;
    return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)->convertInValue(barValue());
}

// Only the list of all samples turns round; the top and gap lists keep their order. Since copies
// share the record, they see the reversal too.
void KessaPlotBar::reverseSamples()
{
    if (m_record)
        std::reverse(m_record->allSamples.begin(), m_record->allSamples.end());
}

void KessaPlotBar::setBarValue(const QSharedPointer<KessaSensorUtilsBase> &sensorUtils,
                               double displayValue)
{
    KessaBarSample *sample = bar();
    if (!sample || !sensorUtils)
        return;
    // Rounded once: convertOutValue would round to hundredths of a micrometre first,
    // and 1.24 mils (31.496 µm) would become 32. Only binary noise is taken off
    // ahead, so that 2.5 mils stays the half 63.5 and rounds up.
    const FNLocaleUnits *height = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    const double exact = height->getInputUnits() == height->getOutputUnits()
        ? displayValue
        : height->convertValue(height->getOutputUnits(), height->getInputUnits(), displayValue);
    // Adding 0.5 before floor sends halves upwards for either sign: 63.5 becomes 64 and -63.5
    // becomes -63.
    const double um = height->roundValue(exact, 6);
    const int value = static_cast<int>(std::floor(um + 0.5));
    // Taken before the old value is overwritten, as the gap samples need the distance moved. From
    // 60 to 64 the delta is 4.
    const int delta = value - sample->value;
    sample->value = value;
    changed();
    // Samples are raw sensor values while delta is in micrometres, so each is converted, moved and
    // converted back. With a delta of 4, a sample that reads 10 µm is stored as the raw value for
    // 14 µm.
    const auto shifted = [&](unsigned int sample) {
        const int um = sensorUtils->adc2um_shape(static_cast<int>(sample)) + delta;
        return static_cast<unsigned int>(sensorUtils->um2adc_shape(um));
    };
    // The top becomes flat at the new value, in the file as on screen.
    const unsigned int top = static_cast<unsigned int>(sensorUtils->um2adc_shape(value));
    for (int k = 0; k < topSampleCount(); ++k)
        storeSample(m_record->topSamples.at(k), top);
    // The gap moves with the bar: its samples as read, and as the view shows them.
    for (int k = 0; k < gapSampleCount(); ++k) {
        const int index = m_record->gapSamples.at(k);
        const QPair<int, unsigned int> *entry = shownByIndex(index);
        // Worked out before storeSample(), which removes the entry and leaves this pointer
        // invalid.
        const unsigned int shown = entry ? shifted(entry->second) : 0u;
        const bool conditioned = entry != nullptr;
        storeSample(index, shifted(storedByIndex(index)));
        // Puts the conditioned value back, moved by the same delta. It comes after the store
        // because show() compares it with the new stored sample and keeps no entry if they are
        // equal.
        if (conditioned)
            show(index, shown);
    }
}
