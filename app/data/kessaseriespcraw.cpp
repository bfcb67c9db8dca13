#include "kessaseriespcraw.h"

#include "kessaplotmeasurementdata.h"
#include "kessaplotrawsample.h"

#include <kessapclog.h>

#include <kessalocaleunits.h>

#include <algorithm>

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
    // Over the kept points, which are sample(i) for every i.
    if (d_boundingRect.width() < 0.0 || boundsStamp != pointsStamp()) {
        d_boundingRect = qwtBoundingRect(QwtPointSeriesData(pointCache));
        boundsStamp = stamp;
    }
    return d_boundingRect;
}

const QPointF *KessaSeriesPCRaw::points() const
{
    // The same key as the reference level's: what each point depends on.
    const int system = KessaLocaleUnits::instance()->unitSystem();
    const int count = data->getRawSampleCount();
    if (pointRevision != data->getRevision() || pointSystem != system || pointCache.size() != count) {
        if (pointSystem == system && values.size() == count && data->onlyRotatedSince(pointRevision))
            rotateValues();
        else
            readValues();
        placePoints();
        pointRevision = data->getRevision();
        pointSystem = system;
        stamp = newStamp();
    }
    return pointCache.constData();
}

void KessaSeriesPCRaw::readValues() const
{
    const int count = data->getRawSampleCount();
    values.resize(count);
    for (int i = 0; i < count; ++i)
        values[i] = data->rawSampleAt(i).getDisplayValue();
    valuesRotation = data->getRotationOffset();
}

// The bars shown from position delta on now start the view.
void KessaSeriesPCRaw::rotateValues() const
{
    const int bars = data->getBarCount();
    const int direction = data->isFlipped() ? -1 : 1;
    const int delta = bars > 0 ? ((direction * (data->getRotationOffset() - valuesRotation)) % bars + bars) % bars : 0;
    if (delta != 0) {
        const int moved = values.size() - data->rawSampleStart(bars - delta);
        std::rotate(values.begin(), values.begin() + moved, values.end());
    }
    valuesRotation = data->getRotationOffset();
}

// As sample() places each point.
void KessaSeriesPCRaw::placePoints() const
{
    const int bars = data->getBarCount();
    const double offset = relative ? data->getRawOffsetValue() : 0.0;
    pointCache.resize(values.size());
    QPointF *p = pointCache.data();
    for (int b = 0; b < bars; ++b) {
        const int start = data->rawSampleStart(b);
        const int count = data->rawSampleStart(b + 1) - start;
        for (int k = 0; k < count; ++k) {
            const double x = b + k * (1.0 / count);
            p[start + k] = QPointF(data->toDisplayPosition(x), relative ? values.at(start + k) - offset : values.at(start + k));
        }
    }
}

quint64 KessaSeriesPCRaw::pointsStamp() const
{
    points();
    return stamp;
}
