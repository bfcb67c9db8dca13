#include "fnwpointtopolarseriesdataadapter.h"

FNWPointToPolarSeriesDataAdapter::FNWPointToPolarSeriesDataAdapter(QwtSeriesData<QPointF> *source,
                                                                   double radiusOffset)
    : m_source(source)
    , m_radiusOffset(radiusOffset)
    , m_zeroLevel(0.0)
{
}

FNWPointToPolarSeriesDataAdapter::~FNWPointToPolarSeriesDataAdapter()
{
    delete m_source;
}

size_t FNWPointToPolarSeriesDataAdapter::size() const
{
    return m_source ? m_source->size() : 0;
}

QwtPointPolar FNWPointToPolarSeriesDataAdapter::sample(size_t i) const
{
    return polarOf(m_source->sample(i));
}

QRectF FNWPointToPolarSeriesDataAdapter::boundingRect() const
{
    if (!m_source || m_source->size() == 0)
        return qwtBoundingRect(*this);
    // The source's rectangle moved as sample() moves each point: adding the
    // same numbers to every radius keeps their order, so the bounds come out
    // as a pass over all samples would give them, without that pass.
    const QRectF source = m_source->boundingRect();
    const double top = source.top() + m_radiusOffset - m_zeroLevel;
    const double bottom = source.bottom() + m_radiusOffset - m_zeroLevel;
    return QRectF(QPointF(source.left(), top), QPointF(source.right(), bottom));
}

void FNWPointToPolarSeriesDataAdapter::setRadiusOffset(double radiusOffset)
{
    m_radiusOffset = radiusOffset;
}

void FNWPointToPolarSeriesDataAdapter::setZeroLevel(double zeroLevel)
{
    m_zeroLevel = zeroLevel;
}

double FNWPointToPolarSeriesDataAdapter::getRadiusOffset() const
{
    return m_radiusOffset;
}

double FNWPointToPolarSeriesDataAdapter::getZeroLevel() const
{
    return m_zeroLevel;
}
