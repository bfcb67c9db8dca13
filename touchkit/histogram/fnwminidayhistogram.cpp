/*
 * Turns the base histogram into a bare, see-through plot of one day, with an x range of 0 to 24.
 * initAxis sets up both axes, and setLookAndFeel handles colours, transparency and layout. The
 * empty overrides of updateTitle and initAxisRefine turn those two steps into no-ops here.
 */
#include "fnwminidayhistogram.h"

#include "fnwstyle.h"
#include "qwtplotmover.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_widget.h>

#include <QVBoxLayout>

FNWMiniDayHistogram::FNWMiniDayHistogram(QWidget *parent)
    : FNWHistogram(parent)
{
}

FNWMiniDayHistogram::~FNWMiniDayHistogram() = default;

void FNWMiniDayHistogram::updateTitle(QwtInterval)
{
}

void FNWMiniDayHistogram::initAxisRefine()
{
}

void FNWMiniDayHistogram::initAxis()
{
    QwtPlot *p = plot();
    auto *x = new xDayScaleDraw;
    x->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    x->enableComponent(QwtAbstractScaleDraw::Labels, false);
    x->enableComponent(QwtAbstractScaleDraw::Ticks, true);
    x->setTickLength(QwtScaleDiv::MajorTick, 4);
    x->setTickLength(QwtScaleDiv::MinorTick, 4);
    x->setTickLength(QwtScaleDiv::MediumTick, 0);
    x->setPenWidth(2);
    x->setSpacing(0);
    // The axis widget takes ownership of the scale draw and deletes the one it replaces.
    p->setAxisScaleDraw(QwtPlot::xBottom, x);
    p->setAxisMaxMajor(QwtPlot::xBottom, 2);
    p->setAxisMaxMinor(QwtPlot::xBottom, 1);
    // The explicit step of 12 puts major ticks at 0, 12 and 24, so the limit of two major steps is
    // not needed to find a step.
    p->setAxisScale(QwtPlot::xBottom, 0, 24, 12);

    auto *y = new yDayScaleDraw;
    y->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    y->enableComponent(QwtAbstractScaleDraw::Ticks, false);
    y->enableComponent(QwtAbstractScaleDraw::Labels, false);
    y->setSpacing(0);
    p->setAxisScaleDraw(QwtPlot::yLeft, y);
    p->setAxisAutoScale(QwtPlot::yLeft, false);
    p->setAxisScale(QwtPlot::yLeft, 0, 10, 0);

    // Applies the limits set above to the axis widgets as a scale division.
    p->updateAxes();
    p->axisWidget(QwtPlot::xBottom)->setMinBorderDist(1, 1);
    p->axisWidget(QwtPlot::xBottom)->setMargin(2);
    p->axisWidget(QwtPlot::yLeft)->setMargin(0);
}

void FNWMiniDayHistogram::setLookAndFeel()
{
    QwtPlot *p = plot();
    const QBrush faint(FNWStyle().color(FNWStyle::White50));
    QPalette pal = p->palette();
    pal.setBrush(QPalette::All, QPalette::Text, faint);
    pal.setBrush(QPalette::All, QPalette::WindowText, faint);
    p->setPalette(pal);
    // The cast is unchecked, so the plot's canvas has to be a QwtPlotCanvas.
    auto *canvas = static_cast<QwtPlotCanvas *>(p->canvas());
    canvas->setFrameStyle(QFrame::NoFrame);
    pal.setBrush(QPalette::All, QPalette::Button, QBrush(QColor(0, 0, 0, 0)));
    p->setPalette(pal);
    p->setAttribute(Qt::WA_TranslucentBackground);

    createMover()->setEnabled(false);

    // A translucent canvas needs what lies behind it painted first, so it must neither claim to
    // fill every pixel nor paint from a cached image.
    canvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    canvas->setPaintAttribute(QwtPlotCanvas::Opaque, false);
    canvas->setAttribute(Qt::WA_OpaquePaintEvent, false);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        p->plotLayout()->setCanvasMargin(-1, axis);
    // Has to follow the loop, which sets -1 on every axis; only the right side ends up with 0.
    p->plotLayout()->setCanvasMargin(0, QwtPlot::yRight);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(p);
}
