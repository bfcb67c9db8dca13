#ifndef QWTPLOTMOVER_H
#define QWTPLOTMOVER_H

#include "qwtpannerbase.h"

class QwtPlot;
class QwtPlotCanvas;

// Moves the axes of a plot by dragging its canvas and steps them period by
// period, keeping each view inside the axis' valid interval.
class QD_FENWAWIDGETS_EXPORT QwtPlotMover : public QwtPannerBase
{
    Q_OBJECT

public:
    explicit QwtPlotMover(QwtPlotCanvas *canvas);
    ~QwtPlotMover() override;

    QwtPlotCanvas *canvas();
    const QwtPlotCanvas *canvas() const;
    QwtPlot *plot();
    const QwtPlot *plot() const;

    void setAxisEnabled(int axis, bool on);
    bool isAxisEnabled(int axis) const;
    void setAxisValidInterval(int axis, const QwtInterval &interval);
    QwtInterval axisValidInterval(int axis) const;
    void setAxisPeriod(int axis, double size);
    double axisPeriodSize(int axis) const;
    void setScaleToPeriodSize(bool on);

    bool hasAxisPrevPeriod(int axis);
    bool hasAxisNextPeriod(int axis);
    void moveAxisPrevPeriod(int axis);
    void moveAxisNextPeriod(int axis);
    void moveAxisFirstPeriod(int axis);

Q_SIGNALS:
    void axisChanged(int axis);

protected Q_SLOTS:
    virtual void moveCanvas(int dx, int dy);

private:
    bool hasPeriod(int axis) const;
    void showView(int axis, double from, double to);
    void moveAxis(int axis, double dPixels);

    class PrivateData;
    std::unique_ptr<PrivateData> d_data;
};

#endif // QWTPLOTMOVER_H
