#ifndef KESSAPLOTPOINTPICKER_H
#define KESSAPLOTPOINTPICKER_H

#include "kessawidgets_export.h"

#include "fnwqwtplotmarker.h"
#include "fnwqwtplotpointpicker.h"

#include <QColor>
#include <QString>

class FNWPlot;
class QwtSymbol;

// A value marker of the linear measurement plot: shows the curve sample it picks
// as a dashed cross with its coordinates, and announces it with changed().
class KESSAWIDGETS_EXPORT KessaPlotPointPicker : public FNWQwtPlotPointPicker
{
    Q_OBJECT

public:
    KessaPlotPointPicker(QString name, QColor colour, FNWPlot *plot,
                         QwtEventPattern::MousePatternCode mousePattern);
    ~KessaPlotPointPicker() override;

    // Moves the marker to the point and announces it.
    void updateMarker(FNWQwtPlotCurvePointGetter::PlotCurvePoint &point);

    void setDecimalPlacesForXMarker(int places);
    void setDecimalPlacesForYMarker(int places);

    // The point selected last; kept while the marker is hidden.
    FNWQwtPlotCurvePointGetter::PlotCurvePoint getCurrentPoint() const;
    // Whether the marker is shown on the plot.
    bool isMarkerEnabled() const;

    // Takes the marker off the plot; the plot calls it before it deletes the
    // items still attached, since the marker is held by value here.
    void detachMarker();

Q_SIGNALS:
    void changed(KessaPlotPointPicker *picker, FNWQwtPlotCurvePointGetter::PlotCurvePoint &point);

public Q_SLOTS:
    void onSelectedPlotPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point);
    void enableMarker(bool enable);

private:
    QString m_name;
    FNWPlot *m_plot;
    QwtSymbol *m_symbol;
    FNWQwtPlotMarker m_marker;
    FNWQwtPlotCurvePointGetter::PlotCurvePoint m_currentPoint;
    bool m_markerEnabled;
};

#endif // KESSAPLOTPOINTPICKER_H
