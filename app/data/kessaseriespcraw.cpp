#include "kessaseriespcraw.h"

#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"
#include "kessaseriespcrawreading.h"

#include <kessapclog.h>

#include <kessalocaleunits.h>
#include <kessasensorutilsbase.h>

#include <algorithm>
#include <cmath>

namespace {

// The range of points a shape series made last, shared by every shape series
// of the (painting) thread: the curves draw one after another and each maps
// its points at once, so one buffer serves them all instead of one as large
// as its view per series. The stamp tells whose points it holds: no two
// series ever have the same.
struct MadeRange
{
    QVector<QPointF> points;
    quint64 stamp = 0;
    int from = 0;
    int to = -1;
};

MadeRange &madeRange()
{
    thread_local MadeRange range;
    return range;
}

} // namespace

KessaSeriesPCRaw::KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative)
    : KessaSeriesPCRaw(std::make_shared<KessaSeriesPCRawReading>(data), relative)
{
}

KessaSeriesPCRaw::KessaSeriesPCRaw(const std::shared_ptr<KessaSeriesPCRawReading> &reading, bool relative)
    : data(reading->data)
    , reading(reading)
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
    // From the values read: Qwt asks for every point at every repaint.
    update();
    const int n = reading->size();
    if (i >= size_t(n)) {
        data->rawSample(static_cast<int>(i)); // writes the lookup's warning
        qCDebug(lcPc) << "ERROR: raw sample not valid";
        return QPointF(0.0, 0.0);
    }
    QPointF point;
    placePoints(int(i), int(i), &point);
    return point;
}

QRectF KessaSeriesPCRaw::boundingRect() const
{
    // Over every point, as Qwt bounds them; asked for only while the plot
    // scales itself to the curve.
    update();
    if (d_boundingRect.width() < 0.0 || boundsStamp != stamp) {
        if (!quickBounds(d_boundingRect)) {
            const QPointF *p = points();
            d_boundingRect = qwtBoundingRect(QwtPointSeriesData(QVector<QPointF>(p, p + reading->size())));
        }
        boundsStamp = stamp;
    }
    return d_boundingRect;
}

// The values are the same in any order and the positions grow from the first
// point to the last: without a NaN, whose place changes what Qwt's pass makes
// of it, the lowest and highest value and the two end points bound them all.
bool KessaSeriesPCRaw::quickBounds(QRectF &bounds) const
{
    const int n = reading->size();
    if (n == 0 || reading->anyNaN)
        return false;
    QPointF first;
    QPointF last;
    placePoints(0, 0, &first);
    placePoints(n - 1, n - 1, &last);
    const double shift = relative ? offset : 0.0;
    bounds = QRectF(QPointF(first.x(), reading->lowest - shift), QPointF(last.x(), reading->highest - shift));
    return first.x() <= last.x();
}

