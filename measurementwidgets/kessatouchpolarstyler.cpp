/*
 * Applies a see-through look to a polar plot, its grid and its curves. The plot is made
 * translucent as a widget and as a canvas, while the grid's look depends on the order of its pen
 * calls, as later ones replace earlier ones.
 */
#include "kessatouchpolarstyler.h"

#include "kessacurvepen_p.h"

#include "fnwpolarplot.h"

#include <QFont>

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_symbol.h>

KessaTouchPolarStyler::KessaTouchPolarStyler()
{
    m_curveColours.insert(0, QColor(Qt::red));
    m_curveColours.insert(1, QColor(Qt::blue));
    m_curveColours.insert(2, QColor(Qt::green));
}

void KessaTouchPolarStyler::stylePlot(FNWPolarPlot *plot)
{
    plot->canvas()->setPaintAttribute(QwtPolarCanvas::BackingStore, false);
    // Black at alpha 50 of 255 darkens what lies behind by about a fifth.
    plot->setPlotBackground(QBrush(QColor(0, 0, 0, 50), Qt::SolidPattern));
    plot->setAttribute(Qt::WA_TranslucentBackground, true);
    // The widget must not claim to paint all its pixels, since what lies behind shows through.
    plot->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QFont font = plot->font();
    font.setPointSize(8);
    plot->setFont(font);
}

void KessaTouchPolarStyler::styleGrid(QwtPolarGrid *grid)
{
    // Sets the major and minor grid pens together, so it has to come before the calls that set
    // either kind alone.
    grid->setPen(QPen(QColor(Qt::white), 1, Qt::DashLine));
    grid->setGridAttribute(QwtPolarGrid::AutoScaling, false);
    for (int scaleId : {int(QwtPolar::ScaleAzimuth), int(QwtPolar::ScaleRadius)}) {
        grid->showGrid(scaleId, true);
        grid->showMinorGrid(scaleId, true);
        grid->setMinorGridPen(scaleId, QPen(QColor(Qt::gray), 0, Qt::SolidLine));
    }
    grid->setAxisPen(QwtPolar::AxisAzimuth, QPen(QColor(Qt::gray), 0, Qt::SolidLine));
    grid->showAxis(QwtPolar::AxisAzimuth, true);
    grid->showAxis(QwtPolar::AxisLeft, false);
    grid->showAxis(QwtPolar::AxisRight, false);
    grid->showAxis(QwtPolar::AxisTop, true);
    grid->showAxis(QwtPolar::AxisBottom, true);
    grid->showGrid(QwtPolar::ScaleAzimuth, true);
    grid->showGrid(QwtPolar::ScaleRadius, true);
    // Replaces the grey azimuth axis pen set above, so the axis is drawn white.
    grid->setAxisPen(QwtPolar::AxisAzimuth, QPen(QColor(Qt::white), 0, Qt::SolidLine));
    grid->setDisplayFlag(QwtPolarGrid::SmartOriginLabel, false);
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scaling.
    grid->setMajorGridPen(QPen(QColor(Qt::darkGray), 0, Qt::SolidLine));
}

void KessaTouchPolarStyler::styleCurve(QwtPolarCurve *curve, int index)
{
    QwtSymbol *symbol = new QwtSymbol(QwtSymbol::NoSymbol);
    const QColor colour = kessaCurveColour(m_curveColours, index, 3);
    curve->setPen(kessaCurvePen(colour, 0.3));
    // Ownership of the symbol passes to the curve, so one symbol cannot serve several curves.
    curve->setSymbol(symbol);
}
