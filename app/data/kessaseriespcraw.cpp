#include "kessaseriespcraw.h"

#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessapclog.h>

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <algorithm>
#include <cmath>

KessaSeriesPCRaw::KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative)
    : data(data)
    , relative(relative)
{
}

KessaSeriesPCRaw::~KessaSeriesPCRaw() = default;

// A calibration that cannot convert the samples draws no profile at all.
size_t KessaSeriesPCRaw::size() const
{
    if (!data->getSensorUtils()->convertsSamples())
        return 0;
    return static_cast<size_t>(data->getRawSampleCount());
}

QPointF KessaSeriesPCRaw::sample(size_t i) const
{
    // Read in place: Qwt asks for every point at every repaint.
    const KessaPlotRawSample raw = data->rawSampleAt(static_cast<int>(i));
    if (!raw.isValid()) {
        data->rawSample(static_cast<int>(i)); // writes the lookup's warning
        qCDebug(lcPc) << "ERROR: raw sample not valid";
        return QPointF(0.0, 0.0);
    }
    double y = raw.getDisplayValue();
    if (relative)
        y -= data->getRawOffsetValue();
    const int count = raw.getBar().getSampleCount();
    const double x = raw.getBarIndex() + raw.getIndexInBar() * (1.0 / count);
    return QPointF(data->toDisplayPosition(x), y);
}

QRectF KessaSeriesPCRaw::boundingRect() const
{
    // Over every point, as Qwt bounds them; asked for only while the plot
    // scales itself to the curve.
    update();
    if (d_boundingRect.width() < 0.0 || boundsStamp != stamp) {
        const QPointF *p = points();
        d_boundingRect = qwtBoundingRect(QwtPointSeriesData(QVector<QPointF>(p, p + values.size())));
        boundsStamp = stamp;
    }
    return d_boundingRect;
}

const QPointF *KessaSeriesPCRaw::points() const
{
    update();
    if (allStamp != stamp) {
        all.resize(values.size());
        placePoints(0, values.size() - 1, all.data());
        allStamp = stamp;
    }
    return all.constData();
}

const QPointF *KessaSeriesPCRaw::pointRange(int from, int to) const
{
    // Every point made already (the plot scaled itself to them) serves the zooms after.
    update();
    if (allStamp == stamp)
        return all.constData() + from;
    // A zoom into the view made last reads the points made for it.
    if (rangeStamp == stamp && from >= rangeFrom && to <= rangeTo)
        return range.constData() + (from - rangeFrom);
    range.resize(qMax(0, to - from + 1));
    placePoints(from, to, range.data());
    rangeStamp = stamp;
    rangeFrom = from;
    rangeTo = to;
    return range.constData();
}

double KessaSeriesPCRaw::pointX(int i) const
{
    const int b = data->rawSampleBar(i);
    const int start = data->rawSampleStart(b);
    const int count = data->rawSampleStart(b + 1) - start;
    return data->toDisplayPosition(b + (i - start) * (1.0 / count));
}

bool KessaSeriesPCRaw::ascendsInX() const
{
    return true;
}

quint64 KessaSeriesPCRaw::pointsStamp() const
{
    update();
    return stamp;
}

// The same key as the reference level's: what each point depends on.
void KessaSeriesPCRaw::update() const
{
    const int system = KessaLocaleUnits::instance()->unitSystem();
    const quint64 revision = data->getRevision();
    if (pointRevision == revision && pointSystem == system)
        return;
    if (pointSystem == system && values.size() == data->getRawSampleCount() && data->onlyMovedSince(valuesRevision))
        moveValues();
    else
        readValues();
    offset = relative ? rawOffsetValue() : 0.0;
    pointRevision = revision;
    pointSystem = system;
    stamp = newStamp();
}

