/*
 * Leaves plot and grid to the classic styler and changes only symbol and pen width of a curve. A
 * new width is just stored: curves take it when styleCurve() next runs.
 */
#include "kessapcplotstyler.h"

#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <QPen>

KessaPCPlotStyler::KessaPCPlotStyler() = default;

void KessaPCPlotStyler::stylePlot(FNWPlot *plot)
{
    KessaClassicPlotStyler::stylePlot(plot);
}

void KessaPCPlotStyler::styleGrid(QwtPlotGrid *grid)
{
    KessaClassicPlotStyler::styleGrid(grid);
}

void KessaPCPlotStyler::styleCurve(QwtPlotCurve *curve, int index)
{
    Q_UNUSED(index)
    curve->setSymbol(new QwtSymbol(QwtSymbol::NoSymbol));
    // Editing a copy of the curve's pen keeps its colour and style.
    QPen pen = curve->pen();
    pen.setWidth(m_lineWidth);
    curve->setPen(pen);
}

void KessaPCPlotStyler::styleMarker(QwtPlotMarker *marker)
{
    Q_UNUSED(marker)
}

int KessaPCPlotStyler::getLineWidth() const
{
    return m_lineWidth;
}

void KessaPCPlotStyler::setLineWidth(int width)
{
    m_lineWidth = width;
}
