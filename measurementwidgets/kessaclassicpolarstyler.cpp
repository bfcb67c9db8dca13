/*
 * Gives a polar plot, its grid and its curves their look. The methods set properties on the object
 * passed in and store nothing, so they do not depend on each other's order.
 */
#include "kessaclassicpolarstyler.h"

#include "fnwpolarplot.h"

#include <QBrush>
#include <QPalette>
#include <QPen>

#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_symbol.h>

KessaClassicPolarStyler::KessaClassicPolarStyler() = default;

void KessaClassicPolarStyler::stylePlot(FNWPolarPlot *plot)
{
    plot->setFrameStyle(0);
    plot->setStyleSheet(QStringLiteral("QwtPolarPlot { background-color: white; }"));
    // This fills the plot area itself, while the white of the style sheet belongs to the widget
    // around it.
    plot->setPlotBackground(QBrush(QPalette().brush(QPalette::Window).color(), Qt::SolidPattern));
}

void KessaClassicPolarStyler::styleGrid(QwtPolarGrid *grid)
{
    // A plain pen is one device pixel wide, as Qt 4's default pen was.
    const QPen plainDarkGrey(QColor(Qt::darkGray), 0, Qt::SolidLine);

    // The common pen has to come first: setPen() also covers minor grid lines and axes, and the
    // calls below replace it there.
    grid->setPen(QPen(QColor(Qt::darkGray), 0, Qt::DashLine));
    grid->setGridAttribute(QwtPolarGrid::AutoScaling, false);
    for (int scaleId : {int(QwtPolar::ScaleAzimuth), int(QwtPolar::ScaleRadius)}) {
        grid->showGrid(scaleId, true);
        grid->showMinorGrid(scaleId, true);
        grid->setMinorGridPen(scaleId, plainDarkGrey);
    }
    grid->setAxisPen(QwtPolar::AxisAzimuth, plainDarkGrey);
    grid->showAxis(QwtPolar::AxisAzimuth, true);
    grid->showAxis(QwtPolar::AxisLeft, true);
    grid->showAxis(QwtPolar::AxisRight, true);
    grid->showAxis(QwtPolar::AxisTop, true);
    grid->showAxis(QwtPolar::AxisBottom, true);
    grid->showGrid(QwtPolar::ScaleAzimuth, true);
    grid->showGrid(QwtPolar::ScaleRadius, true);
}

// The curve keeps its pen whatever its index is; it only gets an empty symbol, which it then owns.
void KessaClassicPolarStyler::styleCurve(QwtPolarCurve *curve, int index)
{
    Q_UNUSED(index)
    curve->setSymbol(new QwtSymbol(QwtSymbol::NoSymbol));
}
