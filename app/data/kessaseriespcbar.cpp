/*
 * Gives Qwt the plot data's bars as points read afresh at each call, keeping just the bounding
 * rectangle.
 */
#include "kessaseriespcbar.h"

#include "kessaplotbar.h"
#include "kessaplotmeasurementdata.h"

KessaSeriesPCBar::KessaSeriesPCBar(const KessaPlotMeasurementData *data, bool relative, bool closed)
    : data(data)
    , relative(relative)
    , closed(closed)
{
}

KessaSeriesPCBar::~KessaSeriesPCBar() = default;

size_t KessaSeriesPCBar::size() const
{
    const int bars = data->getBarCount();
    // Eight bars give nine points when closed; no bars give none, so there is no first bar to
    // repeat.
    return static_cast<size_t>(closed && bars > 0 ? bars + 1 : bars);
}

QPointF KessaSeriesPCBar::sample(size_t i) const
{
    const int position = static_cast<int>(i);
    // Past the last bar the ring is back at its first.
    const int shown = position < data->getBarCount() ? position : 0;
    double y = KessaPlotBar(data, shown).getDisplayValue();
    if (relative)
        y -= data->getFirstBarValue();
    // Uses position, not shown: the closing point lies one past the last bar.
    return QPointF(data->toDisplayPosition(position + data->getBarXOffset()), y);
}

QRectF KessaSeriesPCBar::boundingRect() const
{
    // Qwt starts with a negative width, meaning not computed yet.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
