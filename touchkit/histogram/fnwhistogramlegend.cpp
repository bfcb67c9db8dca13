/*
 * Makes the entries of the legend and keeps their text clear of the swatch whenever the series
 * data changes.
 */
#include "fnwhistogramlegend.h"

#include "fnwhistogramlegenditem.h"

FNWHistogramLegend::FNWHistogramLegend(QWidget *parent)
    : QwtLegend(parent)
{
}

FNWHistogramLegend::~FNWHistogramLegend() = default;

QWidget *FNWHistogramLegend::createWidget(const QwtLegendData &) const
{
    FNWHistogramLegendItem *item = FNWHistogramLegendItem::createStyled();
    item->setItemMode(defaultItemMode());
    return item;
}

void FNWHistogramLegend::updateWidget(QWidget *widget, const QwtLegendData &data)
{
    QwtLegend::updateWidget(widget, data);
    // Setting the indent to its own value is not redundant: it recomputes the text indent from the
    // icon just set.
    if (auto *item = qobject_cast<FNWHistogramLegendItem *>(widget))
        item->setIdentifierIndent(item->identifierIndent());
}
