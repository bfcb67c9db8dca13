/*
 * Keeps the samples of all windows in one array, oldest window first, and shows a plot one window
 * at a time. Writers turn plain values into columns, one per value or one per run of equal values,
 * and sample() maps the left edge of the rect of interest back to an array position. Entries
 * without a column hold an invalid interval. The window size must be set before the number of
 * windows, because the array and the x range are computed from both.
 */
#include "fnwhistogramdata.h"

#include <cmath>
#include <limits>

namespace {

QwtIntervalSample emptySample()
{
    // A maximum below the minimum makes the interval invalid, which is how the rest of the code
    // recognises an entry without a column.
    return QwtIntervalSample(0.0, QwtInterval(0.0, -1.0));
}

// First position after index (below count) whose value differs; NaN differs from everything.
unsigned runEnd(unsigned index, unsigned count, const double *values)
{
    unsigned j = index + 1;
    while (j < count && values[j] == values[index])
        ++j;
    return j;
}

} // namespace

FNWHistogramData::FNWHistogramData(QObject *parent)
    : QObject(parent)
{
}

FNWHistogramData::~FNWHistogramData() = default;

void FNWHistogramData::setWindowSize(unsigned size)
{
    m_windowSize = size;
}

unsigned FNWHistogramData::windowSize() const
{
    return m_windowSize;
}

void FNWHistogramData::setNrWindows(unsigned n)
{
    m_nrWindows = n;
    m_samples.resize(int(qint64(n) * m_windowSize));
    const qint64 w = m_windowSize;
    // With 3 windows of 24 samples the array has 72 entries and x runs from -2 * 24 = -48 to 24.
    m_interval = QwtInterval(double(-(qint64(n) - 1) * w), double(w));
}

unsigned FNWHistogramData::nrWindows() const
{
    return m_nrWindows;
}

QwtInterval FNWHistogramData::interval() const
{
    return m_interval;
}

QwtInterval FNWHistogramData::interval(unsigned window) const
{
    // Window 0 is the oldest: in a store of 3 windows of 24 it covers -48 to -24, and window 2
    // covers 0 to 24.
    const double min = double(qint64(window) * m_windowSize) + m_interval.minValue();
    return QwtInterval(min, min + m_windowSize);
}

// Like the shift value, this is used only when a column is written; columns already stored keep
// their place.
void FNWHistogramData::setCenterValue(double value)
{
    m_centerValue = value;
}

double FNWHistogramData::centerValue() const
{
    return m_centerValue;
}

void FNWHistogramData::setShiftValue(double value)
{
    m_shiftValue = value;
}

double FNWHistogramData::shiftValue() const
{
    return m_shiftValue;
}

void FNWHistogramData::setBorderFlags(QwtInterval::BorderFlags flags)
{
    m_borderFlags = flags;
}

bool FNWHistogramData::fits(unsigned index, unsigned count) const
{
    // Adding in 64 bits keeps a large index plus count from wrapping round and passing the test.
    return qint64(index) + qint64(count) <= qint64(m_samples.size());
}

QwtIntervalSample FNWHistogramData::column(double left, double width, double value) const
{
    // The centre value is cut from both sides and the shift moves the whole column: left 5, width
    // 1, centre 0.1 and shift 0 give 5.1 to 5.9.
    const double from = m_centerValue + left + m_shiftValue;
    return QwtIntervalSample(value,
                             QwtInterval(from, from + width - 2 * m_centerValue, m_borderFlags));
}

void FNWHistogramData::setValues(double x, unsigned index, unsigned count, const double *values)
{
    if (!fits(index, count))
        return;
    for (unsigned i = 0; i < count; ++i)
        m_samples[int(index + i)] = column(x + i, 1.0, values[i]);
}

