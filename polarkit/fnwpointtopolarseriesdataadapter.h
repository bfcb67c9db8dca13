#ifndef FNWPOINTTOPOLARSERIESDATAADAPTER_H
#define FNWPOINTTOPOLARSERIESDATAADAPTER_H

#include "qdfenwapolarwidgets_export.h"

#include <qwt_point_polar.h>
#include <qwt_series_data.h>

#include <QPointF>

// Polar points read from a series of plain points: x becomes the azimuth,
// y + radius offset - zero level the radius. The adapter owns its source.
class QD_FENWAPOLARWIDGETS_EXPORT FNWPointToPolarSeriesDataAdapter
    : public QwtSeriesData<QwtPointPolar>
{
public:
    FNWPointToPolarSeriesDataAdapter(QwtSeriesData<QPointF> *source, double radiusOffset);
    ~FNWPointToPolarSeriesDataAdapter() override;

    size_t size() const override;
    QwtPointPolar sample(size_t i) const override;
    // The source's rectangle with the current offset and zero level.
    QRectF boundingRect() const override;

    // Notifies nobody: the caller replots.
    virtual void setRadiusOffset(double radiusOffset);
    virtual void setZeroLevel(double zeroLevel);

    double getRadiusOffset() const;
    double getZeroLevel() const;

    const QwtSeriesData<QPointF> *source() const { return m_source; }
    // What sample() answers for a point of the source.
    QwtPointPolar polarOf(const QPointF &point) const
    {
        return QwtPointPolar(point.x(), point.y() + m_radiusOffset - m_zeroLevel);
    }

private:
    QwtSeriesData<QPointF> *m_source;  // owned
    double m_radiusOffset;
    double m_zeroLevel;

    Q_DISABLE_COPY(FNWPointToPolarSeriesDataAdapter)
};

#endif // FNWPOINTTOPOLARSERIESDATAADAPTER_H
