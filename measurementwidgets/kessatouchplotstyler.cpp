/*
 * Sets fonts, pens and colours on a plot, its grid and its curves. The colour table filled in the
 * constructor is read again for each curve styled.
 */
#include "kessatouchplotstyler.h"

#include "kessacurvepen_p.h"

#include "fnwplot.h"

#include <QFont>
#include <QPixmap>

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_symbol.h>

KessaTouchPlotStyler::KessaTouchPlotStyler()
{
    // The keys run from 0 to 2 to match the count of 3 that styleCurve() passes on.
    m_curveColours.insert(0, QColor(Qt::red));
    m_curveColours.insert(1, QColor(Qt::blue));
    m_curveColours.insert(2, QColor(Qt::green));
}

void KessaTouchPlotStyler::stylePlot(FNWPlot *plot)
{
    QFont font = plot->font();
    font.setPointSize(8);
    plot->setFont(font);
    plot->setBackgroundGraphic(QPixmap());
}

void KessaTouchPlotStyler::styleGrid(QwtPlotGrid *grid)
{
    grid->setPen(QPen(QColor(128, 128, 128, 255), 1, Qt::DashLine));
}

void KessaTouchPlotStyler::styleCurve(QwtPlotCurve *curve, int index)
{
    QwtSymbol *symbol = new QwtSymbol(QwtSymbol::NoSymbol);
    // Only the first three colours cycle.
    const QColor colour = kessaCurveColour(m_curveColours, index, 3);
    curve->setPen(kessaCurvePen(colour, 1.0));
    // The curve takes ownership of the symbol and deletes it, so each curve needs its own.
    curve->setSymbol(symbol);
}
