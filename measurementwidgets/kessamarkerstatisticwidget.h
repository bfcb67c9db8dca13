#ifndef KESSAMARKERSTATISTICWIDGET_H
#define KESSAMARKERSTATISTICWIDGET_H

#include "kessawidgets_export.h"

#include "fnwqwtplotcurvepointgetter.h"

#include <QWidget>

class QLabel;
class Ui_KessaMarkerStatisticWidget;

// The small semi-transparent box with the coordinates of markers A and B and
// their absolute difference; "--" where a marker is not set.
class KESSAWIDGETS_EXPORT KessaMarkerStatisticWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KessaMarkerStatisticWidget(QWidget *parent);
    ~KessaMarkerStatisticWidget() override;

    void setFirstMarkerPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point);
    void setSecondMarkerPoint(FNWQwtPlotCurvePointGetter::PlotCurvePoint point);
    void invalidateMarkers();

    // Take effect at the next point, invalidation or total update.
    void setDecimalPlacesForXMarker(int places);
    void setDecimalPlacesForYMarker(int places);

    void setMarkerLabels(FNWQwtPlotCurvePointGetter::PlotCurvePoint point, QLabel *xLabel,
                         QLabel *yLabel);
    void updateTotal();

private:
    static FNWQwtPlotCurvePointGetter::PlotCurvePoint invalidPoint();
    void fitToContents();

    Ui_KessaMarkerStatisticWidget *ui;
    FNWQwtPlotCurvePointGetter::PlotCurvePoint m_firstPoint;
    FNWQwtPlotCurvePointGetter::PlotCurvePoint m_secondPoint;
    int m_decimalPlacesX;
    int m_decimalPlacesY;
    QSize m_formSize;
};

#endif // KESSAMARKERSTATISTICWIDGET_H
