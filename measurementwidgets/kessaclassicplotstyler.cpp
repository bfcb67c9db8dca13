/*
 * Applies a fixed look to the plot, grid and curves that the caller passes in. The constructor
 * fills the colour table once, and styleCurve() takes each curve's colour from it by index.
 */
#include "kessaclassicplotstyler.h"

#include "kessacurvepen_p.h"

#include "fnwplot.h"

#include <QFrame>
#include <QPalette>

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_symbol.h>

KessaClassicPlotStyler::KessaClassicPlotStyler()
{
    m_curveColours.insert(0, QColor(Qt::red));
    m_curveColours.insert(1, QColor(Qt::blue));
    m_curveColours.insert(2, QColor(Qt::green));
    m_curveColours.insert(3, QColor(Qt::black));
}

void KessaClassicPlotStyler::stylePlot(FNWPlot *plot)
{
    // A canvas that is not a QFrame gives null here and is left as it is.
    if (QFrame *canvas = qobject_cast<QFrame *>(plot->canvas()))
        canvas->setFrameStyle(0);
    plot->setBackgroundColor(QPalette().brush(QPalette::Window).color());
}

void KessaClassicPlotStyler::styleGrid(QwtPlotGrid *grid)
{
    grid->setPen(QPen(QColor(Qt::darkGray), 1, Qt::DashLine));
}

void KessaClassicPlotStyler::styleCurve(QwtPlotCurve *curve, int index)
{
    QwtSymbol *symbol = new QwtSymbol(QwtSymbol::NoSymbol);
    const QColor colour = kessaCurveColour(m_curveColours, index, m_curveColours.size());
    curve->setPen(kessaCurvePen(colour, 0.3));
    // The curve takes ownership of the symbol and deletes it.
    curve->setSymbol(symbol);
}
