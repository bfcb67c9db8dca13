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

void KessaPlotBar::changed() const
{
    if (m_record && m_record->revision)
        ++*m_record->revision;
}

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

unsigned int KessaPlotBar::valueByIndex(int sampleIndex) const
{
    const auto &samples = m_record->shapeData->data;
    return sampleIndex >= 0 && sampleIndex < samples.size() ? samples.at(sampleIndex) : 0u;
}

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

bool KessaPlotBar::readSample(int k, unsigned int &value) const
{
    if (!m_record || k < 0 || k >= m_record->allSamples.size())
        return false;
    const int index = m_record->allSamples.at(k);
    const auto &samples = m_record->shapeData->data;
    if (index >= samples.size())
        return false;
    value = samples.at(index);
    return true;
}

unsigned int KessaPlotBar::sampleValue(int k) const
{
    return hasSampleAt(k) ? valueByIndex(m_record->allSamples.at(k)) : 0u;
}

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

unsigned int KessaPlotBar::topSample(int k) const
{
    return valueByIndex(m_record->topSamples.at(k));
}

unsigned int KessaPlotBar::gapSample(int k) const
{
    return valueByIndex(m_record->gapSamples.at(k));
}

void KessaPlotBar::setTopSample(int k, unsigned int value) const
{
    if (unsigned int *sample = sampleByIndex(m_record->topSamples.at(k))) {
        *sample = value;
        changed();
    }
}

void KessaPlotBar::setGapSample(int k, unsigned int value) const
{
    if (unsigned int *sample = sampleByIndex(m_record->gapSamples.at(k))) {
        *sample = value;
        changed();
    }
}

double KessaPlotBar::getDisplayValue() const
{
    if (!bar())
        return 0.0;
    return KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height)->convertInValue(barValue());
}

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
    const double um = height->roundValue(exact, 6);
    const int value = static_cast<int>(std::floor(um + 0.5));
    const int delta = value - sample->value;
    sample->value = value;
    changed();
    const unsigned int top = static_cast<unsigned int>(sensorUtils->um2adc_shape(value));
    for (int k = 0; k < topSampleCount(); ++k)
        setTopSample(k, top);
    for (int k = 0; k < gapSampleCount(); ++k) {
        const int gapUm = sensorUtils->adc2um_shape(static_cast<int>(gapSample(k))) + delta;
        setGapSample(k, static_cast<unsigned int>(sensorUtils->um2adc_shape(gapUm)));
    }
}
