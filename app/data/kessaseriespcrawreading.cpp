#include "kessaseriespcrawreading.h"

#include "kessaplotbar.h"
#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <fnlocaleunits.h>

#include <array>
#include <cmath>

namespace {

quint64 s_reads = 0;

// The unit converter rounds with a power of ten per value; shape samples take
// few distinct values, each converted once per reading.
class HeightConversion
{
public:
    explicit HeightConversion(const FNLocaleUnits *units)
        : m_units(units)
    {
        m_filled.fill(false);
    }

    double operator()(int micrometres)
    {
        const size_t slot = size_t(unsigned(micrometres) & (kSlots - 1));
        if (!m_filled[slot] || m_keys[slot] != micrometres) {
            m_keys[slot] = micrometres;
            m_values[slot] = m_units->convertInValue(micrometres);
            m_filled[slot] = true;
        }
        return m_values[slot];
    }

private:
    static constexpr size_t kSlots = 4096;
    const FNLocaleUnits *m_units;
    std::array<int, kSlots> m_keys{};
    std::array<double, kSlots> m_values{};
    std::array<bool, kSlots> m_filled{};
};

} // namespace

KessaSeriesPCRawReading::KessaSeriesPCRawReading(const KessaPlotMeasurementData *data)
    : data(data)
{
}

quint64 KessaSeriesPCRawReading::readCount()
{
    return s_reads;
}

void KessaSeriesPCRawReading::update()
{
    const int system = KessaLocaleUnits::instance()->unitSystem();
    const quint64 revision = data->getRevision();
    if (m_system == system && values.size() == data->getRawSampleCount()
        && (m_revision == revision || data->onlyMovedSince(m_revision)))
        return;
    read();
    m_system = system;
}

// Each value as KessaPlotRawSample::getDisplayValue() gives it, one bar record
// per bar instead of one per sample.
void KessaSeriesPCRawReading::read()
{
    ++s_reads;
    const int count = data->getRawSampleCount();
    const int bars = data->getBarCount();
    const QSharedPointer<KessaSensorUtilsBase> sensorUtils = data->getSensorUtils();
    HeightConversion convert(KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height));
    values.resize(count);
    starts.resize(bars + 1);
    tops.resize(bars);
    topsAnyOrder.resize(bars);
    anyNaN = false;
    bool first = true;
    for (int b = 0; b < bars; ++b) {
        const int start = qMin(data->rawSampleStart(b), count);
        const int end = qMin(data->rawSampleStart(b + 1), count);
        starts[b] = start;
        const KessaPlotBar bar(data, b);
        double top = 0.0;
        bool nan = false;
        bool zeros[2] = {};
        for (int i = start; i < end; ++i) {
            unsigned int sample = 0;
            const int micrometres = sensorUtils && bar.readSample(i - start, sample)
                ? sensorUtils->adc2um_shape(static_cast<int>(sample))
                : KessaPlotRawSample::kNoSampleMicrometres;
            const double value = convert(micrometres);
            values[i] = value;
            // Each bar's top as the plot data's reference level finds it when that bar is shown first.
            top = i == start ? value : qMax(top, value);
            nan |= value != value;
            if (value == 0.0)
                zeros[std::signbit(value)] = true;
            if (first) {
                lowest = highest = value;
                first = false;
            } else {
                lowest = qMin(lowest, value);
                highest = qMax(highest, value);
            }
        }
        tops[b] = top;
        anyNaN |= nan;
        // Only a NaN or zeros of both signs make the top depend on the order it is read in.
        topsAnyOrder[b] = !nan && !(top == 0.0 && zeros[0] && zeros[1]);
    }
    starts[bars] = count;
    origin = data->rawSampleOrigin();
    step = data->isFlipped() ? -1 : 1;
    m_revision = data->getRevision();
}
