#include "kessaseriespcrawreading.h"

#include "kessaplotbar.h"
#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <fnlocaleunits.h>

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <limits>

namespace {

quint64 s_reads = 0;
quint64 s_conversions = 0;

// The unit converter rounds with a power of ten per value; shape samples take
// few distinct values, each converted once per reading and kept once in its
// table. A sample's code is its value's place there.
class HeightCodes
{
public:
    HeightCodes(const FNLocaleUnits *units, QVector<double> &table, QVector<int> &keys)
        : m_units(units)
        , m_table(table)
        , m_keys(keys)
    {
        m_filled.fill(false);
    }

    quint32 operator()(int micrometres, double &value)
    {
        const size_t slot = size_t(unsigned(micrometres) & (kSlots - 1));
        if (!m_filled[slot] || m_slotKeys[slot] != micrometres) {
            m_slotKeys[slot] = micrometres;
            m_codes[slot] = codeOf(micrometres);
            m_values[slot] = m_table.at(int(m_codes[slot]));
            m_filled[slot] = true;
        }
        value = m_values[slot];
        return m_codes[slot];
    }

private:
    quint32 codeOf(int micrometres)
    {
        const auto known = m_known.constFind(micrometres);
        if (known != m_known.constEnd())
            return *known;
        const quint32 code = quint32(m_table.size());
        m_table.append(m_units->convertInValue(micrometres));
        m_keys.append(micrometres);
        m_known.insert(micrometres, code);
        return code;
    }

    static constexpr size_t kSlots = 4096;
    const FNLocaleUnits *m_units;
    QVector<double> &m_table;
    QVector<int> &m_keys;
    QHash<int, quint32> m_known;
    std::array<int, kSlots> m_slotKeys{};
    std::array<quint32, kSlots> m_codes{};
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
    const bool sameSamples = size() == data->getRawSampleCount()
        && (m_revision == revision || data->onlyMovedSince(m_revision));
    if (m_system == system && sameSamples)
        return;
    if (sameSamples && m_system != -1)
        convert();
    else
        read();
    m_system = system;
}

quint64 KessaSeriesPCRawReading::conversionCount()
{
    return s_conversions;
}

// Another unit system shows the same samples: each distinct height is
// converted again, and the codes stay. The tops and bounds are found afresh
// from the new values, in the order they were read, as a read would find them.
void KessaSeriesPCRawReading::convert()
{
    ++s_conversions;
    const FNLocaleUnits *units = KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height);
    for (int k = 0; k < table.size(); ++k)
        table[k] = units->convertInValue(m_keys.at(k));
    if (keepsOrder())
        boundsFromKeys();
    else if (wide)
        findBounds(wideCodes.constData());
    else
        findBounds(codes.constData());
}

// Whether a higher height never shows lower, no value is NaN and no zero
// shows with both signs: then the highest height of a bar shows as its top,
// whichever order it is read in, and the bounds are those of the extreme heights.
bool KessaSeriesPCRawReading::keepsOrder() const
{
    QVector<int> order(table.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [this](int a, int b) { return m_keys.at(a) < m_keys.at(b); });
    bool zeros[2] = {};
    for (int k = 0; k < order.size(); ++k) {
        const double value = table.at(order.at(k));
        if (value != value || (k > 0 && !(table.at(order.at(k - 1)) <= value)))
            return false;
        if (value == 0.0)
            zeros[std::signbit(value)] = true;
    }
    return !(zeros[0] && zeros[1]);
}

void KessaSeriesPCRawReading::boundsFromKeys()
{
    for (int b = 0; b < tops.size(); ++b) {
        tops[b] = starts.at(b + 1) > starts.at(b) ? table.at(int(m_topCodes.at(b))) : 0.0;
        topsAnyOrder[b] = true;
    }
    anyNaN = false;
    if (size() > 0) {
        lowest = table.at(int(m_lowestCode));
        highest = table.at(int(m_highestCode));
    }
}

