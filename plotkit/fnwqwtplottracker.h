#ifndef FNWQWTPLOTTRACKER_H
#define FNWQWTPLOTTRACKER_H

#include "qdfenwawidgets_export.h"
#include "fnwqwtplotcurvepointgetter.h"

#include <qwt_plot_picker.h>

class FNWPlot;

// Follows the mouse over the canvas and tells its subclass whether a curve
// sample is near (enableTracker, on changes only) and where it is
// (updateTrackerPosition, on every move while one is near).
class QD_FENWAWIDGETS_EXPORT FNWQwtPlotTracker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit FNWQwtPlotTracker(FNWPlot *plot);
    ~FNWQwtPlotTracker() override;

    // Show or hide the subclass's display.
    virtual void enableTracker(bool enable) = 0;
    // Move the display to the sample found near the mouse.
    virtual void updateTrackerPosition(FNWQwtPlotCurvePointGetter::PlotCurvePoint point) = 0;
    // Hides a shown display until the mouse next comes near a sample: for when the
    // samples it points at went away or moved under a mouse that did not.
    void hideTracker();

protected:
    void move(const QPoint &pos) override;
    void widgetKeyPressEvent(QKeyEvent *event) override;
    void widgetKeyReleaseEvent(QKeyEvent *event) override;

private:
    class PrivateData;
    PrivateData *d_data;
};

#endif // FNWQWTPLOTTRACKER_H