const QPointF *KessaSeriesPCRaw::points() const
{
    update();
    if (allStamp != stamp) {
        all.resize(reading->size());
        placePoints(0, reading->size() - 1, all.data());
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
    // A zoom into the view made last reads the points made for it, unless
    // another series made its own since.
    MadeRange &made = madeRange();
    if (made.stamp == stamp && from >= made.from && to <= made.to)
        return made.points.constData() + (from - made.from);
    // The buffer only grows: making it larger again after a zoom would clear
    // what the points overwrite anyway.
    const int count = qMax(0, to - from + 1);
    if (made.points.size() < count)
        made.points.resize(count);
    placePoints(from, to, made.points.data());
    made.stamp = stamp;
    made.from = from;
    made.to = to;
    return made.points.constData();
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
    reading->update();
    moveValues();
    offset = relative ? rawOffsetValue() : 0.0;
    pointRevision = revision;
    pointSystem = system;
    stamp = newStamp();
}

// The samples shown run from another one on than in the reading, or the other
// way round: the values stay, and only where the view starts among them and
// which way it runs change.
void KessaSeriesPCRaw::moveValues() const
{
    const int n = reading->size();
    const int step = data->isFlipped() ? -1 : 1;
    const qint64 start = qint64(reading->step) * (data->rawSampleOrigin() - reading->origin);
    valueStart = n > 0 ? int((start % n + n) % n) : 0;
    valueStep = reading->step * step;
}

// The plot data's reference level (the highest sample of the bar shown first),
// from the values read: the same numbers compared in the same order. After a
// rotation or a flip the bar shown first is a bar of the reading, read from
// its first value on or from its last one back: its top was found then, and a
// rotation of a million samples compares none of them.
double KessaSeriesPCRaw::rawOffsetValue() const
{
    const int n = reading->size();
    if (n == 0)
        return data->getRawOffsetValue();
    const int end = data->rawSampleStart(1);
    const bool forwards = valueStep > 0;
    const int bar = forwards ? readBarStartingAt(valueStart) : readBarStartingAt(valueStart + 1) - 1;
    if (end > 0 && bar >= 0 && bar < reading->tops.size() && reading->starts.at(bar + 1) - reading->starts.at(bar) == end
        && (forwards || reading->topsAnyOrder.at(bar)))
        return reading->tops.at(bar);
    int index = valueStart;
    double value = reading->value(index);
    for (int r = 1; r < end; ++r) {
        index += valueStep;
        index = index == n ? 0 : index < 0 ? n - 1 : index;
        value = qMax(value, reading->value(index));
    }
    return value;
}

// The bar of the reading whose samples start at index, or -1.
int KessaSeriesPCRaw::readBarStartingAt(int index) const
{
    const auto found = std::lower_bound(reading->starts.cbegin(), reading->starts.cend(), index);
    return found != reading->starts.cend() && *found == index ? int(found - reading->starts.cbegin()) : -1;
}

// The points from .. to in runs within one bar, each up to where the reading
// wraps round: every point of a run steps on by one sample and one value.
template<typename Visit>
void KessaSeriesPCRaw::forEachRun(int from, int to, Visit visit) const
{
    const int n = reading->size();
    if (from > to || n == 0)
        return;
    int index = int((valueStart + qint64(valueStep) * from) % n + n) % n;
    int i = from;
    for (int b = data->rawSampleBar(from); i <= to; ++b) {
        const int start = data->rawSampleStart(b);
        const int next = data->rawSampleStart(b + 1);
        const double step = 1.0 / (next - start);
        const int end = qMin(next, to + 1);
        while (i < end) {
            const int count = qMin(end - i, valueStep > 0 ? n - index : index + 1);
            // The sample's place in its bar, counted exactly in a double.
            visit(FNWCodedPoints::Run{count, double(b), double(i - start), step, index, valueStep});
            i += count;
            index += valueStep * count;
            index = index == n ? 0 : index < 0 ? n - 1 : index;
        }
    }
}

// As sample() places each point.
void KessaSeriesPCRaw::placePoints(int from, int to, QPointF *out) const
{
    if (reading->wide)
        placePoints(reading->wideCodes.constData(), from, to, out);
    else
        placePoints(reading->codes.constData(), from, to, out);
}

template<typename Code>
void KessaSeriesPCRaw::placePoints(const Code *codes, int from, int to, QPointF *out) const
{
    const double *table = reading->table.constData();
    // Subtracting +0 leaves every value as it is, -0 and NaN included.
    const double shift = relative ? offset : 0.0;
    const bool converted = data->convertsPositions();
    forEachRun(from, to, [&](const FNWCodedPoints::Run &run) {
        int index = run.codeAt;
        double inBar = run.inBar;
        for (int k = 0; k < run.count; ++k, inBar += 1.0) {
            const double x = run.bar + inBar * run.step;
            *out++ = QPointF(converted ? data->toDisplayPosition(x) : x, table[codes[index]] - shift);
            index += run.codeStep;
        }
    });
}

bool KessaSeriesPCRaw::codedPoints(int from, int to, FNWCodedPoints &coded) const
{
    update();
    // A slip ring's positions are converted point by point.
    if (data->convertsPositions())
        return false;
    coded.runs.clear();
    forEachRun(from, to, [&coded](const FNWCodedPoints::Run &run) { coded.runs.append(run); });
    coded.codes = reading->wide ? nullptr : reading->codes.constData();
    coded.wideCodes = reading->wide ? reading->wideCodes.constData() : nullptr;
    coded.values = reading->table.constData();
    coded.valueCount = reading->table.size();
    coded.shift = relative ? offset : 0.0;
    return true;
}