template<typename Code>
void KessaSeriesPCRawReading::findBounds(const Code *codesIn)
{
    const double *values = table.constData();
    const int bars = tops.size();
    anyNaN = false;
    bool first = true;
    for (int b = 0; b < bars; ++b) {
        const int start = starts.at(b);
        const int end = starts.at(b + 1);
        double top = 0.0;
        bool nan = false;
        bool zeros[2] = {};
        for (int i = start; i < end; ++i)
            account(values[codesIn[i]], i == start, first, top, nan, zeros);
        tops[b] = top;
        anyNaN |= nan;
        topsAnyOrder[b] = !nan && !(top == 0.0 && zeros[0] && zeros[1]);
    }
}

// One value of a bar read in order: its top, NaN and signed zeros, and the bounds of all.
inline void KessaSeriesPCRawReading::account(double value, bool barStart, bool &first, double &top, bool &nan,
                                             bool *zeros)
{
    // Each bar's top as the plot data's reference level finds it when that bar is shown first.
    top = barStart ? value : qMax(top, value);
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

void KessaSeriesPCRawReading::read()
{
    ++s_reads;
    wide = !readInto(codes);
    if (wide)
        readInto(wideCodes);
    // Only one of the two holds the codes.
    if (wide)
        codes = {};
    else
        wideCodes = {};
    starts[data->getBarCount()] = size();
    origin = data->rawSampleOrigin();
    step = data->isFlipped() ? -1 : 1;
    m_revision = data->getRevision();
}

// Each value as KessaPlotRawSample::getDisplayValue() gives it, one bar record
// per bar instead of one per sample. False where the values take more codes
// than Code holds.
template<typename Code>
bool KessaSeriesPCRawReading::readInto(QVector<Code> &into)
{
    const int count = data->getRawSampleCount();
    const int bars = data->getBarCount();
    const QSharedPointer<KessaSensorUtilsBase> sensorUtils = data->getSensorUtils();
    table.clear();
    m_keys.clear();
    HeightCodes code(KessaLocaleUnits::instance()->unitsFor(KessaLocaleUnits::Height), table, m_keys);
    into.resize(count);
    Code *codesOut = into.data();
    starts.resize(bars + 1);
    tops.resize(bars);
    topsAnyOrder.resize(bars);
    m_topCodes.resize(bars);
    anyNaN = false;
    bool first = true;
    int lowestKey = 0;
    int highestKey = 0;
    for (int b = 0; b < bars; ++b) {
        const int start = qMin(data->rawSampleStart(b), count);
        const int end = qMin(data->rawSampleStart(b + 1), count);
        starts[b] = start;
        const KessaPlotBar bar(data, b);
        double top = 0.0;
        bool nan = false;
        bool zeros[2] = {};
        int topKey = 0;
        for (int i = start; i < end; ++i) {
            unsigned int sample = 0;
            const int micrometres = sensorUtils && bar.readSample(i - start, sample)
                ? sensorUtils->adc2um_shape(static_cast<int>(sample))
                : KessaPlotRawSample::kNoSampleMicrometres;
            double value = 0.0;
            const quint32 c = code(micrometres, value);
            if (c > std::numeric_limits<Code>::max())
                return false;
            codesOut[i] = Code(c);
            if (i == start || micrometres > topKey) {
                topKey = micrometres;
                m_topCodes[b] = c;
            }
            if (first || micrometres < lowestKey) {
                lowestKey = micrometres;
                m_lowestCode = c;
            }
            if (first || micrometres > highestKey) {
                highestKey = micrometres;
                m_highestCode = c;
            }
            account(value, i == start, first, top, nan, zeros);
        }
        tops[b] = top;
        anyNaN |= nan;
        // Only a NaN or zeros of both signs make the top depend on the order it is read in.
        topsAnyOrder[b] = !nan && !(top == 0.0 && zeros[0] && zeros[1]);
    }
    return true;
}
