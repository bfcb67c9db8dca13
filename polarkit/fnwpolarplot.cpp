/*
 * Holds a polar plot together with its grid, zoomer, panner and curve list, and leaves the look to
 * a styler. restyle() runs the styler over the plot, the grid and the listed curves, then replots.
 * replot() either draws or, on a hidden page, sets m_replotDeferred, which showEvent() later turns
 * into one drawing.
 */
#include "fnwpolarplot.h"

#include "fnwpolarstyler.h"
#include "fnwpolarzoomer.h"

#include <qwt_polar_canvas.h>
#include <qwt_polar_curve.h>
#include <qwt_polar_grid.h>
#include <qwt_polar_panner.h>

#include <QPixmap>
#include <QShowEvent>

FNWPolarPlot::FNWPolarPlot(FNWPolarStyler *styler, QWidget *parent)
    : QwtPolarPlot(parent)
    , curves()
    , grid(new QwtPolarGrid)
    , styler(styler)
    , zoomer(new FNWPolarZoomer(this))
    , tracker(nullptr)
    , panner(new QwtPolarPanner(canvas()))
    , curveCounter(0)
{
}

FNWPolarPlot::~FNWPolarPlot()
{
    // The grid's destructor takes it off the plot, so the base class, which deletes items still
    // attached, does not delete it again.
    delete grid;
    delete zoomer;
    // Curves still attached go with the plot's items.
    curves.clear();
}

void FNWPolarPlot::init()
{
    restyle();
    if (grid)
        grid->attach(this);
    // The zoomer's drag uses the left button, so panning takes the right one.
    panner->setMouseButton(Qt::RightButton, Qt::NoModifier);
}

void FNWPolarPlot::restyle()
{
    styler->stylePlot(this);
    styler->styleGrid(grid);
    // Curves are renumbered by their place in the list.
    for (int i = 0; i < curves.size(); ++i)
        styler->styleCurve(curves.at(i), i);
    replot();
}

// newStyler must not be null, since restyle() calls it at once.
void FNWPolarPlot::setStyler(FNWPolarStyler *newStyler)
{
    styler = newStyler;
    restyle();
}

void FNWPolarPlot::addCurve(QwtPolarCurve *curve)
{
    const int index = curveCounter++;
    styler->styleCurve(curve, index);
    curves.append(curve);
    curve->attach(this);
}

// Expects a curve that addCurve() listed, as the counter drops in any case. With three curves
// listed, removing one makes 2 the next index.
void FNWPolarPlot::removeCurve(QwtPolarCurve *curve)
{
    --curveCounter;
    curves.removeOne(curve);
    curve->detach();
    replot();
}

void FNWPolarPlot::clearCurves()
{
    for (QwtPolarCurve *curve : qAsConst(curves)) {
        curve->detach();
        delete curve;
    }
    curves.clear();
    curveCounter = 0;
}

QwtPolarGrid *FNWPolarPlot::getGrid()
{
    return grid;
}

FNWPolarZoomer *FNWPolarPlot::getZoomer()
{
    return zoomer;
}

FNWPolarStyler *FNWPolarPlot::getStyler()
{
    return styler;
}

FNWQwtPolarTracker *FNWPolarPlot::getTracker()
{
    return tracker;
}

QwtPolarPanner *FNWPolarPlot::getPanner()
{
    return panner;
}

const QList<QwtPolarCurve *> &FNWPolarPlot::getCurves() const
{
    return curves;
}

void FNWPolarPlot::setBackgroundGraphic(const QPixmap &pixmap)
{
    setPlotBackground(QBrush(pixmap));
}

void FNWPolarPlot::setBackgroundGraphic(const QString &fileName)
{
    // A file that cannot be read gives an empty texture; nothing is reported.
    setBackgroundGraphic(QPixmap(fileName));
}

void FNWPolarPlot::setBackgroundColor(QColor color)
{
    setAutoFillBackground(false);
    setPlotBackground(QBrush(color));
}

void FNWPolarPlot::replot()
{
    // A plot that was never shown (one rendered into a report) draws as asked.
    QWidget *shownWindow = window();
    // Only a hidden child of a visible window waits; a plot that is its own window draws even
    // while hidden.
    if (!isVisible() && shownWindow != this && shownWindow->isVisible()) {
        m_replotDeferred = true;
        return;
    }
    m_replotDeferred = false;
    ++m_replots;
    QwtPolarPlot::replot();
}

qint64 FNWPolarPlot::replotCount() const
{
    return m_replots;
}

bool FNWPolarPlot::isReplotDeferred() const
{
    return m_replotDeferred;
}

void FNWPolarPlot::showEvent(QShowEvent *event)
{
    QwtPolarPlot::showEvent(event);
    // Qt marks the widget visible before this event, so replot() passes its own check. Ten calls
    // while hidden add 1 to the count here.
    if (m_replotDeferred)
        replot();
}
