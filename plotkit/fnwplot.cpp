/*
 * Runs a Qwt plot whose looks come from a styler and whose panning and zooming come from helpers
 * on its canvas. The constructor swaps in the kit's canvas and builds the helpers; init() has to
 * follow before the grid and the panner's button and axes are in place. The curve list is the
 * shared state: a curve's position in it is the index handed to the styler, so adding, removing
 * and restyling all go through it. Replots and canvas drawings pass through two overrides that
 * count them.
 */
#include "fnwplot.h"

#include "fnwplotcanvas.h"
#include "fnwplotpanner.h"
#include "fnwplotstyler.h"
#include "fnwplotzoomeradvanced.h"
#include "fnwqwtplotcurvepointgetter.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QShowEvent>

namespace {

// Our canvas in Qwt's place, before the helpers attach to it.
QWidget *ownCanvas(QwtPlot *plot)
{
    auto *canvas = new FNWPlotCanvas(plot);
    // The name must be read before setCanvas(), which deletes the canvas it replaces.
    canvas->setObjectName(plot->canvas()->objectName());
    plot->setCanvas(canvas);
    return canvas;
}

} // namespace

// The panner's initializer replaces the canvas, so panner has to stay declared before zoomer:
// canvas() then already gives the zoomer the new one.
FNWPlot::FNWPlot(FNWPlotStyler *styler, QWidget *parent)
    : QwtPlot(parent)
    , panner(new FNWPlotPanner(ownCanvas(this)))
    , zoomer(new FNWPlotZoomerAdvanced(canvas(), true))
    , styler(styler)
    , grid(new QwtPlotGrid)
    , curvePointGetter(new FNWQwtPlotCurvePointGetter(this))
{
}

FNWPlot::~FNWPlot()
{
    delete grid;
    delete panner;
    delete zoomer;
    delete curvePointGetter;
}

void FNWPlot::init()
{
    grid->attach(this);
    restyle();
    panner->setMouseButton(Qt::RightButton, Qt::NoModifier);
    panner->setAxisEnabled(QwtPlot::yLeft, true);
    panner->setAxisEnabled(QwtPlot::xBottom, true);
}

void FNWPlot::setStyler(FNWPlotStyler *newStyler)
{
    // The old styler is not deleted, and the new one is used at once, so it must not be null.
    styler = newStyler;
    restyle();
}

void FNWPlot::restyle()
{
    styler->stylePlot(this);
    styler->styleGrid(grid);
    const QList<QwtPlotCurve *> listed = curves;
    for (int i = 0; i < listed.size(); ++i)
        styler->styleCurve(listed.at(i), i);
    replot();
}

void FNWPlot::addCurve(QwtPlotCurve *curve, bool doReplot)
{
    if (!curve)
        return;
    styler->styleCurve(curve, curves.size());
    curve->attach(this);
    curves.append(curve);
    if (doReplot)
        zoomer->setZoomBase(true);
}

void FNWPlot::removeCurve(QwtPlotCurve *curve)
{
    if (!curve)
        return;
    curve->detach();
    // Later curves move down one index but keep their present styling until the next restyle().
    curves.removeOne(curve);
    replot();
}

// Asks for no replot itself, unlike removeMarker().
void FNWPlot::addMarker(QwtPlotMarker *marker)
{
    if (!marker)
        return;
    styler->styleMarker(marker);
    marker->attach(this);
}

void FNWPlot::removeMarker(QwtPlotMarker *marker)
{
    if (!marker)
        return;
    marker->detach();
    replot();
}

const QList<QwtPlotCurve *> &FNWPlot::getCurves() const
{
    return curves;
}

int FNWPlot::getIndexOfCurve(QwtPlotCurve *curve) const
{
    return curves.indexOf(curve);
}

int FNWPlot::getNumCurves() const
{
    return curves.size();
}

void FNWPlot::setBackgroundColor(QColor color)
{
    setAutoFillBackground(true);
    // Auto-replot stays on after this call, so later item changes redraw the plot by themselves.
    setAutoReplot(true);
    setCanvasBackground(QBrush(color, Qt::SolidPattern));
}

void FNWPlot::setFrontColor(QColor color)
{
    setPalette(QPalette(color));
}

void FNWPlot::setBackgroundGraphic(const QPixmap &pixmap)
{
    // The canvas is painted by the pixmap brush alone, over a translucent plot.
    setCanvasBackground(QBrush(pixmap));
    if (QwtPlotCanvas *plotCanvas = qobject_cast<QwtPlotCanvas *>(canvas())) {
        plotCanvas->setFrameStyle(QFrame::NoFrame);
        // Without a backing store FNWPlotCanvas finds no pixmap to reuse, and its replot() takes
        // Qwt's own way.
        plotCanvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
        plotCanvas->setPaintAttribute(QwtPlotCanvas::Opaque, false);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    canvas()->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FNWPlot::setBackgroundGraphic(const QString &fileName)
{
    setBackgroundGraphic(QPixmap(fileName));
}

void FNWPlot::setFontForScale(int axisId, const QFont &font)
{
    // Brings the scale divisions up to date first, so that the label width below is measured on
    // the current labels.
    updateAxes();
    QwtScaleWidget *scaleWidget = axisWidget(axisId);
    if (!scaleWidget)
        return;
    scaleWidget->setFont(font);
    if (axisId == QwtPlot::xBottom) {
        // Room for half of the widest label at the end of the scale.
        const int widest = scaleWidget->scaleDraw()->maxLabelWidth(scaleWidget->font());
        // Rounds the half up: a widest label of 31 pixels reserves 16, one of 30 reserves 15.
        scaleWidget->setMinBorderDist(0, (widest + 1) / 2);
    }
    scaleWidget->setMargin(0);
}

void FNWPlot::setFontForScale(int axisId, const QString &family, int pointSize)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(pointSize);
    setFontForScale(axisId, font);
}

// A scale widget asks a hidden plot for no new layout: axes changed while the
// plot was hidden (on another tab) kept their old widths, cutting wider labels.
void FNWPlot::showEvent(QShowEvent *event)
{
    QwtPlot::showEvent(event);
    updateLayout();
}

void FNWPlot::replot()
{
    ++m_replots;
    QwtPlot::replot();
}

void FNWPlot::drawCanvas(QPainter *painter)
{
    // Can lag behind the replot count: the canvas may only mark its store stale, so several
    // replots before one paint end in a single drawing.
    ++m_canvasDraws;
    QwtPlot::drawCanvas(painter);
}

qint64 FNWPlot::replotCount() const
{
    return m_replots;
}

qint64 FNWPlot::canvasDrawCount() const
{
    return m_canvasDraws;
}
