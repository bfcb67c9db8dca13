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
    const KessaPlotRawSample *raw = data->rawSampleAt(static_cast<int>(i));
    if (!raw) {
        data->rawSample(static_cast<int>(i)); // writes the lookup's warning
        qCDebug(lcPc) << "ERROR: raw sample not valid";
        return QPointF(0.0, 0.0);
    }
    double y = raw->getDisplayValue();
    if (relative)
        y -= data->getRawOffsetValue();
    const int count = raw->getBar().getSampleCount();
    const double x = raw->getBarIndex() + raw->getIndexInBar() * (1.0 / count);
    return QPointF(data->toDisplayPosition(x), y);
}

QRectF KessaSeriesPCRaw::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}

const QPointF *KessaSeriesPCRaw::points() const
{
    // The same key as the reference level's: what each point depends on.
    const int system = KessaLocaleUnits::instance()->unitSystem();
    const int count = data->getRawSampleCount();
    if (pointRevision != data->getRevision() || pointSystem != system || pointCache.size() != count) {
        pointCache.resize(count);
        QPointF *p = pointCache.data();
        for (int i = 0; i < count; ++i)
            p[i] = sample(size_t(i));
        pointRevision = data->getRevision();
        pointSystem = system;
        stamp = newStamp();
    }
    return pointCache.constData();
}

quint64 KessaSeriesPCRaw::pointsStamp() const
{
    points();
    return stamp;
}
