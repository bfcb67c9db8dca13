#ifndef FNWQWTPLOTPOINTPICKER_H
#define FNWQWTPLOTPOINTPICKER_H

#include "qdfenwawidgets_export.h"
#include "fnwqwtplotcurvepointgetter.h"

#include <qwt_event_pattern.h>
#include <qwt_plot_picker.h>

#include <QString>

class FNWPlot;

// Selects the curve sample nearest to a click without movement of the
// pattern's button and keeps it as the current point; the current point can
// then be stepped to neighbouring samples or curves. A drag with the same
// button selects nothing, so zooming and panning keep working.
class QD_FENWAWIDGETS_EXPORT FNWQwtPlotPointPicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    FNWQwtPlotPointPicker(QString name, FNWPlot *plot, QwtEventPattern::MousePatternCode mousePattern);
    ~FNWQwtPlotPointPicker() override;

    // A valid point becomes the current point and is announced;
    // an invalid one changes nothing.
    void updateCurrentPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point);

    void pickNextPlotPoint();
    void pickPrevPlotPoint();
    void pickNextCurve();
    void pickPrevCurve();

Q_SIGNALS:
    void selectedPlotPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint plotCurvePoint);

public Q_SLOTS:
    // Position of a finished point selection, in plot coordinates.
    void selected(QPointF pos);

protected:
    void widgetKeyPressEvent(QKeyEvent *event) override;
    void widgetKeyReleaseEvent(QKeyEvent *event) override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWQWTPLOTPOINTPICKER_H
