/*
 * Turns clicks on a plot's canvas into a remembered curve sample. A finished click arrives through
 * Qwt's selected signal in plot coordinates, the plot's point getter looks up a sample for it, and
 * updateCurrentPoint() stores and announces a valid one. The stepping methods ask the same getter,
 * starting from the stored point.
 */
#include "fnwqwtplotpointpicker.h"

#include "fnwplot.h"
#include "fnwtrackerpickermachine.h"

class FNWQwtPlotPointPicker::PrivateData
{
public:
    QString name;
    FNWPlot *plot = nullptr;
    FNWQwtPlotCurvePointGetter *getter = nullptr;
    FNWQwtPlotCurvePointGetter::PlotCurvePoint currentPoint;
};

FNWQwtPlotPointPicker::FNWQwtPlotPointPicker(QString name, FNWPlot *plot,
                                             QwtEventPattern::MousePatternCode mousePattern)
    : QwtPlotPicker(plot->canvas())
    , d_data(new PrivateData)
{
    d_data->name = name;
    d_data->plot = plot;
    // Copied once here, so the plot must have its getter before the picker is made and keep it
    // while the picker is used.
    d_data->getter = plot->curvePointGetter;
    d_data->currentPoint.point = QPointF(0.0, 0.0);
    d_data->currentPoint.valid = false;

    setTrackerMode(QwtPicker::AlwaysOff);
    setRubberBand(QwtPicker::NoRubberBand);
    setStateMachine(new FNWTrackerPickerMachine(unsigned(mousePattern)));

    // QwtPlotPicker overloads selected for points, rectangles and polygons, so qOverload names the
    // point version.
    connect(this, qOverload<const QPointF &>(&QwtPlotPicker::selected),
            this, qOverload<QPointF>(&FNWQwtPlotPointPicker::selected));
}

FNWQwtPlotPointPicker::~FNWQwtPlotPointPicker()
{
    delete d_data;
}

void FNWQwtPlotPointPicker::selected(QPointF pos)
{
    updateCurrentPoint(d_data->getter->getCurvePoint(pos));
}

void FNWQwtPlotPointPicker::updateCurrentPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point)
{
    if (!point.valid)
        return;
    d_data->currentPoint = point;
    Q_EMIT selectedPlotPoint(point);
}

void FNWQwtPlotPointPicker::pickNextPlotPoint()
{
    updateCurrentPoint(d_data->getter->getNextCurvePoint(d_data->currentPoint));
}

void FNWQwtPlotPointPicker::pickPrevPlotPoint()
{
    updateCurrentPoint(d_data->getter->getPrevCurvePoint(d_data->currentPoint));
}

void FNWQwtPlotPointPicker::pickNextCurve()
{
    updateCurrentPoint(d_data->getter->getNextCurveForPoint(d_data->currentPoint));
}

void FNWQwtPlotPointPicker::pickPrevCurve()
{
    updateCurrentPoint(d_data->getter->getPrevCurveForPoint(d_data->currentPoint));
}

// Left empty so that QwtPicker's own arrow-key handling does not move the cursor.
void FNWQwtPlotPointPicker::widgetKeyPressEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}

void FNWQwtPlotPointPicker::widgetKeyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
}