void FNWHistogramData::mergeValues(double x, unsigned index, unsigned count, const double *values)
{
    if (count == 0 || !fits(index, count))
        return;
    for (unsigned i = 0; i < count; ++i)
        m_samples[int(index + i)] = emptySample();
    // Each run is stored at its first position and the rest of it stays empty. Values 2, 2, 2, 5
    // at x = 0 give a column of width 3 at entry 0 and one of width 1 at entry 3.
    for (unsigned i = 0; i < count;) {
        const unsigned j = runEnd(i, count, values);
        m_samples[int(index + i)] = column(x + i, double(j - i), values[i]);
        i = j;
    }
}

void FNWHistogramData::setWindowValues(unsigned window, unsigned offset, unsigned count,
                                       const double *values, bool merge)
{
    const qint64 w = m_windowSize;
    // With 3 windows of 24, window 1 and offset 2 give x = (1 - 3 + 1) * 24 + 2 = -22 and index
    // 26.
    const qint64 x = (qint64(window) - qint64(m_nrWindows) + 1) * w + offset;
    const qint64 index = qint64(window) * w + offset;
    // Checked before the index is narrowed to unsigned; the count is checked later by fits().
    if (index > qint64(m_samples.size()))
        return;
    if (merge)
        mergeValues(double(x), unsigned(index), count, values);
    else
        setValues(double(x), unsigned(index), count, values);
}

void FNWHistogramData::invalidateValues(unsigned window, unsigned offset, unsigned count,
                                        double value)
{
    const qint64 index = qint64(window) * m_windowSize + offset;
    if (index + count > qint64(m_samples.size()))
        return;
    for (qint64 i = index; i < index + count; ++i) {
        QwtIntervalSample &s = m_samples[int(i)];
        // An exact comparison, so a NaN passed as the value matches no entry.
        if (s.value == value) {
            s.value = 0.0;
            s.interval.setInterval(0.0, -1.0, s.interval.borderFlags());
        }
    }
}

QwtInterval FNWHistogramData::valueLimits() const
{
    if (m_samples.isEmpty())
        return QwtInterval();
    double min = m_samples.first().value;
    double max = min;
    // Entries without a column count with their value of 0.0, so gaps pull the limits to include
    // zero.
    for (const QwtIntervalSample &s : m_samples) {
        min = qMin(min, s.value);
        max = qMax(max, s.value);
    }
    return QwtInterval(min, max);
}

QwtInterval FNWHistogramData::findInterval(unsigned index, unsigned count, const double *values)
{
    // The result is a range of positions in the array, not of x: values 3, 3, 7 from index 0 give
    // 0 to 2.
    return QwtInterval(index, runEnd(index, count, values));
}

QRectF FNWHistogramData::rectOfInterest() const
{
    return m_rectOfInterest;
}

void FNWHistogramData::setRectOfInterest(const QRectF &rect)
{
    m_rectOfInterest = rect;
}

size_t FNWHistogramData::size() const
{
    // The plot is told about one window only, not the whole array.
    return m_windowSize;
}

QwtIntervalSample FNWHistogramData::sample(size_t i) const
{
    // A NaN or far-away left edge selects nothing rather than a wrapped index.
    const double left = std::trunc(m_rectOfInterest.left());
    if (!std::isfinite(left) || std::fabs(left) > 1.0e15 || i > size_t(std::numeric_limits<int>::max()))
        return emptySample();
    // With 3 windows of 24, a left edge of -24 gives -24 + 48 = 24 for i = 0, the first entry of
    // window 1.
    const qint64 pos = qint64(left) + (qint64(m_nrWindows) - 1) * m_windowSize + qint64(i);
    if (pos < 0 || pos >= m_samples.size())
        return emptySample();
    if (i == 0 && !m_samples[int(pos)].interval.isValid()) {
        // A merged run that began in an earlier window shows as this window's first column.
        for (qint64 k = pos - 1; k >= 0; --k) {
            // The column keeps its own start left of the window; FNWHistogramSeries::columnRect()
            // cuts it at the edge.
            if (m_samples[int(k)].interval.isValid())
                return m_samples[int(k)];
        }
    }
    return m_samples[int(pos)];
}

QRectF FNWHistogramData::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this, 0, int(size()) - 1);
    return d_boundingRect;
}
