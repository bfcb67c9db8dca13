#ifndef KESSAPLOT_H
#define KESSAPLOT_H

#include "kessawidgets_export.h"

#include "fnwplot.h"
#include "fnwqwtplotcurvepointgetter.h"

#include <qwt_event_pattern.h>

class FNWPlotStyler;
class KessaMarkerStatisticWidget;
class KessaPlotContextMenuEventFilter;
class KessaPlotPointPicker;
class KessaPlotTracker;
class KessaPlotOwnStyler;
class QResizeEvent;

// The linear measurement plot: two value markers A and B set with the mouse (left and
// right click on a curve sample) or stepped with the arrow keys, a tracker, a box with
// the markers' coordinates and their difference, and per-axis scale settings that
// become the zoom base.
class KESSAWIDGETS_EXPORT KessaPlot : public FNWPlot
{
    Q_OBJECT

public:
    struct AxesSettings
    {
        bool autoscale = true;  // false: the fixed range below
        double minimum = 0.0;
        double maximum = 0.0;
    };

    KessaPlot(FNWPlotStyler *styler, QWidget *parent);
    // Uses a touch styler of its own.
    explicit KessaPlot(QWidget *parent);
    ~KessaPlot() override;

    void init();

    using FNWPlot::addCurve;
    // Adds without a replot and keeps the zoom base.
    virtual void addCurve(QwtPlotCurve *curve);
    void removeCurve(QwtPlotCurve *curve) override;
    // The samples of a listed curve changed in place (a rotation, a flip, an edit):
    // the markers on it read their samples again and the tracker goes until the
    // mouse finds a sample, so that no value shown is one the curve no longer has.
    void curveSamplesChanged(QwtPlotCurve *curve);

    bool eventFilter(QObject *watched, QEvent *event) override;

    void setTrackerDecimalPlacesX(int places);
    void setTrackerDecimalPlacesY(int places);

    KessaPlot::AxesSettings getXAxisSettings() const;
    KessaPlot::AxesSettings getYAxisSettings() const;
    void setAxisSettings(KessaPlot::AxesSettings xSettings, KessaPlot::AxesSettings ySettings);
    void applyAxisSettings();
    void autoScale(int axisId);
    void resetZoomBase(int axisId, double minimum, double maximum);
    void updateAxisSettings();

Q_SIGNALS:
    void sigScaleChanged();

public Q_SLOTS:
    void cancelMarkers();
    void pickNextPointForActiveMarker();
    void pickPrevPointForActiveMarker();
    void pickNextCurveForActiveMarker();
    void pickPrevCurveForActiveMarker();
    void resetZoom();

private Q_SLOTS:
    void pickerChanged(KessaPlotPointPicker *picker, FNWQwtPlotCurvePointGetter::PlotCurvePoint &pos);
    void slotScaleChanged();
    void slotZoomed();

protected:
    void resizeEvent(QResizeEvent *event) override;

    KessaPlotPointPicker *markerPickerA;
    KessaPlotPointPicker *markerPickerB;
    KessaPlotTracker *tracker;
    KessaPlotPointPicker *activePicker;  // the marker set last; not owned
    KessaMarkerStatisticWidget *markerStatistic;
    QwtEventPattern keyPatterns;
    KessaPlotContextMenuEventFilter *contextMenuFilter;
    KessaPlot::AxesSettings xAxisSettings;
    KessaPlot::AxesSettings yAxisSettings;

private:
    void setUp(bool autoScaleAtZoomBase);
    // An axis' engine and scale as the settings ask, without a replot.
    void setAutoScaleEngine(int axisId);
    void setFixedScale(int axisId, double minimum, double maximum);
    void placeMarkerStatistic();

    KessaPlotOwnStyler *m_ownStyler;
};

#endif // KESSAPLOT_H
