#include "kessaseriespcbar.h"

#include "kessaplotbar.h"
#include "kessaplotmeasurementdata.h"

KessaSeriesPCBar::KessaSeriesPCBar(const KessaPlotMeasurementData *data, bool relative)
    : data(data)
    , relative(relative)
{
}

KessaSeriesPCBar::~KessaSeriesPCBar() = default;

size_t KessaSeriesPCBar::size() const
{
    return static_cast<size_t>(data->getBarCount());
}

QPointF KessaSeriesPCBar::sample(size_t i) const
{
    const int position = static_cast<int>(i);
    double y = KessaPlotBar(data, position).getDisplayValue();
    if (relative)
        y -= data->getFirstBarValue();
    return QPointF(data->toDisplayPosition(position + data->getBarXOffset()), y);
}

QRectF KessaSeriesPCBar::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
