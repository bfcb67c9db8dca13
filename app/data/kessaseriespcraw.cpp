#include "kessaseriespcraw.h"

#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessapclog.h>

#include <kessalocaleunits.h>

KessaSeriesPCRaw::KessaSeriesPCRaw(const KessaPlotMeasurementData *data, bool relative)
    : data(data)
    , relative(relative)
{
}

KessaSeriesPCRaw::~KessaSeriesPCRaw() = default;

size_t KessaSeriesPCRaw::size() const
{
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
    range.resize(qMax(0, to - from + 1));
    placePoints(from, to, range.data());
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
    values.resize(count);
    for (int i = 0; i < count; ++i)
        values[i] = data->rawSampleAt(i).getDisplayValue();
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
// from the values read: the same numbers compared in the same order.
double KessaSeriesPCRaw::rawOffsetValue() const
{
    const int n = values.size();
    if (n == 0)
        return data->getRawOffsetValue();
    const int end = data->rawSampleStart(1);
    int index = valueStart;
    double value = values.at(index);
    for (int r = 1; r < end; ++r) {
        index += valueStep;
        index = index == n ? 0 : index < 0 ? n - 1 : index;
        value = qMax(value, values.at(index));
    }
    return value;
}

// As sample() places each point.
void KessaSeriesPCRaw::placePoints(int from, int to, QPointF *out) const
{
    const int n = values.size();
    if (from > to || n == 0)
        return;
    int index = int((valueStart + qint64(valueStep) * from) % n + n) % n;
    int i = from;
    for (int b = data->rawSampleBar(from); i <= to; ++b) {
        const int start = data->rawSampleStart(b);
        const int next = data->rawSampleStart(b + 1);
        const int count = next - start;
        const int end = qMin(next, to + 1);
        for (; i < end; ++i) {
            const double x = b + (i - start) * (1.0 / count);
            const double value = values.at(index);
            *out++ = QPointF(data->toDisplayPosition(x), relative ? value - offset : value);
            index += valueStep;
            index = index == n ? 0 : index < 0 ? n - 1 : index;
        }
    }
}
