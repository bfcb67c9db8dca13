#ifndef KESSASERIESBARDATA_H
#define KESSASERIESBARDATA_H

#include "kessawidgets_export.h"

#include "kessarotatableseriesdata.h"

#include <QPointF>
#include <QSharedPointer>

class KessaBarData;

// The bars of a measurement as curve points (position, value): rotated by a number
// of bars, read forwards (1) or backwards (-1), and, with the y-offset flag, shifted
// so that the reference bar sits at 0. The bar data is shared, never copied.
class KESSAWIDGETS_EXPORT KessaSeriesBarData : public KessaRotatableSeriesData<QPointF>
{
public:
    KessaSeriesBarData(QSharedPointer<KessaBarData> barData, bool subtractYOffset);
    ~KessaSeriesBarData() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    // The point of index i before the x mirror of the backward direction.
    QPointF rawSample(unsigned int i) const;
    double flipX(double x) const;

    void setDataOffset(int offset) override;
    int getDataOffset() override;
    void setDataDirection(int direction) override;
    int getDataDirection() override;
    void reset() override;

private:
    int barCount() const;
    // List position of the bar that rawSample(0) reads.
    int referenceBarPosition() const;

    bool m_subtractYOffset;
    QSharedPointer<KessaBarData> m_barData;
    int m_dataOffset;
    double m_yOffset;
    int m_dataDirection;
};

#endif // KESSASERIESBARDATA_H