void KessaSeriesPCRaw::readValues() const
{
    const int count = data->getRawSampleCount();
    const int bars = data->getBarCount();
    values.resize(count);
    readStarts.resize(bars + 1);
    readTops.resize(bars);
    readTopsAnyOrder.resize(bars);
    for (int b = 0; b < bars; ++b) {
        const int start = qMin(data->rawSampleStart(b), count);
        const int end = qMin(data->rawSampleStart(b + 1), count);
        readStarts[b] = start;
        // Each bar's top as rawOffsetValue() finds it when that bar is shown first.
        double top = start < end ? data->rawSampleAt(start).getDisplayValue() : 0.0;
        bool nan = false;
        bool zeros[2] = {};
        for (int i = start; i < end; ++i) {
            const double value = data->rawSampleAt(i).getDisplayValue();
            values[i] = value;
            top = qMax(top, value);
            nan |= value != value;
            if (value == 0.0)
                zeros[std::signbit(value)] = true;
        }
        readTops[b] = top;
        // Only a NaN or zeros of both signs make the top depend on the order it is read in.
        readTopsAnyOrder[b] = !nan && !(top == 0.0 && zeros[0] && zeros[1]);
    }
    readStarts[bars] = count;
    readOrigin = data->rawSampleOrigin();
    readStep = data->isFlipped() ? -1 : 1;
    valuesRevision = data->getRevision();
    valueStart = 0;
    valueStep = 1;
}

// The samples shown run from another one on, or the other way round: the
// values stay, and only where the view starts among them and which way it
// runs change.
void KessaSeriesPCRaw::moveValues() const
{
    const int n = values.size();
    const int step = data->isFlipped() ? -1 : 1;
    const qint64 start = qint64(readStep) * (data->rawSampleOrigin() - readOrigin);
    valueStart = n > 0 ? int((start % n + n) % n) : 0;
    valueStep = readStep * step;
}

// The plot data's reference level (the highest sample of the bar shown first),
// from the values read: the same numbers compared in the same order. After a
// rotation or a flip the bar shown first is a bar of the reading, read from
// its first value on or from its last one back: its top was found then, and a
// rotation of a million samples compares none of them.
double KessaSeriesPCRaw::rawOffsetValue() const
{
    const int n = values.size();
    if (n == 0)
        return data->getRawOffsetValue();
    const int end = data->rawSampleStart(1);
    const bool forwards = valueStep > 0;
    const int bar = forwards ? readBarStartingAt(valueStart) : readBarStartingAt(valueStart + 1) - 1;
    if (end > 0 && bar >= 0 && bar < readTops.size() && readStarts.at(bar + 1) - readStarts.at(bar) == end
        && (forwards || readTopsAnyOrder.at(bar)))
        return readTops.at(bar);
    int index = valueStart;
    double value = values.at(index);
    for (int r = 1; r < end; ++r) {
        index += valueStep;
        index = index == n ? 0 : index < 0 ? n - 1 : index;
        value = qMax(value, values.at(index));
    }
    return value;
}

// The bar of the reading whose samples start at index, or -1.
int KessaSeriesPCRaw::readBarStartingAt(int index) const
{
    const auto found = std::lower_bound(readStarts.cbegin(), readStarts.cend(), index);
    return found != readStarts.cend() && *found == index ? int(found - readStarts.cbegin()) : -1;
}

// As sample() places each point, a run of values up to where the reading
// wraps round at a time.
void KessaSeriesPCRaw::placePoints(int from, int to, QPointF *out) const
{
    const int n = values.size();
    if (from > to || n == 0)
        return;
    const double *read = values.constData();
    // Subtracting +0 leaves every value as it is, -0 and NaN included.
    const double shift = relative ? offset : 0.0;
    const bool converted = data->convertsPositions();
    int index = int((valueStart + qint64(valueStep) * from) % n + n) % n;
    int i = from;
    for (int b = data->rawSampleBar(from); i <= to; ++b) {
        const int start = data->rawSampleStart(b);
        const int next = data->rawSampleStart(b + 1);
        const double step = 1.0 / (next - start);
        const double bar = b;
        const int end = qMin(next, to + 1);
        // The sample's place in its bar, counted exactly in a double.
        double inBar = i - start;
        while (i < end) {
            const int run = qMin(end - i, valueStep > 0 ? n - index : index + 1);
            const int stepBy = valueStep;
            for (const int stop = i + run; i < stop; ++i, inBar += 1.0) {
                const double x = bar + inBar * step;
                *out++ = QPointF(converted ? data->toDisplayPosition(x) : x, read[index] - shift);
                index += stepBy;
            }
            index = index == n ? 0 : index < 0 ? n - 1 : index;
        }
    }
}
