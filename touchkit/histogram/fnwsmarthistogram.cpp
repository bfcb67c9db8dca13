/*
 * Stacks the plot, an optional child and a legend in one column, and gives the value axis a
 * starting range of 0 to 10. The time axis is left to derived classes.
 */
#include "fnwsmarthistogram.h"

#include "fnwhistogramlegend.h"
#include "fnwkwhscaledraw.h"

#include <qwt_plot.h>

#include <QVBoxLayout>

namespace {
const int kLegendHeight = 71;
}

FNWSmartHistogram::FNWSmartHistogram(QWidget *parent)
    : FNWHistogram(parent)
{
}

FNWSmartHistogram::~FNWSmartHistogram() = default;

void FNWSmartHistogram::initAxisRefine()
{
    QwtPlot *p = plot();
    p->setAxisScaleDraw(QwtPlot::yLeft, new FNWKWhScaleDraw(1000.0));
    p->setAxisAutoScale(QwtPlot::yLeft, false);
    // A step of 0 leaves the tick spacing to the scale engine.
    p->setAxisScale(QwtPlot::yLeft, 0, 10, 0);
}

void FNWSmartHistogram::setLookAndFeel()
{
    setPlotLook();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(plot());
    // Without a child the spacer follows the plot directly.
    if (getChild())
        layout->addWidget(getChild());
    layout->addItem(new QSpacerItem(40, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    FNWHistogramLegend *legend = createLegend(this);
    legend->setMinimumHeight(kLegendHeight);
    layout->addWidget(legend);
}
