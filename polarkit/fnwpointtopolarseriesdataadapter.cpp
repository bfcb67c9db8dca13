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
    const QPointF point = m_source->sample(i);
    return QwtPointPolar(point.x(), point.y() + m_radiusOffset - m_zeroLevel);
}

QRectF FNWPointToPolarSeriesDataAdapter::boundingRect() const
{
    return qwtBoundingRect(*this);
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
